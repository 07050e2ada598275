/*
 * Reads XML into a tree of elements and writes such a tree back as text. parseXml runs GLib's
 * parser, whose callbacks share a TreeBuilder: onOpen pushes an element on its stack, onText adds
 * to the top one, and onClose moves the top one into its parent. The accessors then turn
 * attributes into strings and numbers, and their errors carry the element's place in its source.
 */
#include "baker/element.hpp"

#include <iterator>
#include <memory>
#include <sstream>

#include <fmt/format.h>
#include <glib.h>

namespace orb::baker {
namespace {

struct TreeBuilder {
    const std::string& file;
    // The stack starts with one nameless element, so that the root too has a parent to be moved
    // into.
    std::vector<Element> open{1};
};

void onOpen(GMarkupParseContext* context, const char* tag, const char** names, const char** values, void* data,
            GError**) {
    auto& builder = *static_cast<TreeBuilder*>(data);
    int line = 0;
    g_markup_parse_context_get_position(context, &line, nullptr);
    Element element{.tag = tag, .where = fmt::format("{}:{}", builder.file, line)};
    for (; *names; ++names, ++values) element.attributes[*names] = *values;
    builder.open.push_back(std::move(element));
}

void onClose(GMarkupParseContext*, const char*, void* data, GError**) {
    auto& open = static_cast<TreeBuilder*>(data)->open;
    open[open.size() - 2].children.push_back(std::move(open.back()));
    open.pop_back();
}

void onText(GMarkupParseContext*, const char* begin, gsize length, void* data, GError**) {
    // GLib does not end this text with a null, so the length must be used.
    const std::string text(begin, length);
    // White space between tags is dropped, but a run with any other character keeps its spaces.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return;
    Element& parent = static_cast<TreeBuilder*>(data)->open.back();
    parent.children.push_back({.text = text, .where = parent.where});
}

// The parser has resolved entities, so text and values must be escaped again, or an "&" would
// break the output.
std::string escaped(const std::string& text) {
    const std::unique_ptr<char, decltype(&g_free)> result(g_markup_escape_text(text.c_str(), -1), g_free);
    return result.get();
}

}  // namespace

std::string Element::attribute(const std::string& name, const std::string& fallback) const {
    const auto found = attributes.find(name);
    return found == attributes.end() ? fallback : found->second;
}

std::vector<double> Element::numbers(const std::string& name) const {
    std::istringstream in(attribute(name));
    std::vector<double> values{std::istream_iterator<double>(in), {}};
    // Reading stops at the end or at the first word that is not a number: "1 2" gives two values,
    // while "1 x" throws. A missing or empty attribute gives an empty list.
    if (!in.eof()) throw error(fmt::format("{}=\"{}\" is not a list of numbers", name, attribute(name)));
    return values;
}

double Element::number(const std::string& name, double fallback) const {
    const auto values = numbers(name);
    return values.empty() ? fallback : values.front();
}

std::runtime_error Element::error(std::string_view problem) const {
    return std::runtime_error(fmt::format("{}: {}", where, problem));
}

Element parseXml(std::string_view text, const std::string& file) {
    // Comments have no handler here, so they reach neither the tree nor what appendXml writes.
    static constexpr GMarkupParser parser{onOpen, onClose, onText, nullptr, nullptr};
    TreeBuilder builder{file};
    const std::unique_ptr<GMarkupParseContext, decltype(&g_markup_parse_context_free)> context(
        g_markup_parse_context_new(&parser, {}, &builder, nullptr), g_markup_parse_context_free);
    g_autoptr(GError) error = nullptr;
    if (!g_markup_parse_context_parse(context.get(), text.data(), std::ssize(text), &error) ||
        !g_markup_parse_context_end_parse(context.get(), &error))
        throw std::runtime_error(fmt::format("{}: {}", file, error->message));
    if (builder.open.front().children.empty()) throw std::runtime_error(file + ": no root element");
    return std::move(builder.open.front().children.front());
}

void appendXml(const Element& element, std::string& out) {
    if (element.tag.empty()) {
        out += escaped(element.text);
        return;
    }
    out += "<" + element.tag;
    for (const auto& [name, value] : element.attributes) out += fmt::format(" {}=\"{}\"", name, escaped(value));
    out += ">";
    for (const Element& child : element.children) appendXml(child, out);
    out += "</" + element.tag + ">";
}

std::vector<std::string> splitWords(const std::string& text) {
    std::istringstream in(text);
    return {std::istream_iterator<std::string>(in), {}};
}

}  // namespace orb::baker
