#pragma once

#include "framework/effects/FilterEffect.h"

#include <map>

namespace platform {
class Shape;
}

namespace framework {

struct MosaicSettings {
    /// Dots, centred on the grid's points, in place of squares.
    bool useCircle = false;
    unsigned pixelSize = 8;
    /// The largest random shift of a cell on each axis.
    double pixelOffset = 0;
    /// A later render leaves alone the cells whose sample is the same. Otherwise it makes all of them anew.
    bool useCache = false;
    bool darken = false;
    bool whiteBackground = false;
};

/// Redraws a picture as a grid of flat cells, each in the colour of one pixel. It has the size of the first
/// picture that it renders, and a later render is drawn over the one before.
class Mosaic : public FilterEffect {
public:
    explicit Mosaic(const MosaicSettings& settings = {});

    void render(const platform::Picture& source, const platform::Rect& clipRect) override;

private:
    struct Cell {
        platform::Argb sample = platform::transparent;
        /// Absent while every sample has been fully transparent.
        std::optional<platform::Rgb> fill;
        platform::Point position;
    };

    void sampleCells(const platform::Picture& source);
    void updateCell(int row, int column, platform::Argb sample);
    void drawCell(platform::Shape& shape, const Cell& cell) const;

    MosaicSettings settings;
    platform::Ref<platform::Picture> picture;
    /// By row and column.
    std::map<std::pair<int, int>, Cell> cells;
};

} // namespace framework
