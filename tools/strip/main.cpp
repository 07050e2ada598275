// Draws a row of frames for each clip of some skeletons, for whoever is making them.
#include <CLI/CLI.hpp>

#include "engine/engine.hpp"
#include "engine/log.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "engine/skeleton/skeleton_library.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistent_object.hpp"

namespace {

using namespace orb;

// All frames of a row share this width, so 8 frames get 200 pixels each and 16 get 100.
constexpr float sheetPixels = 1600;

struct Options {
    std::vector<std::string> paths, clips;
    std::string output = "strip.png";
    int frames = 8;
    std::array<float, 2> view{300, 300};
    std::array<float, 2> centre{0, 0};
};

struct Row {
    std::string path, clip;
};

// Needs a running engine. Rows follow the order of the paths, then of each skeleton's own clip
// list, not the order of the clips option. A path that isn't found adds no rows, and it's an error
// only if no row is left at the end.
std::vector<Row> listRows(const Options& options) {
    std::vector<Row> rows;
    for (const auto& path : options.paths) {
        const SkeletonData* data = engine().skeletons().find(path);
        for (const auto& clip : data ? data->clipNames : std::vector<std::string>()) {
            if (options.clips.empty() || std::ranges::count(options.clips, clip) > 0) rows.push_back({path, clip});
        }
    }
    if (rows.empty()) throw std::runtime_error("there is no clip to draw");
    return rows;
}

// The cell must already have its size, as zoom and caption are derived from it.
void addFrame(Node& cell, const Row& row, float fraction, const Options& options) {
    cell.clipsChildren = true;
    cell.add<Image>("ui/white").color = Color::rgb(0x241d4b);
    // Pixels per layout unit: a cell 198 wide showing 300 units gives 0.66.
    const float zoom = cell.size.x / options.view[0];
    // The offset lies outside the holder's own scale, hence the zoom: a centre of (0, 100) at 0.66
    // moves the skeleton by -66.
    Node& holder = cell.addChild("skeleton", -Vec2(options.centre[0], options.centre[1]) * zoom);
    holder.scale = Vec2(zoom);
    auto& skeleton = holder.add<Skeleton>(row.path);
    skeleton.setAnimation(row.clip, false);
    // The clip is chosen before this, because the fraction is turned into a time by its duration.
    skeleton.seek(fraction * skeleton.duration());
    cell.addChild("caption", Vec2(0), cell.size - 6.f)
        .add<Text>(fmt::format("{} {:.2f}", row.clip, skeleton.time()),
                   TextStyle{.size = 13, .align = Align::Left, .valign = VAlign::Bottom});
}

// The engine is created first, since listing the rows looks skeletons up in it.
void drawSheet(const Options& options) {
    Engine game({});
    buildPersistentObject(game.scenes().root());
    const std::vector<Row> rows = listRows(options);

    // Laid out in pixels, then scaled to the screen, which the window is stretched over.
    const Vec2 cell = Vec2(1, options.view[1] / options.view[0]) * sheetPixels / static_cast<float>(options.frames);
    // With the default view, 8 frames and 3 rows make 1600 by 600 pixels.
    const Vec2 sheetSize = cell * Vec2(options.frames, rows.size());
    Node& sheet = game.scenes().root().addChild("sheet");
    // The two axes may get different factors; stretching over a window of the sheet's proportions
    // evens them out again.
    sheet.scale = screenSize / sheetSize;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < options.frames; ++x) {
            // Positions are cell centres measured from the middle of the sheet, with y flipped so
            // that the first row is on top. On a 1600 by 600 sheet the first cell lands at (-700,
            // 200).
            const Vec2 place = (cell * (Vec2(x, y) + 0.5f) - sheetSize / 2.f) * Vec2(1, -1);
            // Samples the middle of equal slices: 8 frames run from 0.0625 to 0.9375, so the exact
            // start and end aren't drawn.
            const float fraction = (static_cast<float>(x) + 0.5f) / static_cast<float>(options.frames);
            // Two pixels less than the grid step leave a gap between neighbours.
            addFrame(sheet.addChild("cell", place, cell - 2.f), rows[y], fraction, options);
        }
    }
    const auto window = Window::offscreen(sheetSize);
    // The sheet has to fill the whole window, or the scale above would no longer cancel out.
    window->renderer().letterboxed = false;
    window->screenshot(options.output);
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App app("Draws a row of frames for each clip of some skeletons");
    app.add_option("paths", options.paths, "Resource paths, without .json")->required();
    app.add_option("-o,--output", options.output, "The PNG file");
    app.add_option("-c,--clips", options.clips, "Only these clips")->delimiter(',');
    // At least one, because the cell width is divided by it.
    app.add_option("-n,--frames", options.frames, "Frames in a row")->check(CLI::Range(1, 32));
    app.add_option("--view", options.view, "Width and height of what a frame shows, in layout units");
    app.add_option("--centre", options.centre, "The point in the middle of a frame");
    // Returns from main by itself on bad arguments or a request for help.
    CLI11_PARSE(app, argc, argv);

    // Attached before drawing, so that messages from the engine's start are printed too.
    Log::listen([](Log::Level, std::string_view line) { fmt::print(stderr, "{}\n", line); });
    drawSheet(options);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    fmt::print(stderr, "orbduel-strip: {}\n", failure.what());
    return EXIT_FAILURE;
}
