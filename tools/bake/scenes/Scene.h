#pragma once

#include "bake/picture/Drawing.h"
#include "bake/scenes/Lighting.h"
#include "bake/source/SourceTree.h"

#include <optional>

namespace bake {

inline constexpr int sceneWidth = 600;
inline constexpr int sceneHeight = 820;

/// How an object is held up. It decides the shadow, and which point of the picture a location names: the
/// middle of the base of what stands, the top of what hangs, the centre of the others.
enum class Pose { Stands, Hangs, Lies, Flies };

struct Location {
    Element source;
    int x;
    int y;
    /// Length of the string from which the object hangs here, in pixels.
    double cord;
};

struct SceneObject {
    bool isFindable() const { return type == "normal" || type == "feature" || type == "always"; }

    Element source;
    std::string name;
    std::string type;
    /// The longer side before turning, in pixels.
    double size;
    /// Clockwise, in degrees.
    double turn;
    bool flipped;
    Pose pose;
    /// Shown in place of an emoji.
    std::optional<Drawing> drawing;
    /// The usual one first. A "display" object has none.
    std::vector<Location> locations;
};

/// The description of one place (see docs/content.md).
struct Scene {
    /// Reads the file that `listing`, a <scene> of levels.xml, names. Fails for every mistake that shows
    /// without drawing the scene.
    static Scene read(SourceTree& sources, const Element& listing, int number);

    std::string assetName(const std::string& picture) const;

    static constexpr const char* backgroundName = "Background_back";

    Element source;
    int number;
    std::string foregroundName;
    Drawing background;
    Drawing foreground;
    Lighting lighting;
    /// In drawing order.
    std::vector<SceneObject> objects;
};

} // namespace bake
