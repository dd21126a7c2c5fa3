/*
 * Simulates a water surface as a grid of heights and bends the node's image by its slopes. Each
 * frame takes one step: the new heights come from the present and previous ones, then the slopes
 * become a colour map for a displacement filter. Drops write into the same grid, and the steps
 * after them spread the waves.
 */
#include "platform/particles/WaterRipple.h"

#include "platform/base/Numbers.h"
#include "platform/events/Schedule.h"
#include "platform/graphics/Pixels.h"
#include "platform/graphics/Resize.h"

#include <cmath>

namespace platform {
namespace {

constexpr double damping = 0.985;
/// The square of the cells that a wave crosses per step; above one half, the water would blow up.
constexpr double stiffness = 0.2;

} // namespace

// The extra column and row cover the far edge: 96 units in cells of 8 give 13 columns. `earlier`
// copies `heights`, so it must be declared after it.
WaterRipple::WaterRipple(Node& node, double strength, int cellSize)
    : target(&node), size(node.localBounds().size()), strength(strength), cellSize(cellSize),
      columns(toInt(size.width / cellSize) + 1), rows(toInt(size.height / cellSize) + 1),
      heights(std::size_t(columns) * rows), earlier(heights) {
    everyFrame(*this, [this] { step(); });
}

WaterRipple::~WaterRipple() {
    if (target)
        target->setFilters({});
}

void WaterRipple::drop(Point at, double dropSize, double force) {
    // At least one cell wide, so that a tiny drop on the grid still reaches the centre of a cell.
    const double radius = std::max<double>(dropSize, cellSize);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double nearness = 1 - (Point{column + 0.5, row + 0.5} * cellSize - at).length() / radius;
            double& height = heights[row * columns + column];
            // Both surfaces get the same height, so the water starts there at rest. On flat water,
            // force 1 at half the radius gives 0.5.
            if (nearness > 0)
                earlier[row * columns + column] = height = mix(height, force, nearness);
        }
    }
}

// Cells beyond the border repeat the nearest one inside, so the edge reads as level and neighbours
// need no special case.
double WaterRipple::heightAt(int column, int row) const {
    return heights[std::clamp(row, 0, rows - 1) * columns + std::clamp(column, 0, columns - 1)];
}

void WaterRipple::step() {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double height = heightAt(column, row);
            const double around = heightAt(column - 1, row) + heightAt(column + 1, row) +
                                  heightAt(column, row - 1) + heightAt(column, row + 1);
            // Still holds the height of one step ago. It can be overwritten in place because
            // neighbours are read only from `heights`. A lone cell at 1, also 1 before, becomes (2
            // - 1 - 0.8) * 0.985 = 0.197.
            double& next = earlier[row * columns + column];
            next = (2 * height - next + stiffness * (around - 4 * height)) * damping;
        }
    }
    // The new surface becomes the present one, and the old present becomes the previous one for
    // the next step.
    heights.swap(earlier);

    const double scale = strength * strengthFactor;
    if (target)
        target->setFilters({DisplacementFilter{
            resized(*slopes(), size, ResizeStyle::Stretch), {}, Channel::Red, Channel::Green, scale, scale}});
}

Ref<Picture> WaterRipple::slopes() const {
    // Level water gives 128, the value at which the filter moves nothing; a slope of 0.25 gives
    // 192.
    const auto level = [](double slope) -> Argb { return toLevel(128 + slope * 256); };
    auto map = make<Picture>(columns, rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column)
            map->setPixel(column, row,
                          opaque(level(heightAt(column + 1, row) - heightAt(column - 1, row)) << 16 |
                                 level(heightAt(column, row + 1) - heightAt(column, row - 1)) << 8));
    }
    return map;
}

} // namespace platform
