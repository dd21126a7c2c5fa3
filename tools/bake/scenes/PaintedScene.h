#pragma once

#include "bake/output/Oven.h"
#include "bake/scenes/Sprite.h"

namespace bake {

/// A scene with all its pictures.
class PaintedScene {
public:
    /// The two large pictures as PNG. They take seconds, so every scene's are started before any is needed.
    struct Layers {
        static Layers start(const Scene& scene, Oven& oven);

        Baked background;
        Baked foreground;
    };

    /// An object at one of its locations.
    struct Placed {
        const SceneObject& object;
        const Location& location;
        const Image& picture;
        Point corner;
    };

    /// Waits for the layers.
    PaintedScene(Scene scene, const Layers& layers);

    const Scene& scene() const { return description; }
    const Image& foreground() const { return front; }
    /// Every location of every object, in drawing order.
    std::vector<Placed> everyPlacement() const;
    /// Each object once: at the location of that number, or at its last if it has fewer.
    std::vector<Placed> arrangement(size_t location = 0) const;

    /// The scene as a player sees it in that arrangement.
    Image compose(size_t location = 0) const;
    /// The module file that holds the pictures.
    Baked package() const;

private:
    Placed place(size_t object, size_t location) const;
    void drawCords();

    Scene description;
    Image back;
    Image front;
    /// One for each object.
    std::vector<Sprite> sprites;
};

} // namespace bake
