/*
 * Builds the two kinds of seat that a Room takes. A player's seat copies their profile as it
 * stands and keeps a pointer to them, so the player must outlive it; a robot's has a null pointer
 * and a request made up to suit its rival.
 */
#include "devserver/match/seat.hpp"

#include "devserver/core/tables.hpp"
#include "devserver/lobby/inventory.hpp"
#include "devserver/rules/game.hpp"

namespace orb::dev {
namespace {

const std::vector<std::string> robotNames{"追星少年", "月下独酌", "北斗小七", "流星猎手", "银河摆渡人", "夜航船",
                                          "小熊座",   "云端漫步", "晨星",     "萤火",     "天狼",       "摘星阁主",
                                          "橘子汽水", "半糖去冰", "南十字",   "风铃草",   "织梦者",     "一颗彗星"};

CardInfo cardInfoOf(const Hub& hub, const MatchReq& request) {
    // A card missing from the tables gets the default loadout's cost.
    const CardConfig* card = hub.tables().card(request.card);
    const int cost = card ? card->cost : rules::Loadout{}.cardCost;
    return {request.card, cost, rules::cardCostStep, request.fieldCard1, request.fieldCard2};
}

}  // namespace

Seat playerSeat(const Hub& hub, Player& player, const MatchReq& request) {
    const DetailInfo& detail = player.detail;
    return {&player,
            request,
            {player.id, detail.nickName, detail.icon, detail.seasonInfo.currentCupCount, detail.seasonInfo.segment,
             cardInfoOf(hub, request)}};
}

Seat robotSeat(Hub& hub, const MatchOptions& options, const Player& rival, std::vector<int> cards) {
    rules::Dice dice(options.seed.value_or(hub.dice()()));
    // Noted before the loop, which fills `cards` itself.
    const bool anyCard = cards.empty();
    std::vector<int> perks;
    for (const CardConfig& card : hub.tables().Card) {
        // Perks set in the options are left out here and put in front after the shuffle, so none
        // comes twice. With one set, it takes the first slot and a drawn one the second.
        if (rules::isPerk(card.ID) && std::ranges::count(options.robotPerks, card.ID) == 0) perks.push_back(card.ID);
        if (anyCard && rules::isCard(card.ID) && card.limitStar <= rival.detail.starCount) cards.push_back(card.ID);
    }
    perks = dice.shuffled(std::move(perks));
    perks.insert(perks.begin(), options.robotPerks.begin(), options.robotPerks.end());

    // at() throws if there are fewer than two perks.
    const MatchReq request{
        .card = options.robotCard.value_or(dice.oneOf(cards)), .fieldCard1 = perks.at(0), .fieldCard2 = perks.at(1)};
    const SeasonInfo& rank = rival.detail.seasonInfo;
    return {nullptr,
            request,
            {"robot-" + hub.newId(), dice.oneOf(robotNames), headSprite(dice.between(1, headCount)),
             rank.currentCupCount + dice.between(0, 25), rank.segment, cardInfoOf(hub, request), !options.liveRobot}};
}

}  // namespace orb::dev
