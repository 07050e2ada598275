// One player's line in a match of the bracket.
#pragma once

#include <array>

#include "engine/scene/component.hpp"
#include "online/requests/tour_records.hpp"

namespace orb {

class Image;
class Text;

// By his id: another player may share his name.
bool isLocalPlayer(const std::optional<TourBattlePlayer>& player);

class CupPlayerItem : public Component {
public:
    void BindValue(const std::optional<TourBattlePlayer>& player, BattleStatus status);

protected:
    void build() override;

private:
    enum Frame { Other, Own };

    std::array<Node*, 2> HeadBgs{};
    Image* HeadIcon = nullptr;
    Text* NameLabel = nullptr;
    Node* ScoreObj = nullptr;
    Text* ScoreLabel = nullptr;
    Node* crown_ = nullptr;
};

}  // namespace orb
