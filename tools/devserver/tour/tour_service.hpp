// The tournaments on offer, and the way into and out of a bracket.
#pragma once

#include "devserver/tour/tournament.hpp"

namespace orb::dev {

class TourService {
public:
    TourService(Hub& hub, MatchService& matches);
    TourService(const TourService&) = delete;
    TourService& operator=(const TourService&) = delete;

private:
    int enter(Player& player, const MatchReq& request);
    bool quit(const Player& player);
    TourBattleEndInfo takePrize(const Player& player);

    Hub& hub_;
    MatchService& matches_;
    std::list<Tournament> tournaments_;
};

}  // namespace orb::dev
