#pragma once

#include "bake/scenes/PaintedScene.h"

namespace bake {

/// A <level> of levels.xml: one visit to a scene, the same in all four games.
class Level {
public:
    /// `scenes` must outlive the level.
    Level(Element source, const std::vector<PaintedScene>& scenes);

    int sceneNumber() const { return painted->scene().number; }
    bool hasBonusRounds() const { return source.text("bonus", "true") != "false"; }
    /// A square of the scene around the level's featured object, in the level's own light.
    Image thumbnail() const;

private:
    Point featuredCentre() const;

    Element source;
    const PaintedScene* painted;
};

} // namespace bake
