/*
 * Assembles the main scene under one root, in an order that decides what covers what. The lobby
 * receives a function that adds its pages, the UI manager is given its views under string names,
 * and the battle, the reward pop-up and the tutorial follow. The test-button setting goes to the
 * lobby, the lucky draw and the battle.
 */
#include "app/main_scene.hpp"

#include "app/framework_links.hpp"
#include "battle/battle_scene.hpp"
#include "battle/tutorial/guide_manager.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/views/tips_page.hpp"
#include "framework/views/ui_manager.hpp"
#include "lobby/ads/ad_view.hpp"
#include "lobby/cardselect/card_view.hpp"
#include "lobby/frame/head_view.hpp"
#include "lobby/frame/main_page_battle_view.hpp"
#include "lobby/frame/main_page_view.hpp"
#include "lobby/luckydraw/lucky_draw.hpp"
#include "lobby/luckydraw/main_page_roulette_view.hpp"
#include "lobby/profile/config_view.hpp"
#include "lobby/season/score_view.hpp"
#include "lobby/shop/first_view.hpp"
#include "lobby/shop/main_page_shop_view.hpp"
#include "lobby/shop/month_view.hpp"
#include "lobby/tasks/main_page_task_view.hpp"
#include "lobby/tasks/main_page_view_active.hpp"
#include "lobby/tournament/cup_view.hpp"
#include "lobby/tournament/main_page_view_tour.hpp"
#include "online/startup/bind_view.hpp"

namespace orb {

namespace {

// buildMainScene() hands this to MainPageView instead of calling it, as it has no pager of its own
// to pass. The battle page is the middle one, third of five.
void addLobbyPages(MainPageController& pager) {
    pager.addPage<MainPageShopView>("MainPageShopView");
    pager.addPage<MainPageViewActive>("MainPageViewActive");
    pager.addPage<MainPageBattleView>("MainPageBattleView");
    pager.addPage<MainPageViewTour>("MainPageViewTour");
    pager.addPage<MainPageTaskView>("MainPageTaskView");
}

}  // namespace

// From the bottom of the screen's pile to its top.
void buildMainScene(Node& root, const Settings& settings) {
    // The lobby
    root.spawn<MainPageView>("MainPageView", addLobbyPages, settings.testButtons);

    // The views that open over it
    auto& ui = root.spawn<UIManager>("UIManager");
    // Code that asks for a view by one of these names has to change together with it.
    ui.addView<MonthView>("ui_month");
    ui.addView<FirstView>("ui_first");
    ui.addView<ADView>("ui_adView");
    ui.addView<TipsPage>("ui_tips");
    ui.addView<CardView>("ui_card");
    ui.addView<CupView>("ui_cup");
    ui.addView<ScoreView>("ui_score");
    ui.addView<LuckyDraw>("ui_luckydraw", settings.testButtons);
    ui.addView<MainPageRouletteView>("ui_roulette");
    ui.addView<ConfigView>("ui_config");
    ui.addView<BindView>("ui_bind");
    // The one view that goes in through addTopView() and not addView().
    ui.addTopView<HeadView>("ui_head");

    // The battle, with its search and its result
    buildBattle(root, settings.testButtons);

    // The reward pop-up
    root.spawn<GetManager>("GetManager", std::make_unique<OnlineRewardBackend>());

    // The tutorial
    root.spawn<GuideManager>("GuideManager");
}

}  // namespace orb
