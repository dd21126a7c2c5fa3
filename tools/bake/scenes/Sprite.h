#pragma once

#include "bake/scenes/Scene.h"

namespace bake {

struct Point {
    int x;
    int y;
};

/// The finished picture of a scene object: sized, turned, inked, lit as at its usual location, shadowed and
/// trimmed to its pixels.
class Sprite {
public:
    Sprite(const SceneObject& object, const Lighting& lighting);

    const Image& picture() const { return image; }
    /// Where the picture's top-left corner lies when the object is at `location`.
    Point cornerAt(const Location& location) const { return {location.x - anchor.x, location.y - anchor.y}; }

private:
    Image image{1, 1};
    Point anchor{};
};

} // namespace bake
