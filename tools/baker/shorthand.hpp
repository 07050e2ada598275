// Expands the shorthand of the art sources (tables, templates, rings, mirrors, stars) into plain SVG.
// assets/README.md describes each tag.
#pragma once

#include "baker/element.hpp"

namespace orb::baker {

class Shorthand {
public:
    // Takes note of the file's tables and templates, for itself and for files expanded later.
    void learn(const Element& root);

    std::vector<Element> expand(const Element& root) const;

private:
    using Variables = std::map<std::string, std::string>;

    void expandChildren(const Element& parent, const Variables& variables, std::vector<Element>& out) const;
    void expandElement(const Element& source, const Variables& variables, std::vector<Element>& out) const;
    std::vector<Variables> rowsOf(const Element& each) const;
    const Element& named(const Element& user, const std::string& attribute, const std::string& tag) const;

    std::map<std::string, Element> named_;
};

}  // namespace orb::baker
