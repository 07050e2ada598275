/*
 * Builds the start screen once: background, progress bar, buttons and the panels for account, age
 * notice, real-name check, tip and message. It stores pointers to the parts that the page's other
 * code shows, hides or fills, and awake needs them to attach its handlers. The panels stay in the
 * scene and are switched with setActive, so they start hidden.
 */
#include "framework/look/screens.hpp"
#include "framework/visual/skeleton_play.hpp"
#include "online/startup/id_page.hpp"
#include "online/startup/start_page.hpp"

namespace orb {
namespace {

using look::Tone;

// With centres at -133 and 133, two tabs of 254 leave a gap of 12.
constexpr Vec2 tabSize{254, 76};
constexpr Vec2 fieldSize{520, 80};
constexpr Vec2 submitSize{340, 96};

// A tab is lit until the dim plate that covers it is shown.
Node* dimPlate(Button& tab, std::string name, std::string key) {
    Node& plate = look::picture(tab.node(), std::move(name), "bg/start_tab_off", {}, tabSize).node();
    look::caption(plate, "Label", std::move(key), {0, 3}, look::muted(32));
    return &plate;
}

}  // namespace

void StartPage::build() {
    look::nightSky(node());
    SkeletonPlay::create(node(), "TitleArt", "effect/UI/Start/title_SkeletonData");
    look::caption(node(), "Advice", "start_advice", {0, -600}, look::wrapped(look::muted(17)), {680, 50});
    buildProgressBar();

    GuestBtn = &look::button(node(), "GuestBtn", "start_play", {0, -320}, {400, 120});
    look::popUp(GuestBtn->node());
    // step shows it in State::Login, once the handshake has succeeded.
    GuestBtn->setActive(false);
    RegisterOpen = &look::button(node(), "RegisterOpen", "start_account", {0, -440}, {280, 76}, Tone::Blue);
    BtnAge = &look::iconButton(node(), "BtnAge", "bg/start_age", {-310, 584}, 86);

    buildAccountPanel();
    buildAgePanel();
    idPanel = &node().spawn<IdPage>("idPanel");
    idPanel->setActive(false);
    buildTip();
    buildMessageLine();
}

void StartPage::buildProgressBar() {
    Node& bar = node().addChild("Progress", {0, -538});
    // The scale applies to the parts too: the track of 722 appears about 606 wide.
    bar.scale = Vec2(0.84f);
    // Leaves a rim of 5 on each side of the full bar of 712 by 24.
    look::picture(bar, "Track", "ui/bar_track", {}, {722, 34});
    // With the pivot on the left edge, advanceBar only changes the size and the bar grows to the
    // right from -356, half of its full 712.
    ProgressSlider = &look::picture(bar, "ProgressSlider", "ui/bar_amber", {-356, 0});
    ProgressSlider->node().pivot = {0, 0.5f};
    ProgressSlider->setActive(false);
    tiao = &look::picture(bar, "tiao", "bg/start_marker", {-360, 0}).node();
}

void StartPage::buildAccountPanel() {
    auto& dialog = look::dialog(node(), "LoginRoot", {"login_title", {620, 680}, "RegisterClose"});
    Node& body = *dialog.body;
    LoginRoot = &dialog.node();
    RegisterClose = dialog.closeButton;

    LoginTo = &look::button(body, "LoginTo", "login_logIn", {-133, 225}, tabSize, Tone::Blue);
    LoginOff = dimPlate(*LoginTo, "LoginOff", "login_logIn");
    RegisterTo = &look::button(body, "RegisterTo", "login_register", {133, 225}, tabSize, Tone::Blue);
    RegisterOff = dimPlate(*RegisterTo, "RegisterOff", "login_register");

    // Both forms are built active at the same spot; RegisterOpen's handler calls OnClickToogle for
    // the login tab when it opens the panel.
    LoginObj = &body.addChild("LoginObj");
    AccountField = &look::textField(*LoginObj, "AccountField", "login_account", {0, 110}, fieldSize);
    PwdField = &look::textField(*LoginObj, "PwdField", "login_pwd", {0, 10}, fieldSize, true);
    look::caption(*LoginObj, "Hint", "login_hint", {0, -100}, look::wrapped(look::muted()), {520, 80});
    LoginBtn = &look::button(*LoginObj, "LoginBtn", "login_logIn", {0, -235}, submitSize, Tone::Green);

    RegisterObj = &body.addChild("RegisterObj");
    RegisterAccField = &look::textField(*RegisterObj, "RegisterAccField", "login_account", {0, 110}, fieldSize);
    RegisterPwdField = &look::textField(*RegisterObj, "RegisterPwdField", "login_pwd", {0, 10}, fieldSize, true);
    RegisterPwdField2 = &look::textField(*RegisterObj, "RegisterPwdField2", "login_pwd2", {0, -90}, fieldSize, true);
    // At the same place as LoginBtn, so the submit button does not move when the tab changes.
    RegisterBtn = &look::button(*RegisterObj, "RegisterBtn", "login_register", {0, -235}, submitSize, Tone::Green);
    LoginRoot->setActive(false);
}

void StartPage::buildAgePanel() {
    auto& dialog = look::dialog(node(), "AgeObj", {"start_ageTitle", {620, 620}, "BtnCloseAge"});
    Node& body = *dialog.body;
    look::icon(body, "Rating", "bg/start_age", {0, 175}, 120);
    // Its box reaches from 100 down to -260, starting 15 below the icon's lower edge at 115.
    look::caption(body, "Notice", "start_ageNotice", {0, -80}, look::left(look::wrapped(look::plain())), {520, 360});
    BtnCloseAge = dialog.closeButton;
    AgeObj = &dialog.node();
    AgeObj->setActive(false);
}

void StartPage::buildTip() {
    auto& dialog = look::dialog(node(), "TipsObj", {"common_tip", {600, 440}, ""});
    Tips = &look::label(*dialog.body, "Tips", "", {0, 40}, look::wrapped(look::plain(30)), {500, 200});
    // showTip sets what a click does for the tip at hand.
    SureTipBtn = &look::button(*dialog.body, "SureTipBtn", "common_sure", {0, -135});
    TipsObj = &dialog.node();
    TipsObj->setActive(false);
}

void StartPage::buildMessageLine() {
    ShowTips = &look::picture(node(), "ShowTips", "ui/tip_plate", {0, 470}, {640, 84}).node();
    // The line lies over the page while shown and must not catch taps meant for what is below.
    ShowTips->ignoresInput = true;
    ShowTipsLabel = &look::label(*ShowTips, "ShowTipsLabel", "", {}, look::plain(), {590, 60});
    // OutBack runs a little past its end value, so the line swells beyond full size before it
    // settles at 1.
    const Clip appear{"appear", 0.25f, {{Clip::Scale, {{0, 0.9f}, {1, 1, Ease::OutBack}}}}};
    ShowTips->add<ClipPlayer>(std::vector{appear}, appear.name);
    ShowTips->setActive(false);
}

}  // namespace orb
