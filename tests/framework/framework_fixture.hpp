// A running engine with the framework's services and the packaged tables, a host that only takes notes, and a view
// that does the same.
#pragma once

#include <gmock/gmock.h>

#include "drive/driver.hpp"
#include "engine/audio/audio.hpp"
#include "framework/core/host_link.hpp"
#include "framework/look/widgets.hpp"
#include "framework/persistent_object.hpp"
#include "framework/tables/table_manager.hpp"
#include "framework/views/ui_manager.hpp"
#include "support/engine_test.hpp"

namespace orb {

// Notes the calls it gets in one list, in order, with a button event written as "window/button".
struct RecordingHost : HostLink {
    bool InAudit() const override { return inAudit; }
    void UIEvent(const std::string& window, const std::string& button) override {
        calls.push_back(window + "/" + button);
    }
    // The first callback runs at once; the second is kept until the test calls feedAdOver, so the
    // test decides when the ad ends. Another ad would replace the kept callback.
    void PlayFeedAd(Callback<> before, Callback<> after) override {
        before();
        feedAdOver = after;
    }
    void CloseFeedAd() override { calls.emplace_back("close feed"); }
    void CloseBannerAd() override { calls.emplace_back("close banner"); }

    bool inAudit = false;
    Callback<> feedAdOver;
    std::vector<std::string> calls;
};

struct RecordingView : UIBase {
    void build() override { look::button(node(), "Go(Clone)", "common_sure", {}); }
    void OnEnter(const Args& obj) override {
        const int* number = argAt<int>(obj, 0);
        note(number ? " enter " + std::to_string(*number) : " enter");
    }
    void OnClose() override { note(" close"); }
    void note(const std::string& what) const {
        if (calls) calls->push_back(name() + what);
    }

    // The list belongs to the test and must outlive the view. While this is null, nothing is
    // noted.
    std::vector<std::string>* calls = nullptr;
};

class FrameworkTest : public EngineTest {
protected:
    FrameworkTest() {
        // Members are initialised before this body runs, so the persistent object already exists
        // when the tables are loaded.
        TableManager::Init();
        engine().audio().onPlay = [this](const AudioSource& source) { sounds.push_back(source.clip->name); };
    }

    // The driver passes time by calling frames(), so waiting for a node also advances the engine.
    drive::Driver drive{[this] { frames(); }};
    RecordingHost& host = buildPersistentObject(root()).add<RecordingHost>();
    std::vector<std::string> sounds;
};

}  // namespace orb
