/*
 * Checks skeleton animations described in JSON: variables, inheritance between files and clips,
 * repeated bones, delays and timing. Each test writes its files into a temporary folder, spawns a
 * skeleton from them, advances time and compares the rounded centres of the drawn pictures. The
 * last test instead walks the packaged assets and builds every clip it finds there.
 */
#include "engine/skeleton/skeleton.hpp"

#include <fstream>

#include <gmock/gmock.h>

#include "engine/assets.hpp"
#include "engine/render/canvas.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "engine/skeleton/skeleton_library.hpp"
#include "support/engine_test.hpp"
#include "support/temp_dir.hpp"

namespace orb {
namespace {

using testing::ElementsAre;

// The picture "dot" is drawn twice, the second time turned by 90 degrees and running a quarter of
// the clip late. Its keys move y from 0 to 100 over the clip and replace the slot's own y of 7.
// Names starting with $ are filled in from "vars", which derived files and clips can override.
constexpr const char* baseFile = R"({
  "vars": { "length": 1, "tint": "#ffffff" }, "start": "fly", "loop": true,
  "bones": [ { "name": "spoke", "copies": { "count": 2, "turn": 90, "delay": 0.25 } } ],
  "slots": [ { "name": "dot", "bone": "spoke", "sprite": "ui/white", "size": [2, 2], "y": 7, "tint": "$tint" },
             { "name": "extra", "sprite": "ui/white", "size": [2, 2], "clips": ["other"] } ],
  "clips": { "fly": { "length": "$length", "keys": { "dot": { "y": [[0, 0], [1, 100]] } } },
             "red": { "like": "fly", "vars": { "tint": "#ff0000" } },
             "other": { "length": 1 } } })";

class Skeletons : public EngineTest {
protected:
    // Writes the base file and the given one, then points the game's assets at the folder. The
    // number makes a new name for each call, so data remembered under an older name cannot be
    // picked up.
    Skeleton& make(const std::string& json) {
        std::ofstream(folder / "base.json") << baseFile;
        const std::string name = std::to_string(++files);
        std::ofstream(folder / (name + ".json")) << json;
        game.assets() = Assets(folder.path());
        return root().spawn<Skeleton>("skeleton", name);
    }
    // Where each picture's centre is drawn.
    std::vector<std::string> drawn() {
        canvas.paint(game.scenes().stage(), 1, list);
        std::vector<std::string> centres;
        for (const auto& batch : list.batches()) {
            // A picture is two triangles, six vertices; the first and third are opposite corners,
            // so their mean is the centre.
            for (std::size_t i = 0; i < batch.triangles.size(); i += 6) {
                const Vec2 centre = (batch.triangles[i].position + batch.triangles[i + 2].position) / 2.f;
                centres.push_back(fmt::format("{},{}", std::lround(centre.x), std::lround(centre.y)));
            }
        }
        return centres;
    }

    TempDir folder;
    int files = 0;
    Canvas canvas;
    DrawList list;
};

TEST_F(Skeletons, StartsItsStartingClipLoopsFreezesAndHoldsTheLastFrame) {
    Skeleton& skeleton = make(R"({ "base": "base" })");
    run(1.5);
    // After 1.5 seconds the looping clip is halfway, so y is 50. The copy lags by 0.25 and is at
    // 25, which its quarter turn carries to (-25, 0).
    EXPECT_THAT(drawn(), ElementsAre("0,50", "-25,0"));
    skeleton.timeScale = 0;
    run(0.2);
    EXPECT_THAT(drawn(), ElementsAre("0,50", "-25,0"));

    skeleton.timeScale = 1;
    skeleton.setAnimation("fly", false);
    run(3);
    // Without looping, time stops at the clip's end. The delay still counts from there, so the
    // copy rests at 75 and does not reach 100.
    EXPECT_THAT(drawn(), ElementsAre("0,100", "-75,0"));
    skeleton.setToSetupPose();
    EXPECT_THAT(drawn(), ElementsAre("0,7", "-7,0"));
    skeleton.setAnimation("other", false);
    // This clip has no keys for the dots, so they keep the setup pose, and it is the only one that
    // shows the extra slot.
    EXPECT_THAT(drawn(), ElementsAre("0,7", "-7,0", "0,0"));
}

TEST_F(Skeletons, ADerivedFileAndALikeClipChangeOnlyWhatTheyName) {
    // The slot is matched by name and gains an x, keeping the rest from the base. One second is
    // now half the clip. The copy's delay is a fraction of the length, so it is at 0.5 - 0.25, or
    // y = 25, and the point (10, 25) turns to (-25, 10).
    Skeleton& skeleton =
        make(R"({ "base": "base", "vars": { "length": 2 }, "slots": [ { "name": "dot", "x": 10 } ] })");
    skeleton.setAnimation("red", false);
    run(1);
    EXPECT_THAT(drawn(), ElementsAre("10,50", "-25,10"));
    EXPECT_THAT(list.batches()[0].triangles[0].color, ElementsAre(255, 0, 0, 255));
}

TEST_F(Skeletons, TimesInSecondsCountFromEitherEndAndLeaveRepeatedKeysAlone) {
    Skeleton& skeleton = make(R"({ "slots": [
      { "name": "frame", "sprite": "ui/white", "onTop": true },
      { "name": "wing", "sprite": "ui/white", "delay": 1, "copies": { "count": 2, "mirror": true } } ],
      "clips": { "born": { "length": 4, "inSeconds": true, "keys": {
        "frame": { "y": [[-2, 0], [4, 100]] },
        "wing": { "every": 2, "x": [[0, 0], [1, 40]] } } } } })");
    skeleton.seek(3.5f);
    // The key at -2 means 2 seconds before the end, so at 3.5 the frame is 1.5 of 2 seconds along:
    // 75. The wing starts 1 second late and is 0.5 seconds into its second round. Repeated keys
    // stay fractions of the round, so that is a quarter of 40, or 10, and -10 for the mirrored
    // copy. The frame comes last because it is on top.
    EXPECT_THAT(drawn(), ElementsAre("10,0", "-10,0", "0,75"));
}

TEST_F(Skeletons, ABrokenFileIsLoggedAndShowsNothing) {
    // In turn: broken JSON, a base that does not exist, a base outside the folder, a bone hung on
    // something that is a slot, and a variable defined by itself.
    for (const char* json : {"{", R"({ "base": "absent" })", R"({ "base": "../base" })",
                             R"({ "base": "base", "bones": [ { "name": "spoke", "bone": "dot" } ] })",
                             R"({ "base": "base", "vars": { "tint": "$tint" } })"}) {
        // The log keeps growing over the rounds, so only the text added after this point is
        // examined.
        const std::size_t logged = log.errors().size();
        make(json);
        EXPECT_THAT(drawn(), testing::IsEmpty()) << json;
        EXPECT_THAT(log.errors().substr(logged), testing::StartsWith("Missing ")) << json;
    }
}

TEST_F(Skeletons, EveryPackagedClipCanBeMade) {
    int clips = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(game.assets().dir() / "effect")) {
        if (!file.path().stem().string().ends_with("_SkeletonData")) continue;
        // Skeletons are looked up by their path below the asset folder, without the extension.
        const auto* data =
            game.skeletons().find(file.path().lexically_relative(game.assets().dir()).replace_extension().string());
        for (const auto& name : data ? data->clipNames : std::vector<std::string>()) clips += data->clip(name) ? 1 : 0;
    }
    // Guards against passing because nothing matched. Files that cannot be read add no clips and
    // are caught by the log check instead.
    EXPECT_GT(clips, 0);
    EXPECT_EQ(log.errors(), "");
}

}  // namespace
}  // namespace orb
