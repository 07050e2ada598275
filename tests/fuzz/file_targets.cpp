// The targets whose input is a file as it stands: "texts" (a localization text or a tutorial script) and "settings"
// (the settings file or the stored settings).
#include <fstream>

#include <fmt/format.h>

#include "app/settings.hpp"
#include "battle/tutorial/guide_manager.hpp"
#include "engine/assets.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/storage/files.hpp"
#include "engine/storage/stored_settings.hpp"
#include "engine/ui/text.hpp"
#include "framework/text/localization_manager.hpp"
#include "fuzz/json.hpp"
#include "fuzz/rig.hpp"
#include "fuzz/target.hpp"
#include "online/playerdata/data_manager.hpp"
#include "support/play_tutorial.hpp"

namespace orb::fuzz {
namespace {

// Limits how long one input can take, as a script may ask for more steps than this.
constexpr int mostTutorialSteps = 8;

// Uses each input twice: every value is formatted and laid out in a label, and if a first step can
// be read, the whole text is also played as a tutorial.
class Texts : public Target {
public:
    void run(std::string_view input) override {
        const std::string text(input);
        showEachValue(text);
        if (hasFirstStep(text)) playScript(text);
    }

    std::vector<std::string> seeds() override {
        const std::string script = engine().assets().text("tutorial/guide.txt").value().text;
        std::vector<std::string> seeds = {script, "a = {0:0.0#} {1,5} {{{2}}}\\n{3:00}\r\n// b = c"};
        // Each step as a script of its own.
        const TextMap lines = ByteReader(script).ReadDictionary();
        for (char step = '1'; step <= '7'; ++step) {
            // Keys end in the number of their step. For step 3 a key ending in 3 is written with a
            // 1 instead, so each seed is a script whose only step is its first. Taking the last
            // character is fine since the reader drops lines with an empty key.
            std::string& seed = seeds.emplace_back("guide_max = 1\n");
            for (const auto& [key, value] : lines) {
                if (key.back() == step) seed += fmt::format("{}1 = {}\n", key.substr(0, key.size() - 1), value);
            }
        }
        const std::string texts = engine().assets().text("Config/zhhans.txt").value().text;
        // Cuts by bytes, so a seed may begin or end inside a line or a character.
        for (std::size_t from = 0; from < texts.size(); from += 600) seeds.push_back(texts.substr(from, 600));
        return seeds;
    }

private:
    void showEachValue(const std::string& text) {
        Text& label = engine().scenes().root().spawn<Text>("label");
        label.style.wrap = true;
        label.node().size = {300, 80};
        for (const auto& [key, value] : ByteReader(text).ReadDictionary()) {
            // The arguments cover a negative number, a small fraction, a text of multi-byte
            // characters and a huge value. A placeholder above 3 finds no argument.
            label.setText(formatText(value, {-1234567, 0.05, "名字", 1e300}));
            label.extent();
        }
        label.node().destroy();
        rig.frame();
    }

    // Only a GuideScriptError counts as a refused script. Any other exception leaves run() and is
    // reported as a finding.
    static bool hasFirstStep(const std::string& script) {
        try {
            GuideUtil::readText(script);
            GuideUtil::generateGuideData(1);
            return true;
        } catch (const GuideScriptError&) {
            return false;
        }
    }

    // The tutorial has to accept every step that its reader has let through.
    void playScript(const std::string& script) {
        // The rig is kept between inputs, so the guide of an earlier one has to go before the next
        // is spawned.
        GuideManager::Instance()->node().destroy();
        rig.frame();
        playerData().detalInfo.guidanceCheckpoints = false;
        const GuideManager& guide = engine().scenes().root().spawn<GuideManager>("GuideManager", script);
        for (int step = 0; step < mostTutorialSteps; ++step) {
            // A step ends in one of two ways: the guide waits for the player, or it has switched
            // itself off because the tutorial is over.
            if (!rig.waitFor([&] { return guide.waitingStep() || !guide.activeSelf(); }, 30)) {
                throw Finding("a step of the tutorial never ended");
            }
            if (!guide.activeSelf()) return;
            rig.wait(0.6);
            playTutorialStep(rig.driver, *guide.waitingStep());
        }
    }

    Rig rig;
};

// Reads the input first as the settings file, where a refusal is fine if it is told in one line,
// and then as the stored settings, which must survive a write and a second reading.
class SettingsFiles : public Target {
public:
    void run(std::string_view input) override {
        try {
            parseSettings(input);
        } catch (const SettingsError& error) {
            if (std::string_view(error.what()).find('\n') != std::string_view::npos) {
                throw Finding("a fault of the settings is told in more than one line");
            }
        }

        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before StoredSettings reads them.
        std::ofstream(folder / StoredSettings::fileName, std::ios::binary) << input;
        StoredSettings stored(folder.path());
        const std::string account = stored.getText("account");
        // The complement differs from the old value whatever that was, 0 giving -1 for instance,
        // so a write that was lost can't go unseen.
        const int sound = ~stored.getInt("sound");
        stored.setInt("sound", sound);
        // A second object has to read the file, while asking the first could just return what it
        // holds in memory.
        const StoredSettings again(folder.path());
        if (again.getInt("sound") != sound || again.getText("account") != account) {
            throw Finding("a stored setting did not come back");
        }
    }

    std::vector<std::string> seeds() override {
        const dev::DevServer server({.dataDir = folder / "server"});
        StoredSettings stored(folder.path());
        stored.setInt("sound", 1);
        stored.setText("account", "名字");
        return {readWholeFile(server.options().settingsFile).value(),
                readWholeFile(folder / StoredSettings::fileName).value()};
    }

private:
    TempDir folder;
};

}  // namespace

std::unique_ptr<Target> textsTarget() {
    return std::make_unique<Texts>();
}

std::unique_ptr<Target> settingsTarget() {
    return std::make_unique<SettingsFiles>();
}

}  // namespace orb::fuzz
