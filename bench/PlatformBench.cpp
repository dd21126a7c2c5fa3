/*
 * Sets the cost of a frame of the display tree against the same board painted by Cairo alone. Both
 * sides share the pictures and the tile positions, which keeps their times comparable. The other
 * benchmarks build a board, set something in motion or leave it still, and then let the board
 * measure itself. Motion has to be set up before measuring, since that is where the frames are
 * advanced.
 */
#include "platform/display/Bitmap.h"
#include "platform/events/Schedule.h"
#include "platform/graphics/Canvas.h"
#include "platform/tween/Tween.h"
#include "support/Harness.h"

#include <benchmark/benchmark.h>
#include <cairo.h>

namespace {

using namespace platform;

constexpr int tileCount = 66;

// Tiles fill layers of 7 by 7, and each further layer is shifted by 30 and 40. Index 50 is column
// 1, row 0 of the second layer: x is 10.5 + 78 + 30 = 118.5 and y is 60.5 + 40 = 100.5. The halves
// keep tiles off whole pixels, so smoothing has work to do.
Point placeOfTile(int index) {
    return {10.5 + index % 7 * 78 + index / 49 * 30, 60.5 + index / 7 % 7 * 98 + index / 49 * 40};
}

Ref<Picture> backgroundPicture() {
    return make<Picture>(600, 1024, opaque(0x30261E));
}

Ref<Picture> tilePicture() {
    auto tile = make<Picture>(96, 119);
    // The rounded face leaves a margin of 2 pixels on each side of the 96 by 119 picture.
    Canvas(*tile).fill(Path().addRoundRect({2, 2, 92, 115}, 12), SolidPaint{0xF0E0C0}, {});
    return tile;
}

// The surface borrows the picture's pixels without owning them, so the picture must outlive it.
// The stride assumes four bytes a pixel and no padding between rows.
cairo_surface_t* surfaceOf(Picture& picture, cairo_format_t format) {
    return cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(picture.editPixels().data()),
                                               format, picture.width(), picture.height(),
                                               picture.width() * 4);
}

/// What every other figure is compared with: plain Cairo painting a background and a board of smoothed tiles.
void baseline(benchmark::State& state) {
    const support::Harness harness;
    const auto pictures = std::array{backgroundPicture(), backgroundPicture(), tilePicture()};
    // RGB24 makes Cairo ignore the alpha byte of the window and background. The tile keeps its
    // alpha, which its rounded corners need.
    cairo_surface_t* window = surfaceOf(*pictures[0], CAIRO_FORMAT_RGB24);
    cairo_surface_t* background = surfaceOf(*pictures[1], CAIRO_FORMAT_RGB24);
    cairo_surface_t* tile = surfaceOf(*pictures[2], CAIRO_FORMAT_ARGB32);

    for ([[maybe_unused]] auto round : state) {
        cairo_t* context = cairo_create(window);
        cairo_set_source_surface(context, background, 0, 0);
        cairo_paint(context);
        for (int index = 0; index < tileCount; ++index) {
            cairo_set_source_surface(context, tile, placeOfTile(index).x, placeOfTile(index).y);
            // The filter belongs to the pattern that the line above has just created, so it has to
            // be set anew for each tile.
            cairo_pattern_set_filter(cairo_get_source(context), CAIRO_FILTER_BILINEAR);
            cairo_paint(context);
        }
        cairo_destroy(context);
    }
    for (cairo_surface_t* surface : {window, background, tile})
        cairo_surface_destroy(surface);
}
BENCHMARK(baseline)->Unit(benchmark::kMicrosecond);

/// The same picture as a display tree.
struct Board {
    // Must stay the first member: the background's initialiser and the constructor already use its
    // stage, and members are built in the order of their declaration.
    support::Harness harness{{.drawFrames = true}};
    Ref<Bitmap> background = harness.stage().add<Bitmap>(backgroundPicture());
    std::vector<Ref<Bitmap>> tiles;

    explicit Board(int count = tileCount) {
        const Ref<Picture> face = tilePicture();
        for (int index = 0; index < count; ++index)
            tiles.emplace_back(harness.stage().add<Bitmap>(face))->setPosition(placeOfTile(index));
    }

    void measure(benchmark::State& state) {
        // Gets the first drawing of the board out of the way, so that it is neither timed nor
        // counted.
        harness.advanceFrames();
        const std::size_t before = harness.damagedFrames();
        for ([[maybe_unused]] auto round : state)
            harness.advanceFrames();
        // The count is divided by the iterations: 1 means that every timed frame was drawn, 0 that
        // none was.
        state.counters["drawn"] = {double(harness.damagedFrames() - before),
                                   benchmark::Counter::kAvgIterations};
    }
};

void fullRedraw(benchmark::State& state) {
    Board board;
    // Sets the background colour every frame to have the whole stage redrawn, although no object
    // moves.
    everyFrame(*board.background, [&] { board.harness.stage().setBackgroundColor(black); });
    board.measure(state);
}
BENCHMARK(fullRedraw)->Name("frame/fullRedraw")->Unit(benchmark::kMicrosecond);

void movingTile(benchmark::State& state) {
    Board board;
    // The last tile, index 65, starts at x = 10.5 + 156 + 30 = 196.5 and glides to 400 and back.
    // The endless repeat keeps it moving however long the run takes.
    tween(*board.tiles.back(), 2).x(400).ease(Ease::Linear).repeat(Tween::forever).yoyo();
    board.measure(state);
}
BENCHMARK(movingTile)->Name("frame/movingTile")->Unit(benchmark::kMicrosecond);

// Nothing is set in motion here, so the figure is the cost of an idle frame. The temporary board
// lives until the measuring returns.
void unchanged(benchmark::State& state) {
    Board().measure(state);
}
BENCHMARK(unchanged)->Name("frame/unchanged")->Unit(benchmark::kMicrosecond);

void glows(benchmark::State& state) {
    // Twelve tiles stand in three columns and four rows, the last at 440, 750. Spacing of 200 by
    // 230 leaves room for the glows around them.
    Board board(12);
    for (int index = 0; const Ref<Bitmap>& tile : board.tiles) {
        tile->setPosition({40.0 + index % 3 * 200, 60.0 + index / 3 * 230});
        tile->setFilters({GlowFilter{white, 1, 16, 16, 3}});
        // Swinging the glow between white and black changes the filter from frame to frame while
        // the tile stays in place.
        tween(*tile, 1).glow({black, 1, 16, 16, 3}).ease(Ease::Linear).repeat(Tween::forever).yoyo();
        ++index;
    }
    board.measure(state);
}
BENCHMARK(glows)->Name("frame/glows")->Unit(benchmark::kMicrosecond);

} // namespace
