// The one screen of the start scene. It takes the client from launch through the handshake, the login and the
// real-name check, and loads the main scene when its progress bar is full.
#pragma once

#include <optional>

#include "engine/scene/component.hpp"

namespace orb {

class Button;
class IdPage;
class Image;
class InputField;
class Text;
struct IDInfo;
struct LoginReq;
struct LoginResp;
struct SDKLoginReq;

class StartPage : public Component {
public:
    // Every state but Wait does its work in one frame; callbacks move the machine on.
    enum class State { Start, Wait, Login, Connect, PreCheck, CheckIP, CheckID, EnterGame };

    explicit StartPage(std::string geoUrl) : geoUrl_(std::move(geoUrl)) {}

    // The real-name panel's submission.
    void sendCheckID(const std::string& checkName, const std::string& checkId);

protected:
    void build() override;
    void awake() override;
    void start() override;
    void update() override;

private:
    enum class Tab { Login = 1, Register = 2 };
    enum class Asked { ByQuery, BySubmission };

    // start_page_layout.cpp
    void buildProgressBar();
    void buildAccountPanel();
    void buildAgePanel();
    void buildTip();
    void buildMessageLine();

    // start_page.cpp
    void step(State state);
    void connect(const std::string& deviceId);
    void advanceBar();
    void ShowMessage(std::string_view text);
    void showTip(std::string_view key, std::function<void()> confirmed);

    // start_page_login.cpp
    void OnClickToogle(Tab type);
    void askHostForAccount();
    void verifyPlatformAccount(const SDKLoginReq& account);
    void submitLogin();
    void submitRegistration();
    void submitAccount(const LoginReq& req);
    void sendLogin(const LoginReq& req);
    void onLoginReply(const LoginResp& resp);
    void onLoginRequestFailed();
    void offerLoginAgain();
    void enterReviewSession();
    void leaveLogin(State next);

    // start_page_checks.cpp
    void fetchVersion();
    void lookUpRegion();
    void checkRealName();
    void checkIDs(const std::optional<IDInfo>& info, Asked asked);
    void showCheckFail();
    void refuse(std::string_view tipKey);

    Image* ProgressSlider = nullptr;
    Node* tiao = nullptr;
    Node* TipsObj = nullptr;
    Text* Tips = nullptr;
    Button* SureTipBtn = nullptr;
    IdPage* idPanel = nullptr;
    Button* BtnAge = nullptr;
    Button* BtnCloseAge = nullptr;
    Node* AgeObj = nullptr;
    Button* GuestBtn = nullptr;
    Node* LoginRoot = nullptr;
    InputField* AccountField = nullptr;
    InputField* PwdField = nullptr;
    Button* RegisterClose = nullptr;
    Button* RegisterOpen = nullptr;
    Button* RegisterBtn = nullptr;
    Button* LoginBtn = nullptr;
    Button* LoginTo = nullptr;
    Button* RegisterTo = nullptr;
    Node* LoginOff = nullptr;
    Node* RegisterOff = nullptr;
    Node* LoginObj = nullptr;
    Node* RegisterObj = nullptr;
    InputField* RegisterAccField = nullptr;
    InputField* RegisterPwdField = nullptr;
    InputField* RegisterPwdField2 = nullptr;
    Node* ShowTips = nullptr;
    Text* ShowTipsLabel = nullptr;

    std::string geoUrl_;
    State _state = State::Start;
    float _currentPro = 0;
    float _progress = 0;
    std::function<void()> _tipsSureAction;
    bool needCheckID = false;
    std::vector<std::string> regionNames;
    int checkIDCount = 0;
    std::function<void()> _sueecssCall;  // saves the account panel's entries once their login is granted
    // A session belongs to the last account that logged in on it, so one login at a time, and none after a grant.
    bool loginTaken_ = false;
    bool sceneRequested_ = false;
};

}  // namespace orb
