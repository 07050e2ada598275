/*
 * Rewrites an art file's element tree into elements that SVG knows. learn stores tables and
 * templates unexpanded; expand then walks the tree with a map of variables that fills in the
 * {name} marks in text and attribute values. Loops and stamps vanish, leaving their pattern's
 * children once per row or per use. Other tags become one element each, children first, and
 * makePlain then turns the baker's own tags into SVG ones. A table or template must be learnt
 * before the expansion that names it.
 */
#include "baker/shorthand.hpp"

#include <cmath>
#include <numbers>
#include <sstream>

#include <fmt/format.h>

namespace orb::baker {
namespace {

using Variables = std::map<std::string, std::string>;

// The search resumes behind the inserted value, so braces inside a value stay as they are and a
// value holding its own mark cannot loop for ever. An unclosed { ends in the same error as an
// unknown name, quoting the rest of the text.
std::string substituted(std::string text, const Variables& variables, const Element& source) {
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open)) {
        const size_t close = text.find('}', open);
        const std::string name = text.substr(open + 1, close - open - 1);
        const auto found = variables.find(name);
        if (close == std::string::npos || found == variables.end()) throw source.error("nothing sets {" + name + "}");
        text.replace(open, close - open + 1, found->second);
        open += found->second.size();
    }
    return text;
}

// insert leaves existing keys alone, so top wins: {x: 1} over {x: 2, y: 3} gives {x: 1, y: 3}.
Variables overlaid(Variables top, const Variables& below) {
    top.insert(below.begin(), below.end());
    return top;
}

// A line with words in it is one row, whose cells pair with the columns by position; blank lines
// are skipped.
std::vector<Variables> tableRows(const Element& table) {
    const auto columns = splitWords(table.attribute("columns"));
    std::vector<Variables> rows;
    for (const Element& run : table.children) {
        std::istringstream lines(run.text);
        for (std::string line; std::getline(lines, line);) {
            const auto cells = splitWords(line);
            if (cells.empty()) continue;
            if (cells.size() != columns.size()) throw table.error("this row does not fit the columns:" + line);
            Variables& row = rows.emplace_back();
            for (size_t i = 0; i < cells.size(); ++i) row[columns[i]] = cells[i];
        }
    }
    return rows;
}

// Turns the element into a group that draws its children once under each transform.
void repeat(Element& element, const std::vector<std::string>& transforms) {
    // Moved out first, because each new group takes its own copy of the whole content.
    const std::vector<Element> content = std::move(element.children);
    element.tag = "g";
    element.children.clear();
    for (const std::string& transform : transforms)
        element.children.push_back({.tag = "g", .attributes = {{"transform", transform}}, .children = content});
}

void makeRing(Element& ring) {
    const int count = static_cast<int>(ring.number("n", 1));
    // With n=6 and no step, the copies stand at 0, 60, 120 and so on to 300 degrees.
    const double step = ring.number("step", 360.0 / count);
    std::vector<std::string> turns;
    for (int i = 0; i < count; ++i) turns.push_back(fmt::format("rotate({:.3f})", i * step));
    repeat(ring, turns);
}

void makeScatter(Element& scatter) {
    std::vector<std::string> places;
    std::istringstream list(scatter.attribute("places"));
    for (std::string place; std::getline(list, place, ',');) {
        auto words = splitWords(place);
        if (words.size() < 2 || words.size() > 4) throw scatter.error("a place is \"x y [scale [degrees]]\"");
        if (words.size() == 2) words.emplace_back("1");
        if (words.size() == 3) words.emplace_back("0");
        // SVG applies the list from right to left: a copy is scaled and turned about its own
        // origin, then moved. The place "10 20" becomes translate(10 20) rotate(0) scale(1).
        places.push_back(fmt::format("translate({} {}) rotate({}) scale({})", words[0], words[1], words[3], words[2]));
    }
    repeat(scatter, places);
}

void makeStar(Element& star) {
    const int corners = 2 * static_cast<int>(star.number("n", 5));
    const double outer = star.number("r", 1);
    const double inner = star.number("inner", outer / 2);
    std::string points;
    for (int i = 0; i < corners; ++i) {
        // Points run clockwise from the top, as y grows downwards in SVG. With n=5 and default
        // radii they are 36 degrees apart: 0.00,-1.00, then 0.29,-0.40.
        const double angle = 2 * std::numbers::pi * i / corners;
        const double radius = i % 2 ? inner : outer;
        points += fmt::format("{:.2f},{:.2f} ", radius * std::sin(angle), -radius * std::cos(angle));
    }
    star.tag = "polygon";
    star.attributes["points"] = points;
}

void makeBox(Element& box) {
    const auto size = box.numbers("size");
    if (size.empty()) throw box.error("a box needs a size");
    box.tag = "rect";
    // x and y name the centre, but a rect is placed by its corner: size "40 20" about 0,0 gives
    // x=-20 and y=-10. A single number makes a square, being both front and back.
    box.attributes["x"] = fmt::to_string(box.number("x", 0) - size.front() / 2);
    box.attributes["y"] = fmt::to_string(box.number("y", 0) - size.back() / 2);
    box.attributes["width"] = fmt::to_string(size.front());
    box.attributes["height"] = fmt::to_string(size.back());
}

// Stops are "colour[/opacity][@offset]", evenly spread unless they say otherwise.
void addStops(Element& gradient) {
    const auto stops = splitWords(gradient.attribute("stops"));
    for (size_t i = 0; i < stops.size(); ++i) {
        const std::string& stop = stops[i];
        const size_t at = stop.find('@');
        const std::string paint = stop.substr(0, at);
        const size_t slash = paint.find('/');
        // Three stops fall at 0, 0.5 and 1. The lower bound of 1 keeps a single stop from dividing
        // zero by zero.
        const double even = static_cast<double>(i) / static_cast<double>(std::max<size_t>(stops.size() - 1, 1));
        gradient.children.push_back(
            {.tag = "stop",
             .attributes = {{"offset", at == std::string::npos ? fmt::to_string(even) : stop.substr(at + 1)},
                            {"stop-color", paint.substr(0, slash)},
                            {"stop-opacity", slash == std::string::npos ? "1" : paint.substr(slash + 1)}}});
    }
}

void applyPlacement(Element& element) {
    const auto at = element.numbers("at");
    if (at.size() < 2 || at.size() > 4) throw element.error("at is \"x y [scale [degrees]]\"");
    // The element's own transform stands last and so acts first, inside the placement.
    element.attributes["transform"] =
        fmt::format("translate({} {}) rotate({}) scale({}) {}", at[0], at[1], at.size() > 3 ? at[3] : 0,
                    at.size() > 2 ? at[2] : 1, element.attribute("transform"));
    element.attributes.erase("at");
}

// The children are already plain here, so rings, mirrors and scatters copy finished elements. The
// final loop turns a value such as @sky into url(#sky).
void makePlain(Element& element) {
    if (element.tag == "ring") makeRing(element);
    if (element.tag == "mirror") repeat(element, {"scale(1)", "scale(-1 1)"});
    if (element.tag == "scatter") makeScatter(element);
    if (element.tag == "star") makeStar(element);
    if (element.tag == "box") makeBox(element);
    if (element.attributes.contains("stops")) addStops(element);
    if (element.attributes.contains("at")) applyPlacement(element);
    for (auto& [name, value] : element.attributes)
        if (value.starts_with('@')) value = fmt::format("url(#{})", value.substr(1));
}

}  // namespace

void Shorthand::learn(const Element& root) {
    // Only direct children of the root are noted. A later id replaces an earlier one, so a file
    // can override a shared table or template.
    for (const Element& element : root.children)
        if (element.tag == "table" || element.tag == "template") named_[element.attribute("id")] = element;
}

std::vector<Element> Shorthand::expand(const Element& root) const {
    std::vector<Element> plain;
    expandChildren(root, {}, plain);
    return plain;
}

void Shorthand::expandChildren(const Element& parent, const Variables& variables, std::vector<Element>& out) const {
    for (const Element& child : parent.children) expandElement(child, variables, out);
}

void Shorthand::expandElement(const Element& source, const Variables& variables, std::vector<Element>& out) const {
    if (source.tag == "table" || source.tag == "template") return;
    // Children are left out here and expanded from the source below, since each and stamp give
    // their content other variables.
    Element element{.tag = source.tag, .text = substituted(source.text, variables, source), .where = source.where};
    for (const auto& [name, value] : source.attributes)
        element.attributes[name] = substituted(value, variables, source);

    if (element.tag == "each") {
        for (const Variables& row : rowsOf(element)) expandChildren(source, overlaid(row, variables), out);
    } else if (element.tag == "stamp") {
        const Element& pattern = named(element, "of", "template");
        // The stamp's attributes win over the template's, which thus act as defaults, and those
        // win over the variables around the stamp.
        expandChildren(pattern, overlaid(element.attributes, overlaid(pattern.attributes, variables)), out);
    } else {
        expandChildren(source, variables, element.children);
        makePlain(element);
        out.push_back(std::move(element));
    }
}

std::vector<Variables> Shorthand::rowsOf(const Element& each) const {
    if (each.attributes.contains("in")) return tableRows(named(each, "in", "table"));
    std::vector<Variables> rows;
    // Without a table, the lists are walked side by side: x="1 2" y="5 6" gives one row with x=1,
    // y=5 and another with x=2, y=6.
    for (const auto& [name, list] : each.attributes) {
        const auto values = splitWords(list);
        if (!rows.empty() && rows.size() != values.size()) throw each.error("the lists differ in length");
        rows.resize(values.size());
        for (size_t i = 0; i < values.size(); ++i) rows[i][name] = values[i];
    }
    return rows;
}

// Tables and templates share one map of ids, so the tag is checked too. The result points into
// named_ and is not a copy.
const Element& Shorthand::named(const Element& user, const std::string& attribute, const std::string& tag) const {
    const auto found = named_.find(user.attribute(attribute));
    if (found == named_.end() || found->second.tag != tag)
        throw user.error(fmt::format("there is no {} \"{}\"", tag, user.attribute(attribute)));
    return found->second;
}

}  // namespace orb::baker
