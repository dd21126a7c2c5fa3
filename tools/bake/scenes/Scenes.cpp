/*
 * Turns the scene index into generated files. Painting comes first, because everything after it
 * reads the painted scenes: each gives a package and two previews, and the levels take their
 * thumbnails and documents from them. The scenes sit behind a shared pointer, so that previews
 * drawn later can still reach them.
 */
#include "bake/scenes/Scenes.h"

#include "bake/scenes/Fairness.h"
#include "bake/scenes/LevelDocuments.h"

#include <fmt/format.h>

namespace bake {

namespace {

using PaintedScenes = std::shared_ptr<const std::vector<PaintedScene>>;

PaintedScenes paintScenes(Bakery& bakery, const Element& index) {
    std::vector<std::pair<Scene, PaintedScene::Layers>> started;
    // All listings are read and their layers started before the first scene is finished, so a
    // mistake in a later listing stops the run before any fairness check.
    for (const Element& listing : index.children("scene")) {
        Scene scene = Scene::read(bakery.sources, listing, static_cast<int>(started.size()));
        auto layers = PaintedScene::Layers::start(scene, bakery.oven);
        started.emplace_back(std::move(scene), std::move(layers));
    }
    auto painted = std::make_shared<std::vector<PaintedScene>>();
    for (auto& [scene, layers] : started)
        checkFairness(painted->emplace_back(std::move(scene), layers));
    return painted;
}

/// No app asks for a preview, so one is drawn only when somebody does.
Baked preview(const PaintedScenes& scenes, int number, size_t location) {
    // The copied pointer keeps the scenes alive until the preview is drawn or dropped.
    return std::async(std::launch::deferred, [=] { return scenes->at(number).compose(location).toPng(); });
}

} // namespace

void generateScenes(Bakery& bakery) {
    const Element index = bakery.sources.load(bakery.sources.root() / "scenes/levels.xml");
    const PaintedScenes scenes = paintScenes(bakery, index);
    for (const PaintedScene& painted : *scenes) {
        const int number = painted.scene().number;
        bakery.generated[fmt::format("scenes/{}.qfm", number)] = painted.package();
        bakery.generated[fmt::format("previews/{}.png", number)] = preview(scenes, number, 0);
        bakery.generated[fmt::format("previews/{}-scrambled.png", number)] = preview(scenes, number, 1);
    }

    std::vector<Level> levels;
    for (const Element& level : index.children("level")) {
        const std::string name = fmt::format("thumbs/{}.jpg", levels.size());
        // The name is made before the level joins the list, so the first level gets
        // "thumbs/0.jpg".
        bakery.generated[name] = ready(levels.emplace_back(level, *scenes).thumbnail().toJpeg());
    }
    bakery.generated.merge(levelDocuments(levels, *scenes));
}

} // namespace bake
