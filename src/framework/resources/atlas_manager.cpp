/*
 * Turns names into sprites held by the engine's sprite store, and sets the grey flag on images,
 * buttons and whole node trees. Each getter settles which atlas is meant and leaves the search to
 * `lookUp`, which also reports a miss. The class keeps no state of its own.
 */
#include "framework/resources/atlas_manager.hpp"

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"

namespace orb {
namespace {

constexpr Atlas Atlas_UI = Atlas::Ui;
constexpr Atlas Atlas_Bg = Atlas::Bg;
constexpr Atlas Atlas_Ball = Atlas::Ball;
constexpr Atlas Atlas_Card = Atlas::Card;
constexpr Atlas Atlas_Other = Atlas::Other;
constexpr Atlas Atlas_Art = Atlas::Art;

// An empty name gives null without a report; an unknown one is reported first.
const Sprite* lookUp(Atlas atlas, std::string_view name) {
    if (name.empty()) return nullptr;
    const auto* sprite = engine().sprites().find(atlas, name);
    if (!sprite) engine().sprites().reportMissing(name);
    return sprite;
}

}  // namespace

const Sprite* AtlasManager::GetSprite(std::string_view spriteName) const {
    if (spriteName.empty()) Log::error("can not find pic :");
    // A miss here goes unreported, because the name may still be in the other atlas.
    const auto* sprite = engine().sprites().find(Atlas_UI, spriteName);
    return sprite ? sprite : lookUp(Atlas_Other, spriteName);
}

const Sprite* AtlasManager::GetBgSprite(std::string_view spriteName) const {
    return lookUp(Atlas_Bg, spriteName);
}

const Sprite* AtlasManager::GetBallSprite(std::string_view spriteName) const {
    return lookUp(Atlas_Ball, spriteName);
}

const Sprite* AtlasManager::GetCardSprite(std::string_view spriteName) const {
    return lookUp(Atlas_Card, spriteName);
}

const Sprite* AtlasManager::GetArtSprite(std::string_view spriteName) const {
    return lookUp(Atlas_Art, spriteName);
}

void AtlasManager::SetImageGray(Image* image) {
    if (image) image->gray = true;
}

void AtlasManager::SetImageNormal(Image* image) {
    if (image) image->gray = false;
}

void AtlasManager::SetChildrenGray(Node& obj, bool isGray) {
    if (auto* graphic = obj.graphic()) graphic->gray = isGray;
    for (const auto& child : obj.children()) {
        // A hidden child is skipped with everything below it, so if it is shown later it still has
        // the look it had before.
        if (child->activeSelf()) SetChildrenGray(*child, isGray);
    }
}

void AtlasManager::SetButtonEnable(Button& button, bool enable) {
    button.setEnabled(enable);
    SetChildrenGray(button.node(), !enable);
}

}  // namespace orb
