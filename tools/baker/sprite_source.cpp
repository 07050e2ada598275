/*
 * Expands art files and builds each sprite in them into a standalone SVG document. The constructor
 * learns and expands the shared files; sprites then gives each atlas file a copy of that shorthand
 * and its own local definitions, and passes both sets of definitions to makeSprite. There a
 * collector follows the sprite's references and gathers the XML that goes into defs. Errors are
 * thrown, so one bad sprite stops the whole call.
 */
#include "baker/sprite_source.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include <fmt/format.h>

namespace orb::baker {
namespace {

// Pixels per layout unit: a sprite of size 100 by 40 is drawn at 150 by 60 pixels.
constexpr double defaultDensity = 1.5;

using Definitions = std::map<std::string, Element>;

// Flattens nested defs, so their children count as definitions of the file. Sprites are passed
// over and need no id.
void addDefinitions(const std::vector<Element>& elements, Definitions& definitions) {
    for (const Element& element : elements) {
        if (element.tag == "sprite") continue;
        if (element.tag == "defs") {
            addDefinitions(element.children, definitions);
            continue;
        }
        const std::string id = element.attribute("id");
        if (id.empty()) throw element.error("outside a sprite, an element needs an id");
        const auto [first, added] = definitions.emplace(id, element);
        if (!added) throw element.error(fmt::format("\"{}\" is already defined at {}", id, first->second.where));
    }
}

// Gathers the definitions that a sprite refers to, directly or through one another.
class DefinitionCollector {
public:
    DefinitionCollector(const Definitions& local, const Definitions& shared) : local_(local), shared_(shared) {}

    // Ids are noted before references are followed. An element may thus refer to its own parts,
    // and definitions that refer to one another in a circle do not recurse for ever.
    void collect(const Element& element) {
        noteIds(element);
        followReferences(element);
    }
    const std::string& xml() const { return xml_; }

private:
    void noteIds(const Element& element) {
        known_.insert(element.attribute("id"));
        for (const Element& child : element.children) noteIds(child);
    }

    void followReferences(const Element& element) {
        for (const auto& [name, value] : element.attributes) {
            if (name == "href" && value.starts_with('#')) require(value.substr(1), element);
            if (value.starts_with("url(#")) require(value.substr(5, value.find(')') - 5), element);
        }
        for (const Element& child : element.children) followReferences(child);
    }

    // A local definition hides a shared one of the same id. Collecting the definition just written
    // marks its ids as known, so a second reference adds nothing, and brings in whatever it refers
    // to in turn.
    void require(const std::string& id, const Element& user) {
        if (known_.contains(id)) return;
        const Definitions& home = local_.contains(id) ? local_ : shared_;
        const auto found = home.find(id);
        if (found == home.end()) throw user.error(fmt::format("nothing defines \"{}\"", id));
        appendXml(found->second, xml_);
        collect(found->second);
    }

    const Definitions& local_;
    const Definitions& shared_;
    std::set<std::string> known_;
    std::string xml_;
};

std::array<double, 4> borderOf(const Element& sprite) {
    const auto values = sprite.numbers("border");
    if (values.size() == 3 || values.size() > 4) throw sprite.error("a border is one, two or four numbers");
    std::array<double, 4> border{};
    // Values repeat around the sides: "8 4" gives left 8, top 4, right 8, bottom 4. Without a
    // border, all four stay 0.
    for (size_t side = 0; side < border.size() && !values.empty(); ++side) border[side] = values[side % values.size()];
    return border;
}

// The parameter is an unsigned char because isalnum is undefined for negative values, which a
// plain char may hold.
bool isUsableName(const std::string& name) {
    return !name.empty() &&
           std::ranges::all_of(name, [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-'; });
}

SpriteSource makeSprite(const Element& element, DefinitionCollector definitions) {
    SpriteSource sprite{.name = element.attribute("name"), .where = element.where, .border = borderOf(element)};
    if (!isUsableName(sprite.name)) throw element.error("a sprite's name is made of letters, digits, _ and -");
    const auto size = element.numbers("size");
    if (size.empty() || size.front() <= 0 || size.back() <= 0) throw element.error("a sprite needs a size");
    const auto [width, height] = sprite.size = {size.front(), size.back()};
    if (sprite.border[0] + sprite.border[2] > width || sprite.border[1] + sprite.border[3] > height)
        throw element.error("the borders are larger than the sprite");
    const double density = element.number("density", defaultDensity);
    sprite.width = std::max(1, static_cast<int>(std::lround(width * density)));
    sprite.height = std::max(1, static_cast<int>(std::lround(height * density)));

    definitions.collect(element);
    // The viewBox puts the origin at the sprite's centre: 100 by 40 gives "-50 -20 100 40". As
    // pixel sizes are rounded one by one, their ratio may differ slightly from the layout's, and
    // preserveAspectRatio="none" still fills the whole picture.
    sprite.svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}" )"
        R"(preserveAspectRatio="none" stroke-linejoin="round" stroke-linecap="round" color-interpolation-filters="sRGB" )"
        R"(font-family="Noto Sans CJK SC" font-weight="700" text-anchor="middle"><defs>{}</defs>)",
        sprite.width, sprite.height, -width / 2, -height / 2, width, height, definitions.xml());
    Element content = element;
    content.tag = "g";
    appendXml(content, sprite.svg);
    sprite.svg += "</svg>";
    return sprite;
}

}  // namespace

ArtLibrary::ArtLibrary(const std::vector<Element>& sharedFiles) {
    // Learning finishes before any expansion, so a shared file may use templates from a later one.
    for (const Element& file : sharedFiles) shorthand_.learn(file);
    for (const Element& file : sharedFiles) addDefinitions(shorthand_.expand(file), shared_);
}

std::vector<SpriteSource> ArtLibrary::sprites(const std::vector<Element>& files) const {
    std::vector<SpriteSource> sprites;
    // Kept across the files, so a name used in two of them is caught as well.
    std::map<std::string, std::string> places;
    for (const Element& file : files) {
        // A copy for each file keeps its tables and templates from reaching the next one.
        Shorthand shorthand = shorthand_;
        shorthand.learn(file);
        const std::vector<Element> elements = shorthand.expand(file);
        Definitions local;
        addDefinitions(elements, local);
        for (const Element& element : elements) {
            if (element.tag != "sprite") continue;
            const auto [first, added] = places.emplace(element.attribute("name"), element.where);
            if (!added) throw element.error(fmt::format("sprite \"{}\" is already at {}", first->first, first->second));
            sprites.push_back(makeSprite(element, {local, shared_}));
        }
    }
    return sprites;
}

}  // namespace orb::baker
