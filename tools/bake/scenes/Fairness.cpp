#include "bake/scenes/Fairness.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace bake {

namespace {

using Placed = PaintedScene::Placed;

constexpr double mostOverlap = 0.05;
constexpr double mostCover = 0.35;
/// Shadows, ghosts and the vignette are fainter than this, and hide nothing.
constexpr unsigned hidingAlpha = 200;

/// The memory game picks up to this many objects, whose corners are this far apart, above its pop-up.
constexpr int memorised = 12;
constexpr double memoryDistance = 80;
constexpr int memoryBottom = 725;

bool hides(const Image& picture, int x, int y) {
    return x >= 0 && y >= 0 && x < picture.width() && y < picture.height() &&
           picture.pixels()[y * picture.width() + x] >> 24 >= hidingAlpha;
}

/// The part of an object, from 0 to 1, that lies behind a picture whose top-left corner is at `corner`.
double shareBehind(const Placed& placed, const Image& cover, Point corner) {
    const Point shift{placed.corner.x - corner.x, placed.corner.y - corner.y};
    if (shift.x >= cover.width() || shift.y >= cover.height() || -shift.x >= placed.picture.width() ||
        -shift.y >= placed.picture.height())
        return 0;
    int body = 0;
    int hidden = 0;
    for (int y = 0; y < placed.picture.height(); ++y) {
        for (int x = 0; x < placed.picture.width(); ++x) {
            if (!hides(placed.picture, x, y))
                continue;
            ++body;
            hidden += hides(cover, x + shift.x, y + shift.y);
        }
    }
    return static_cast<double>(hidden) / std::max(body, 1);
}

void checkPlacement(const Placed& placed, const std::vector<Placed>& all, const Image& foreground) {
    const auto fail = [&](const std::string& fault) {
        placed.location.source.fail(placed.object.name + " " + fault);
    };
    const auto [left, top] = placed.corner;
    if (left < 0 || top < 0 || left + placed.picture.width() > sceneWidth ||
        top + placed.picture.height() > sceneHeight)
        fail("is off the picture");
    if (shareBehind(placed, foreground, {0, 0}) > mostCover)
        fail("is too far behind the foreground");
    for (const Placed& other : all) {
        if (&other.object != &placed.object && shareBehind(placed, other.picture, other.corner) > mostOverlap)
            fail(fmt::format("overlaps {} ({})", other.object.name, other.location.source.place()));
    }
}

/// How many objects the memory game gets when its luck is bad: each pick rules out as many as it can.
int roomToMemorise(const PaintedScene& painted) {
    std::vector<Point> open;
    for (const Placed& placed : painted.arrangement()) {
        if (placed.object.isFindable() && placed.corner.y + placed.picture.height() / 2 < memoryBottom)
            open.push_back(placed.corner);
    }
    const auto closeTo = [](Point a) {
        return [a](Point b) { return std::hypot(a.x - b.x, a.y - b.y) < memoryDistance; };
    };
    const auto crowding = [&](Point point) { return std::ranges::count_if(open, closeTo(point)); };
    int picks = 0;
    for (; !open.empty(); ++picks)
        std::erase_if(open, closeTo(std::ranges::max(open, {}, crowding)));
    return picks;
}

} // namespace

void checkFairness(const PaintedScene& painted) {
    const std::vector<Placed> all = painted.everyPlacement();
    for (const Placed& placed : all)
        checkPlacement(placed, all, painted.foreground());
    if (const int room = roomToMemorise(painted); room < memorised)
        painted.scene().source.fail(fmt::format("there is room for only {} of {} objects {} pixels apart",
                                                room, memorised, memoryDistance));
}

} // namespace bake
