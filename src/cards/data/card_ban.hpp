// The rules that say which balls a card may not be aimed at, read from a text such as "1_6_7,2".
#pragma once

#include "framework/tables/rows.hpp"
#include "online/requests/board_records.hpp"

namespace orb {

struct CardBanReason {
    static constexpr int bannedColors = 1;
    static constexpr int frozenBalls = 2;

    int type = 0;
    std::vector<int> cells;

    void setData(const std::vector<std::string_view>& parts);
    bool canSel(const Cell& c) const;
    void showTip() const;
};

struct CardBan {
    int ID = 0;
    std::vector<CardBanReason> reasons;

    void setData(const CardConfig& cfg);
    // With `showTip` 1, the first rule that refuses says why.
    bool checkCanSel(const Cell& cell, int showTip) const;
};

}  // namespace orb
