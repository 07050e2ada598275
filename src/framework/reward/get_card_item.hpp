// One tile of the reward pop-up: a card, or a perk on a plate of the same size, that flips in and flashes away.
#pragma once

#include "engine/timing/clip_player.hpp"
#include "framework/look/widgets.hpp"
#include "framework/visual/skeleton_play.hpp"

namespace orb {

class GetCardItem : public Component {
public:
    static constexpr Vec2 size{200, 200 * look::cardHeightPerWidth};

    void BindValue(const std::string& id);
    // Plays the take, if the tile is on screen.
    void GetItem();

    const std::string& description() const { return description_; }

protected:
    void build() override;

private:
    Image* Icon = nullptr;
    SkeletonPlay* ShowSp = nullptr;
    SkeletonPlay* GetSp = nullptr;
    ClipPlayer* CardAnima = nullptr;
    Text* name_ = nullptr;
    Node* perkPlate_ = nullptr;
    Image* perkIcon_ = nullptr;
    std::string description_;
};

}  // namespace orb
