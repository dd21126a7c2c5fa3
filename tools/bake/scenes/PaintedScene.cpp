/*
 * Holds a scene's finished pictures and puts them together. The two large layers are baked by the
 * oven first; the constructor then waits for them, checks their size, makes a sprite for each
 * object and draws the cords into the background. Placements, the composed view and the packaged
 * module all draw on that state, which no public method changes afterwards.
 */
#include "bake/scenes/PaintedScene.h"

#include "bake/output/ModuleFile.h"

#include <fmt/format.h>

#include <numbers>

namespace bake {

namespace {

Baked startLayer(const Drawing& drawing, const Lighting& lighting, Oven& oven) {
    // Drawing and lighting are captured by copy, so the job does not depend on the scene it was
    // started from.
    return oven.bake(drawing.markup() + lighting.fingerprint(), [drawing, lighting] {
        Image image = drawing.render();
        lighting.shineOn(image);
        return image.toPng();
    });
}

void drawCord(cairo_t* painter, const Location& location) {
    constexpr double intoObject = 4;
    const double top = location.y - location.cord;
    cairo_move_to(painter, location.x, top);
    cairo_line_to(painter, location.x, location.y + intoObject);
    cairo_set_source_rgb(painter, 0.16, 0.09, 0.07);
    cairo_set_line_width(painter, 2);
    // Preserving the path lets the thinner, lighter stroke run along the same line, which leaves a
    // dark edge on both sides.
    cairo_stroke_preserve(painter);
    cairo_set_source_rgb(painter, 0.68, 0.55, 0.36);
    cairo_set_line_width(painter, 0.8);
    cairo_stroke(painter);

    cairo_set_source_rgb(painter, 0.2, 0.15, 0.14);
    cairo_arc(painter, location.x, top, 2.4, 0, 2 * std::numbers::pi);
    cairo_fill(painter);
}

} // namespace

PaintedScene::Layers PaintedScene::Layers::start(const Scene& scene, Oven& oven) {
    return {startLayer(scene.background, scene.lighting, oven),
            startLayer(scene.foreground, scene.lighting, oven)};
}

PaintedScene::PaintedScene(Scene scene, const Layers& layers)
    : description(std::move(scene)), back(Image::fromPng(layers.background.get())),
      front(Image::fromPng(layers.foreground.get())) {
    for (const Image* layer : {&back, &front}) {
        if (layer->width() != sceneWidth || layer->height() != sceneHeight)
            description.source.fail(
                fmt::format("background and foreground must be {} x {}", sceneWidth, sceneHeight));
    }
    // Sprites and objects share their index, and place relies on it. Objects without locations get
    // a sprite too, as package needs their pictures.
    for (const SceneObject& object : description.objects)
        sprites.emplace_back(object, description.lighting);
    // Must follow the sprites: everyPlacement loops over them, so with none made yet no cord would
    // be drawn.
    drawCords();
}

std::vector<PaintedScene::Placed> PaintedScene::everyPlacement() const {
    std::vector<Placed> all;
    for (size_t object = 0; object < sprites.size(); ++object) {
        for (size_t location = 0; location < description.objects[object].locations.size(); ++location)
            all.push_back(place(object, location));
    }
    return all;
}

std::vector<PaintedScene::Placed> PaintedScene::arrangement(size_t location) const {
    std::vector<Placed> chosen;
    for (size_t object = 0; object < sprites.size(); ++object) {
        // An object with two locations, asked for number 2, gets index 1. The test for 0 also
        // keeps count - 1 from wrapping around.
        if (const size_t count = description.objects[object].locations.size(); count > 0)
            chosen.push_back(place(object, std::min(location, count - 1)));
    }
    return chosen;
}

Image PaintedScene::compose(size_t location) const {
    Image image(sceneWidth, sceneHeight);
    const Painter painter = image.painter();
    back.paintOn(painter.get(), 0, 0);
    for (const Placed& placed : arrangement(location))
        placed.picture.paintOn(painter.get(), placed.corner.x, placed.corner.y);
    front.paintOn(painter.get(), 0, 0);
    return image;
}

// Stores the background as JPEG and all else as PNG, since the other pictures need their
// transparency. Asset names end in .png regardless: in scene 3, "Cat" is known as
// images/scenes/3/Cat.png.
Baked PaintedScene::package() const {
    ModuleFile module(Parameters{{"name", fmt::format("AssetEmbed{}", description.number)}});
    const auto add = [&](const std::string& name, const Image& picture, const char* ending) {
        module.addEntry(name + ending, ready(picture.encodeAs(name + ending)));
        module.addAsset(description.assetName(name), name + ending);
    };
    add(Scene::backgroundName, back, ".jpg");
    for (size_t object = 0; object < sprites.size(); ++object)
        add(description.objects[object].name, sprites[object].picture(), ".png");
    add(description.foregroundName, front, ".png");
    return module.finish();
}

// The result refers to the scene's own objects and sprites, so it must not outlive the
// PaintedScene.
PaintedScene::Placed PaintedScene::place(size_t object, size_t location) const {
    const Location& where = description.objects[object].locations[location];
    return {description.objects[object], where, sprites[object].picture(), sprites[object].cornerAt(where)};
}

// Covers every location, not just those of one arrangement, because all arrangements share this
// one background.
void PaintedScene::drawCords() {
    const Painter painter = back.painter();
    for (const Placed& placed : everyPlacement()) {
        if (placed.location.cord > 0)
            drawCord(painter.get(), placed.location);
    }
}

} // namespace bake
