/*
 * Takes one pixel of the source for each grid cell, stores its colour and shifted place in
 * `cells`, and draws the stored cells through a mask onto a picture made at the first render.
 * `sampleCells` has to run before the drawing, because `drawCell` reads only what `updateCell` has
 * stored.
 */
#include "framework/effects/Mosaic.h"

#include "platform/base/Numbers.h"
#include "platform/base/Random.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Snapshot.h"

#include <cmath>

namespace framework {

using namespace platform;

namespace {

constexpr Rgb backgroundColor = white;
constexpr double backgroundAlpha = 0.75;
constexpr unsigned fullLevel = 255;
constexpr unsigned darkenedLevel = 175;

// Multiplies before dividing, to keep precision in whole numbers: 200 at level 175 becomes 35000 /
// 255 = 137. The sample's alpha is dropped.
Rgb colorOf(Argb sample, unsigned level) {
    Rgb color = 0;
    for (const Channel channel : {Channel::Red, Channel::Green, Channel::Blue})
        color |= channelOf(sample, channel) * level / fullLevel << static_cast<int>(channel);
    return color;
}

} // namespace

Mosaic::Mosaic(const MosaicSettings& chosen) : settings(chosen) {
    // A size of 0 becomes 1, as `sampleCells` divides by it.
    settings.pixelSize = std::clamp<unsigned>(settings.pixelSize, 1, Picture::maxSide);
}

void Mosaic::render(const Picture& source, const Rect& clipRect) {
    if (!picture) {
        picture = make<Picture>(source.width(), source.height());
        add<Bitmap>(picture);
    }
    sampleCells(source);

    const auto drawing = make<Shape>();
    if (settings.whiteBackground)
        drawing->fillRect(picture->rect(), backgroundColor, backgroundAlpha);
    // The map runs by row, then column, so where shifted cells overlap, the later one lies on top.
    for (const auto& [place, cell] : cells)
        drawCell(*drawing, cell);
    const auto clip = make<Shape>();
    clip->fillRect(clipRect, black);
    drawing->setMask(clip);
    drawInto(*picture, *drawing);

    if (!settings.useCache)
        cells.clear();
}

void Mosaic::sampleCells(const Picture& source) {
    const int pitch = static_cast<int>(settings.pixelSize);
    // A height of 100 at a pitch of 8 gives 12.5, so 13 rows, and the last line sampled is 12 * 8
    // = 96.
    const int rows = toInt(roundHalfUp(source.size().height / pitch));
    const int columns = toInt(roundHalfUp(source.size().width / pitch));
    // One more row and column repeat the last samples, so that the cells always reach the far edges.
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column)
            updateCell(row, column,
                       source.pixel(std::min(column, columns - 1) * pitch, std::min(row, rows - 1) * pitch));
    }
}

void Mosaic::updateCell(int row, int column, Argb sample) {
    const auto [found, isNew] = cells.try_emplace({row, column});
    Cell& cell = found->second;
    // A kept cell with an unchanged sample also keeps its random shift, so it does not jitter
    // between renders.
    if (!isNew && cell.sample == sample)
        return;
    cell.sample = sample;
    // A fully transparent sample leaves the earlier fill, so a cached cell goes on showing its
    // last colour.
    if (channelOf(sample, Channel::Alpha) > 0)
        cell.fill = colorOf(sample, settings.darken ? darkenedLevel : fullLevel);
    const auto shift = [this] { return randomBetween(-settings.pixelOffset, settings.pixelOffset); };
    cell.position = Point{double(column), double(row)} * settings.pixelSize + Point{shift(), shift()};
}

void Mosaic::drawCell(Shape& shape, const Cell& cell) const {
    if (!cell.fill)
        return;
    const double side = settings.pixelSize;
    // The radius is half the pitch in whole pixels.
    if (settings.useCircle)
        shape.fillCircle(cell.position, std::floor(side / 2), *cell.fill);
    else
        shape.fillRect({cell.position.x, cell.position.y, side, side}, *cell.fill);
}

} // namespace framework
