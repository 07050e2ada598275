// A small XML tree: what the baker reads sources into and writes each sprite's SVG from.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orb::baker {

struct Element {
    std::string tag;  // empty for a run of text
    std::string text;
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
    std::string where;  // "file:line"

    std::string attribute(const std::string& name, const std::string& fallback = {}) const;
    std::vector<double> numbers(const std::string& name) const;
    double number(const std::string& name, double fallback) const;
    std::runtime_error error(std::string_view problem) const;
};

// The root element of the text; `file` only names it in errors.
Element parseXml(std::string_view text, const std::string& file);

void appendXml(const Element& element, std::string& out);

std::vector<std::string> splitWords(const std::string& text);

}  // namespace orb::baker
