// Sprites by name from the six atlases (null if there is none), and the grey look of what is disabled.
#pragma once

#include "framework/core/singleton_behaviour.hpp"

namespace orb {

class Button;
class Image;
struct Sprite;

class AtlasManager : public SingletonBehaviour<AtlasManager> {
public:
    // From the interface atlas or, failing that, the second one.
    const Sprite* GetSprite(std::string_view spriteName) const;
    const Sprite* GetBgSprite(std::string_view spriteName) const;
    const Sprite* GetBallSprite(std::string_view spriteName) const;
    const Sprite* GetCardSprite(std::string_view spriteName) const;
    const Sprite* GetArtSprite(std::string_view spriteName) const;

    static void SetImageGray(Image* image);
    static void SetImageNormal(Image* image);
    // The node and whatever shows with it; a child that is hidden keeps its look.
    static void SetChildrenGray(Node& obj, bool isGray);
    static void SetButtonEnable(Button& button, bool enable);
};

}  // namespace orb
