// Shows the pop-up screens by name, one at a time. Those it hides for another stay on a stack and come back, with the
// parameters they were opened with, when that one closes. A top layer holds one more view outside the stack.
#pragma once

#include <map>

#include "framework/core/singleton_behaviour.hpp"
#include "framework/views/ui_base.hpp"

namespace orb {

class UIManager : public SingletonBehaviour<UIManager> {
public:
    using Action = std::function<void()>;

    // Builds a view, hidden, on a node of that name as large as the screen.
    template <class T, class... Made>
    T& addView(std::string uiName, Made&&... made) {
        return enlist(AllUI, makeViewNode(*stackLayer_, std::move(uiName)).add<T>(std::forward<Made>(made)...));
    }
    template <class T>
    T& addTopView(std::string uiName) {
        return enlist(TopUI, makeViewNode(*topLayer_, std::move(uiName)).add<T>());
    }

    void ShowUI(std::string uiName, Args parms = {});
    // Closes the current view and shows the one below it.
    void CloseUI(const Action& onFinished = {});
    // Closes that view, wherever it lies in the stack.
    void CloseUI(const std::string& uiName, const Action& onFinished = {});
    void ReturnHome();

    void ShowTopUi(const std::string& uiName, const Args& parms = {});
    void CloseTopUI();

    // Null when no view is shown.
    UIBase* CurrentUI() const { return _currentUI; }
    bool isCurrent(std::string_view uiName) const { return _currentUI && _currentUI->name() == uiName; }
    bool ShowingUI() const { return !_showingUI.empty(); }
    bool Inited() const { return _inited; }

    // Parents before their children, hidden nodes too.
    static void Traverse(Node* root, const std::function<void(Node&)>& onTraverse);
    // Reports every click on the buttons now under the node to the host's analytics.
    static void AddEventButton(Node& mTransform, const std::string& viewName);
    // Gives the buttons now under the node the click sound.
    static void addClickSounds(Node& root);

protected:
    void build() override;
    void awake() override;

private:
    struct UICache {
        std::string _uiName;
        Args _objs;
    };
    using ViewMap = std::map<std::string, UIBase*>;

    template <class T>
    T& enlist(std::vector<UIBase*>& views, T& view) {
        views.push_back(&view);
        if (_inited) registerViews();
        return view;
    }
    static Node& makeViewNode(Node& layer, std::string uiName);
    void registerViews();
    bool unstack(const std::string& uiName);

    Node* stackLayer_ = nullptr;
    Node* topLayer_ = nullptr;
    std::vector<UIBase*> AllUI;
    std::vector<UIBase*> TopUI;
    bool _inited = false;
    UIBase* _currentUI = nullptr;
    UIBase* _currTopUI = nullptr;
    ViewMap _uiDictionary;
    ViewMap _topUiDic;
    std::vector<UICache> _showingUI;
};

}  // namespace orb
