/*
 * Draws each sprite's SVG with librsvg onto a cairo surface. rasterise reorders the result into
 * the bytes that the atlas uses, and rasteriseCached keeps those bytes in a folder from one run to
 * the next. writeContactSheet needs neither and paints the surfaces straight onto one sheet.
 */
#include "baker/raster.hpp"

#include <cstring>
#include <memory>
#include <set>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "baker/files.hpp"

namespace orb::baker {
namespace {

class Canvas {
public:
    Canvas(int width, int height)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy),
          context_(cairo_create(surface_.get()), cairo_destroy) {}

    cairo_surface_t* surface() const { return surface_.get(); }
    cairo_t* context() const { return context_.get(); }

private:
    // Members are built in the order of declaration, and the context needs the surface.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface_;
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

Canvas draw(const SpriteSource& sprite) {
    Canvas canvas(sprite.width, sprite.height);
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(sprite.svg.data()), sprite.svg.size(), &error),
        g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(sprite.width), static_cast<double>(sprite.height)};
    if (!handle || !rsvg_handle_render_document(handle.get(), canvas.context(), &viewport, &error))
        throw std::runtime_error(fmt::format("{}: {}", sprite.where, error->message));
    // Cairo may hold drawing back, so the pixels may be read directly only after a flush.
    cairo_surface_flush(canvas.surface());
    return canvas;
}

}  // namespace

Pixels rasterise(const SpriteSource& sprite) {
    const Canvas canvas = draw(sprite);
    const unsigned char* rows = cairo_image_surface_get_data(canvas.surface());
    const ptrdiff_t stride = cairo_image_surface_get_stride(canvas.surface());
    Pixels pixels;
    for (ptrdiff_t y = 0; y < sprite.height; ++y) {
        for (ptrdiff_t x = 0; x < sprite.width; ++x) {
            uint32_t argb = 0;
            // Cairo keeps a pixel as one 32-bit number in the machine's byte order, so it is read
            // whole and split by shifts: 0x80402010 comes out as 40 20 10 80.
            std::memcpy(&argb, rows + y * stride + x * bytesPerPixel, sizeof argb);
            for (const int shift : {16, 8, 0, 24}) pixels += static_cast<char>(argb >> shift);
        }
    }
    return pixels;
}

std::vector<Pixels> rasteriseCached(const std::vector<SpriteSource>& sprites, const std::filesystem::path& cacheDir) {
    std::filesystem::create_directories(cacheDir);
    // Starts as everything in the folder; each file that a sprite uses is struck off, and the rest
    // is deleted at the end.
    std::set<std::filesystem::path> stale(std::filesystem::directory_iterator(cacheDir), {});
    std::vector<Pixels> pictures;
    for (const SpriteSource& sprite : sprites) {
        // The SVG's hash in the name makes an altered drawing miss the cache, and its old picture
        // is then left over as stale.
        const auto file = cacheDir / fmt::format("{}.{:x}", sprite.name, std::hash<std::string>{}(sprite.svg));
        const bool cached = stale.erase(file) > 0;
        pictures.push_back(cached ? readFile(file) : rasterise(sprite));
        if (!cached) writeFile(file, pictures.back());
    }
    for (const auto& file : stale) std::filesystem::remove(file);
    return pictures;
}

void writeContactSheet(const std::vector<SpriteSource>& sprites, const std::filesystem::path& png) {
    constexpr int sheetWidth = 1700, gap = 12, captionHeight = 16, narrowestCell = 100;
    std::vector<std::array<int, 2>> corners;
    int x = gap, y = gap, bottom = gap;
    for (const SpriteSource& sprite : sprites) {
        const int cellWidth = std::max(sprite.width, narrowestCell) + gap;
        // A sprite 40 wide takes a cell of 112, so fifteen fit before a row passes 1700. The next
        // row starts below the tallest cell so far.
        if (x + cellWidth > sheetWidth) x = gap, y = bottom;
        corners.push_back({x, y});
        x += cellWidth;
        bottom = std::max(bottom, y + sprite.height + captionHeight + gap);
    }

    // The surface needs its height when it is made, hence the separate pass for the corners.
    const Canvas sheet(sheetWidth, bottom);
    cairo_t* context = sheet.context();
    cairo_set_source_rgb(context, 0.15, 0.12, 0.32);
    cairo_paint(context);
    cairo_set_font_size(context, 12);
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto [left, top] = corners[i];
        // The context takes its own reference to the surface, so the canvas made here may go at
        // the end of the statement.
        cairo_set_source_surface(context, draw(sprites[i]).surface(), left, top);
        cairo_paint(context);
        cairo_set_source_rgb(context, 1, 1, 1);
        cairo_move_to(context, left, top + sprites[i].height + captionHeight - 2);
        cairo_show_text(context, sprites[i].name.c_str());
    }
    if (cairo_surface_write_to_png(sheet.surface(), png.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + png.string());
}

}  // namespace orb::baker
