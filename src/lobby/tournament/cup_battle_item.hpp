// One match of the bracket: how it stands, its two players, and the arrow to the winner's next match.
#pragma once

#include "lobby/tournament/cup_player_item.hpp"

namespace orb {

class CupBattleItem : public Component {
public:
    static constexpr float height = 160;

    struct Place {
        Vec2 position{0};
        float width = 0;
        std::string stageKey;
        std::optional<Vec2> arrow{};  // from the cell's middle; the final has none
    };
    explicit CupBattleItem(Place place) : place_(std::move(place)) {}

    void BindValue(const TourBattleRoomSimple& roomInfo);
    void ResetInfo();

    std::string RoomId;

protected:
    void build() override;

private:
    void showMarkers(bool red, bool other);
    void lightArrow(bool lit);

    Place place_;
    Text* TitleLabel = nullptr;
    std::array<Node*, 2> Points{};  // whose turn it is: the red side's or the other's
    std::array<CupPlayerItem*, 2> Players{};
    Image* arrow_ = nullptr;
};

}  // namespace orb
