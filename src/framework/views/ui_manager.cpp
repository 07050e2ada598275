/*
 * Keeps a stack of opened views, of which just the current one is active, and a separate slot for
 * a top view. Views are first listed, then registered by name, and ShowUI finds them there.
 * Closing removes a view's stack entry and shows the last one that remains. The views' handlers
 * may call back into the manager, so its state is updated with that in mind.
 */
#include "framework/views/ui_manager.hpp"

#include "engine/log.hpp"
#include "engine/strings.hpp"
#include "engine/ui/button.hpp"
#include "framework/core/host_link.hpp"
#include "framework/resources/audio_manager.hpp"

namespace orb {
namespace {

void closeFeedAd() {
    if (auto* host = HostLink::Instance()) host->CloseFeedAd();
}

void closeAds() {
    closeFeedAd();
    if (auto* host = HostLink::Instance()) host->CloseBannerAd();
}

void putAway(UIBase& view) {
    view.setActive(false);
    view.node().moveToLast();
}

void forEachButton(Node& root, const std::function<void(Button&)>& visit) {
    UIManager::Traverse(&root, [&](Node& node) {
        if (auto* button = node.get<Button>()) visit(*button);
    });
}

std::string withoutClone(std::string_view name) {
    return replaceAll(name, "(Clone)", "");
}

}  // namespace

void UIManager::build() {
    stackLayer_ = &node().addChild("Views");
    topLayer_ = &node().addChild("TopViews");
}

void UIManager::awake() {
    SingletonBehaviour::awake();
    // Views added before this point are merely listed. Once the flag below is set, enlist
    // registers each new one at once.
    registerViews();
    _inited = true;
}

Node& UIManager::makeViewNode(Node& layer, std::string uiName) {
    Node& view = layer.addChild(std::move(uiName), Vec2(0), screenSize);
    view.setActive(false);
    return view;
}

void UIManager::registerViews() {
    const auto enter = [](const std::vector<UIBase*>& views, ViewMap& names) {
        for (auto* view : views) {
            // Registration goes through the whole list again for each late view, and this keeps
            // Init from running twice. Of two views with one name the first wins.
            if (names.contains(view->name())) continue;
            guarded("a view's Init", [view] { view->Init(); });
            names.emplace(view->name(), view);
        }
    };
    enter(AllUI, _uiDictionary);
    enter(TopUI, _topUiDic);
    addClickSounds(node());
}

void UIManager::ShowUI(std::string uiName, Args parms) {
    if (_currentUI) {
        // Showing the current view again does nothing, and the new parameters are dropped.
        if (_currentUI->name() == uiName) return;
        closeAds();
        // Hidden but not closed: OnClose is not called, and its stack entry remains for the way
        // back.
        std::exchange(_currentUI, nullptr)->setActive(false);
    }
    const auto entry = _uiDictionary.find(uiName);
    if (entry == _uiDictionary.end()) {
        Log::error("ui not exist : {0}", uiName);
        return;
    }
    // Held apart from `_currentUI`, which the view's own handlers may change.
    UIBase& view = *entry->second;
    _currentUI = &view;
    // A view already on the stack keeps its place and its first parameters, although OnEnter below
    // gets the new ones. This also lets CloseUI show an entry again without doubling it.
    if (std::ranges::count(_showingUI, uiName, &UICache::_uiName) == 0) _showingUI.push_back({uiName, parms});
    view.node().moveToFirst();
    view.setActive(true);
    view.OnEnter(parms);
    view.OnAfterShow();
}

void UIManager::CloseUI(const Action& onFinished) {
    if (UIBase* view = _currentUI) {
        closeAds();
        putAway(*view);
        view->OnClose();
        // Must come before the last line, which would otherwise show the closed view again.
        unstack(view->name());
        // OnClose may have shown another view, which then stays the current one.
        if (_currentUI == view) _currentUI = nullptr;
    } else {
        Log::error("no ui showing");
    }
    // Runs before the view below returns. If it opens a view new to the stack, that one is now the
    // last entry, and the ShowUI call below finds it current and does nothing.
    if (onFinished) onFinished();
    // ShowUI takes both parameters by value, so the handlers it calls may change the stack.
    if (!_showingUI.empty()) ShowUI(_showingUI.back()._uiName, _showingUI.back()._objs);
}

void UIManager::CloseUI(const std::string& uiName, const Action& onFinished) {
    if (!_currentUI) return;
    if (_currentUI->name() == uiName) return CloseUI(onFinished);
    // Nothing happens for a view that is not on the stack. Entries are pushed only after a lookup
    // in the dictionary, so the `at` below finds the name.
    if (!unstack(uiName)) return;
    UIBase& view = *_uiDictionary.at(uiName);
    view.OnClose();
    putAway(view);
    if (onFinished) onFinished();
}

bool UIManager::unstack(const std::string& uiName) {
    return std::erase_if(_showingUI, [&](const UICache& entry) { return entry._uiName == uiName; }) > 0;
}

void UIManager::ReturnHome() {
    // Takes the stack away before the loop, so it is empty from the start. The views are hidden
    // without OnClose.
    for (const auto& entry : std::exchange(_showingUI, {})) putAway(*_uiDictionary.at(entry._uiName));
    closeAds();
    _currentUI = nullptr;
}

void UIManager::ShowTopUi(const std::string& uiName, const Args& parms) {
    if (_currTopUI) {
        if (_currTopUI->name() == uiName) return;
        // Ends the feed ad alone; a banner stays, unlike in ShowUI.
        closeFeedAd();
        std::exchange(_currTopUI, nullptr)->setActive(false);
    }
    const auto entry = _topUiDic.find(uiName);
    if (entry == _topUiDic.end()) return;
    // Set before OnEnter, so that the view can already close itself from there.
    _currTopUI = entry->second;
    entry->second->setActive(true);
    entry->second->OnEnter(parms);
}

void UIManager::CloseTopUI() {
    // Clears the slot first, so a CloseTopUI call from within OnClose finds nothing more to do.
    UIBase* view = std::exchange(_currTopUI, nullptr);
    if (!view) return;
    closeFeedAd();
    view->OnClose();
    view->setActive(false);
}

void UIManager::Traverse(Node* root, const std::function<void(Node&)>& onTraverse) {
    if (!root) return;
    onTraverse(*root);
    // By index, since the visitor may add children.
    for (std::size_t i = 0; i < root->children().size(); ++i) Traverse(root->children()[i].get(), onTraverse);
}

void UIManager::AddEventButton(Node& mTransform, const std::string& viewName) {
    // The name is captured by value, since the handlers outlive this call. "Shop(Clone)" is
    // reported as "Shop".
    forEachButton(mTransform, [window = withoutClone(viewName)](Button& button) {
        button.clicked.add(button, [window, &button] {
            // Looks the host up at the click, so one that appears after the hookup still gets the
            // report.
            if (auto* host = HostLink::Instance()) host->UIEvent(window, withoutClone(button.node().name()));
        });
    });
}

void UIManager::addClickSounds(Node& root) {
    forEachButton(root, [](Button& button) { AudioManager::Instance()->addClickSound(button); });
}

}  // namespace orb
