// How a player gets on: tasks, stars and cups, and the turn of the day, the activity and the season.
#pragma once

#include "devserver/lobby/inventory.hpp"

namespace orb::dev {

// The season's highest cup count that opens the daily mode and the tournaments.
inline constexpr int unlockDailyModeCup = 60;

// What tasks count: the values of `TaskConfig::subType`.
enum class Deed {
    Match = 1,
    Win,
    CardUsed,
    PerkUsed,
    BallCleared,
    SpecialMade,
    Score,
    Advert,
    WheelDraw,
    Purchase,
    TourWon,
    DayVisited,
};

void countDeed(const Hub& hub, Player& player, Deed deed, int amount = 1);

// Also unlocks the cards that the new count allows.
void addStars(const Hub& hub, Player& player, int stars);

// Returns the change, which is less than asked when the count would fall below zero.
int addCups(const Hub& hub, Player& player, int cups);

// Resets the daily tasks and limits if they are of an earlier day (UTC).
void turnDay(const Hub& hub, Player& player);
void turnActivity(const Hub& hub, Player& player);
// Returns the rank rewards of the season that has ended, if one has.
Shown turnSeason(Hub& hub, Player& player);

}  // namespace orb::dev
