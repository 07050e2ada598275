/*
 * Runs the frame around the pager: it binds the buttons, keeps the head picture, cups and money up
 * to date, and opens and closes the settings drawer. The numbers come from the player data,
 * written at the start and again at intervals, or counted up when a refresh event arrives. The
 * drawer's state is held in _settingStatus, and a view shown through `open` shuts the drawer
 * first.
 */
#include "lobby/frame/main_page_view.hpp"

#include "engine/timing/clip_player.hpp"
#include "engine/timing/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "framework/events/event_def.hpp"
#include "framework/events/event_dispatcher.hpp"
#include "framework/look/count_up.hpp"
#include "framework/resources/atlas_manager.hpp"
#include "framework/resources/audio_manager.hpp"
#include "framework/reward/get_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "framework/views/ui_manager.hpp"
#include "lobby/frame/head_item.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/requests/lobby_records.hpp"
#include "online/requests/tcp_manager.hpp"
#include "online/sdk/sdk_manager.hpp"

namespace orb {

namespace {

constexpr float countUpTime = 1.5f;
constexpr float labelPeriod = 10;

}  // namespace

const Sprite* ownHeadSprite() {
    const std::string& icon = playerData().detalInfo.icon;
    return AtlasManager::Instance()->GetSprite(icon.empty() ? HeadItem::spriteName(1) : icon);
}

void showGoldOffers() {
    // PageTo enters the shop before it returns, so the event follows that page's OnEnter. If the
    // shop is already the current page, OnEnter is not run again.
    MainPageController::Instance()->PageTo(MainPageController::shopPage, true);
    EventDispatcher::instance().DispatchEvent(EventDef::Event_ShopMoney);
}

void MainPageView::awake() {
    SingletonBehaviour::awake();
    UIManager::AddEventButton(node(), node().name());
    UIManager::Traverse(&node(), [](Node& under) {
        auto* button = under.get<Button>();
        // The tabs named in _noBindBtn play a sound in their own click handler, so a second one is
        // kept off them.
        if (button && std::ranges::count(_noBindBtn, under.name()) == 0)
            AudioManager::Instance()->addClickSound(*button);
    });
    bindButtons();

    EventDispatcher::instance().Regist(EventDef::Event_ChangeHame, {this, &MainPageView::ChangeHead});
    EventDispatcher::instance().Regist(EventDef::Event_MainTopRefresh, {this, &MainPageView::RefreshTop});
    // PlayerID is read once here as part of the key, so the player data must be loaded before this
    // component awakes.
    TcpManager::Instance()->Register<CheckOrderResp>(
        *this, TcpUrlConst::NotifySuccess + playerData().PlayerID,
        [](const CheckOrderResp& order) { GetManager::Instance()->ShowItems(order.displayItems); });
}

void MainPageView::bindButtons() {
    btnAddMoney->clicked.add(*this, [this] { clickAddMoney(); });
    btnHead->clicked.add(*this, [this] { clickHead(); });
    SettingBtn->clicked.add(*this, [this] { OnClickSettingBtn(); });
    DrawBtn->clicked.add(*this, [this] { OnClickDrawBtn(); });
    BindBtn->clicked.add(*this, [this] { OnClickBindBtn(); });
    btnGm->clicked.add(*this, [this] { OnClickGmBtn(); });
    for (Button* toggler : {OutSettingBtn, drawerShadow_})
        toggler->clicked.add(*this, [this] { OnClickOutSettingBtn(); });

    // Zero means on. The switch is set before its handler is added, so showing the stored state
    // cannot change it.
    musicToggle_->setOn(AudioManager::Instance()->GetSoundInfo() == 0);
    musicToggle_->changed.add(*this, [](bool on) { AudioManager::Instance()->ChangeSoundStates(on); });
    effectsToggle_->setOn(AudioManager::Instance()->GetSoundEffectInfo() == 0);
    effectsToggle_->changed.add(*this, [](bool on) { AudioManager::Instance()->ChangeSoundEffectStates(on); });
}

void MainPageView::start() {
    SDKManager::Instance()->GameEntrance();
    if (SDKManager::Instance()->InAudit()) LocalizationManager::Instance()->SwitchAudit();
    HeadIcon->sprite = ownHeadSprite();
    InitTopValue();
}

void MainPageView::update() {
    UpdateSomeValue(Time::delta());
}

void MainPageView::UpdateSomeValue(float det) {
    _refreshTime += det;
    // Catches changes that came without a refresh event, about ten seconds late at worst.
    if (_refreshTime < labelPeriod) return;
    _refreshTime = 0;
    InitTopValue();
}

void MainPageView::InitTopValue() {
    const DetailInfo& detail = playerData().detalInfo;
    txtScore->setNumber(detail.seasonInfo.currentCupCount);
    txtMoney->setNumber(detail.money);
}

void MainPageView::RefreshTop() {
    const DetailInfo& detail = playerData().detalInfo;
    startRoutine(AddNum(txtMoney, detail.money, countUpTime));
    startRoutine(AddNum(txtScore, detail.seasonInfo.currentCupCount, countUpTime));
}

void MainPageView::ChangeHead(const Args& args) {
    // Without a string as the first argument the present picture stays.
    if (const auto* name = argAt<std::string>(args, 0)) HeadIcon->sprite = AtlasManager::Instance()->GetSprite(*name);
}

void MainPageView::OnClickOutSettingBtn() {
    constexpr std::string_view hiding = "hideDrawer";
    // A hide still pending from the last closing would otherwise shut a drawer reopened within
    // drawerCloseTime.
    cancelCalls(hiding);
    _settingStatus = 1 - _settingStatus;
    SettingObj->ignoresInput = _settingStatus == 0;
    if (_settingStatus == 0) {
        SettingAnima->play("SettingClose");
        callAfter(
            drawerCloseTime, [this] { SettingObj->setActive(false); }, hiding);
    } else {
        // During the closing clip the node is still active, so it is switched off first to make
        // the opening a fresh activation.
        SettingObj->setActive(false);
        SettingObj->setActive(true);
    }
}

void MainPageView::open(std::string viewName) {
    // OnClickOutSettingBtn toggles, and the head button comes here with the drawer shut, so
    // without the check it would open the drawer.
    if (_settingStatus == 1) OnClickOutSettingBtn();
    UIManager::Instance()->ShowUI(std::move(viewName));
}

}  // namespace orb
