// The lobby's frame: the top bar and the settings drawer around the pager.
#pragma once

#include "framework/core/args.hpp"
#include "lobby/frame/main_page_controller.hpp"

namespace orb {

class ClipPlayer;
class Image;
class Text;
class Toggle;
struct Sprite;

// The player's head picture, or the first one if his record names none.
const Sprite* ownHeadSprite();

// Turns the lobby to the shop's gold offers.
void showGoldOffers();

class MainPageView : public SingletonBehaviour<MainPageView> {
public:
    MainPageView(MainPageController::PageMaker makePages, bool testButtons)
        : makePages_(std::move(makePages)), testButtons_(testButtons) {}

protected:
    void build() override;
    void awake() override;
    void start() override;
    void update() override;

private:
    void buildTopBar();
    void buildDrawer();
    void bindButtons();

    void clickAddMoney() { showGoldOffers(); }
    void clickHead() { OnClickSettingBtn(); }
    void OnClickSettingBtn() { open("ui_config"); }
    void OnClickDrawBtn() { open("ui_luckydraw"); }
    void OnClickBindBtn() { open("ui_bind"); }
    void OnClickGmBtn() { gmPanel->setActive(true); }
    void OnClickOutSettingBtn();
    void open(std::string viewName);

    void ChangeHead(const Args& args);
    void RefreshTop();
    void InitTopValue();
    void UpdateSomeValue(float det);

    static constexpr float drawerCloseTime = 0.2f;
    static constexpr std::array<std::string_view, 5> _noBindBtn{"shop", "active", "battle", "tour", "task"};

    Button* btnHead = nullptr;
    Button* btnAddMoney = nullptr;
    Text* txtScore = nullptr;
    Text* txtMoney = nullptr;
    Image* HeadIcon = nullptr;
    Button* btnGm = nullptr;
    Node* gmPanel = nullptr;
    Node* SettingObj = nullptr;
    ClipPlayer* SettingAnima = nullptr;
    Button* OutSettingBtn = nullptr;
    Button* SettingBtn = nullptr;
    Button* DrawBtn = nullptr;
    Button* BindBtn = nullptr;
    Button* drawerShadow_ = nullptr;
    Toggle* musicToggle_ = nullptr;
    Toggle* effectsToggle_ = nullptr;

    MainPageController::PageMaker makePages_;
    bool testButtons_;
    float _refreshTime = 0;
    int _settingStatus = 0;  // 1 while the drawer is open
};

}  // namespace orb
