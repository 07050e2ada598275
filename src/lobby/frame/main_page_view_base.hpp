// The base of the lobby's pages. A page's node is as large as the screen and centred on it while the page is shown.
#pragma once

#include <map>

#include "engine/scene/component.hpp"

namespace orb {

enum class MainPageType { Shop = 0, Active = 1, Battle = 2, Tour = 3, Task = 4, Hero = 5, Roulette = 6 };

// What the top bar and the tab bar leave free. A list may run on down to `tabBarTop`, behind the raised tab.
inline constexpr Rect lobbyPageArea{{-360, -484}, {360, 520}};
inline constexpr float tabBarTop = -512;

class MainPageViewBase : public Component {
public:
    explicit MainPageViewBase(MainPageType type) : Type(type) {}

    // Null if there is no such page.
    static MainPageViewBase* GetView(MainPageType type);

    // Once, when the scene has been built.
    virtual void Init() {}
    // Whenever the pager turns to the page, as its slide starts.
    virtual void OnEnter() {}

    bool IsFocus = false;
    const MainPageType Type;

protected:
    void awake() override;
    void onDestroy() override;

private:
    static inline std::map<MainPageType, Handle<MainPageViewBase>> views;
};

}  // namespace orb
