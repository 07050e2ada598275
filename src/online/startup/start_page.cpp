/*
 * Runs the start screen as a state machine that does at most one step a frame. start sets Connect,
 * update hands the current state to step, and the callbacks of the requests set the next one. step
 * also sets the target of the progress bar, which update moves towards it bit by bit. The main
 * scene is requested when the bar is full, not when EnterGame is reached.
 */
#include "online/startup/start_page.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/scene_loader.hpp"
#include "framework/resources/audio_manager.hpp"
#include "framework/text/localization_manager.hpp"
#include "online/http/net_work.hpp"
#include "online/playerdata/data_manager.hpp"
#include "online/sdk/sdk_manager.hpp"

namespace orb {
namespace {

constexpr float handshakePause = 1;
constexpr float messageTime = 3;
constexpr float barStep = 0.01f;
constexpr Vec2 fullBar{712, 24};
// Has to match where buildProgressBar places tiao, or the marker jumps at the first step.
constexpr float markerStart = -360;

}  // namespace

void StartPage::awake() {
    const auto bind = [this](Button* button, std::function<void()> action) {
        AudioManager::Instance()->addClickSound(*button);
        button->clicked.add(*this, std::move(action));
    };
    bind(SureTipBtn, [this] {
        // Called through a copy, because the action may set _tipsSureAction anew while it runs.
        if (const auto action = _tipsSureAction) action();
    });
    bind(BtnAge, [this] { AgeObj->setActive(true); });
    bind(BtnCloseAge, [this] { AgeObj->setActive(false); });
    bind(GuestBtn, [this] { askHostForAccount(); });
    bind(RegisterOpen, [this] {
        LoginRoot->setActive(true);
        OnClickToogle(Tab::Login);
    });
    bind(RegisterClose, [this] { LoginRoot->setActive(false); });
    bind(LoginTo, [this] { OnClickToogle(Tab::Login); });
    bind(RegisterTo, [this] { OnClickToogle(Tab::Register); });
    bind(LoginBtn, [this] { submitLogin(); });
    bind(RegisterBtn, [this] { submitRegistration(); });
    PwdField->submitted.add(*this, [this] { submitLogin(); });
    RegisterPwdField2->submitted.add(*this, [this] { submitRegistration(); });
}

void StartPage::start() {
    SDKManager& sdk = *SDKManager::Instance();
    sdk.ClickLogin();
    if (sdk.BeCheckAudit()) sdk.CheckAuditTime();
    AudioManager::Instance()->PlayLogin();
    _state = State::Connect;
}

void StartPage::update() {
    // Wait is stored before the step runs, so that a state set within the step, as by
    // checkRealName for an Adult, survives until the next frame.
    step(std::exchange(_state, State::Wait));
    advanceBar();
}

void StartPage::step(State state) {
    switch (state) {
        case State::Start:
        case State::Wait: break;
        case State::Connect:
            _progress = 0;
            DataManager::Instance()->Init();
            connect(SDKManager::Instance()->GetDeviceId());
            break;
        case State::Login: GuestBtn->setActive(true); break;
        case State::PreCheck:
            _progress = 0.8f;
            fetchVersion();
            break;
        case State::CheckIP:
            // This target lies below PreCheck's 0.8; a bar already past 0.7 stands still, as it
            // never shrinks.
            _progress = 0.7f;
            lookUpRegion();
            break;
        case State::CheckID:
            _progress = 0.9f;
            checkRealName();
            break;
        case State::EnterGame: _progress = 1; break;
    }
}

void StartPage::connect(const std::string& deviceId) {
    NetWork::Instance()->Connect(deviceId, *this, [this](bool succeeded) {
        if (succeeded) {
            _state = State::Login;
            return;
        }
        ShowMessage(localized("start_connectFail"));
        _tipsSureAction = [this] { connect(SDKManager::Instance()->deviceIdentifier()); };
        callAfter(handshakePause, _tipsSureAction);
    });
}

void StartPage::advanceBar() {
    if (_currentPro >= 1) {
        // update keeps running after this, so the flag holds it to one request.
        if (!std::exchange(sceneRequested_, true)) SceneLoader::Instance()->Load();
    } else if (_currentPro < _progress) {
        _currentPro += barStep;
        // The sum of the steps can pass 1, hence the limit. At 0.5 the bar is 356 long and the
        // marker stands at -4.
        const float length = fullBar.x * std::min(_currentPro, 1.f);
        ProgressSlider->node().size = {length, fullBar.y};
        ProgressSlider->setActive(true);
        tiao->position.x = markerStart + length;
    }
}

void StartPage::ShowMessage(std::string_view text) {
    ShowTips->setActive(false);
    ShowTips->setActive(true);
    ShowTipsLabel->setText(text);
    // Without this, the timer of a message shown 2 seconds ago would hide the new one after 1.
    cancelCalls("hideMessage");
    const auto hide = [this] { ShowTips->setActive(false); };
    callAfter(messageTime, hide, "hideMessage");
}

// The tip stays open after a click unless `confirmed` hides it; a new tip replaces the action of
// the last.
void StartPage::showTip(std::string_view key, std::function<void()> confirmed) {
    TipsObj->setActive(true);
    Tips->setText(localized(key));
    _tipsSureAction = std::move(confirmed);
}

}  // namespace orb
