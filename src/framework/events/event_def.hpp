// The names of the events, with the argument of those that carry one.
#pragma once

#include <string_view>

namespace orb::EventDef {

inline constexpr std::string_view Event_Reconnection = "event_reconnection";
inline constexpr std::string_view EVENT_BALL_SELECTED = "event_ball_selected";              // GameBall*
inline constexpr std::string_view EVENT_GUIDE_BALL_SELECTED = "event_guide_ball_selected";  // the tutorial's ball
inline constexpr std::string_view Event_ChangeHame = "event_changeHead";                    // std::string sprite name
inline constexpr std::string_view Event_RefreshTask = "event_refreshTask";
inline constexpr std::string_view Event_RefreshShop = "event_refreshShop";
inline constexpr std::string_view Event_ShopMoney = "event_shopMoney";
inline constexpr std::string_view Event_MainTopRefresh = "event_mainTopRefresh";
inline constexpr std::string_view Event_StartBattle = "event_startBattle";  // int card id
inline constexpr std::string_view Event_SetSel = "event_setSel";            // CardItem*
inline constexpr std::string_view Event_BuyCard = "event_buyCard";          // int card id
inline constexpr std::string_view Event_ShowStaring = "event_showStaring";
inline constexpr std::string_view Event_SelPerk = "event_selperk";  // int perk id
inline constexpr std::string_view Event_CancelPerk = "event_cancelperk";

}  // namespace orb::EventDef
