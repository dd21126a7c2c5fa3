/*
 * Ties a level to its painted scene and cuts its thumbnail from that scene. The constructor finds
 * the scene by the stem of its source file, and thumbnail centres on the featured object, scales,
 * paints and then tints.
 */
#include "bake/scenes/Level.h"

#include <algorithm>

namespace bake {

namespace {

constexpr int thumbnailSide = 200;
constexpr double tintOpacity = 0.55;

} // namespace

Level::Level(Element element, const std::vector<PaintedScene>& scenes) : source(std::move(element)) {
    const auto nameOf = [](const PaintedScene& each) { return each.scene().source.file().stem().string(); };
    const auto found = std::ranges::find(scenes, source.text("scene"), nameOf);
    if (found == scenes.end())
        source.fail("no scene is called " + source.text("scene"));
    // This points into the caller's vector, so the vector must not grow or move its elements while
    // the level is in use.
    painted = &*found;
}

Image Level::thumbnail() const {
    const double span = source.number("span");
    if (span < 1 || span > sceneWidth)
        source.fail("the span must fit the scene");
    const Point centre = featuredCentre();
    Image image(thumbnailSide, thumbnailSide);
    const Painter painter = image.painter();
    cairo_scale(painter.get(), thumbnailSide / span, thumbnailSide / span);
    // Clamping keeps the cut inside the scene: with a span of 400 and a centre at x = 100, the
    // left edge would be -100 and becomes 0. The scale is then 200 / 400, or 0.5.
    painted->compose().paintOn(painter.get(), -std::clamp(centre.x - span / 2, 0.0, sceneWidth - span),
                               -std::clamp(centre.y - span / 2, 0.0, sceneHeight - span));
    if (source.has("tint")) {
        const auto [red, green, blue] = readColour(source, "tint");
        cairo_set_operator(painter.get(), CAIRO_OPERATOR_SOFT_LIGHT);
        cairo_set_source_rgba(painter.get(), red, green, blue, tintOpacity);
        cairo_paint(painter.get());
    }
    return image;
}

Point Level::featuredCentre() const {
    for (const PaintedScene::Placed& placed : painted->arrangement()) {
        if (placed.object.name == source.text("features"))
            return {placed.corner.x + placed.picture.width() / 2,
                    placed.corner.y + placed.picture.height() / 2};
    }
    source.fail("the scene shows no " + source.text("features"));
}

} // namespace bake
