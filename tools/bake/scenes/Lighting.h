#pragma once

#include "bake/picture/Image.h"
#include "bake/source/Element.h"

#include <array>

namespace bake {

/// Red, green and blue, where 1 is full.
using Colour = std::array<double, 3>;

/// Reads an attribute of the form "#rrggbb".
Colour readColour(const Element& element, const char* attribute);

/// The light of a scene. Background and objects are drawn unlit and both pass through here, which is what
/// makes them look like one picture.
class Lighting {
public:
    /// Takes the `ambient` colour of a <scene> and its <light> children.
    explicit Lighting(const Element& scene);

    /// Lights a picture whose top-left corner lies at `left` and `top` in the scene. A `strength` below 1
    /// lets that much of the light and shade through.
    void shineOn(Image& image, int left = 0, int top = 0, double strength = 1) const;

    /// Equal for two lightings only if they light alike.
    std::string fingerprint() const;

private:
    struct Light {
        double x;
        double y;
        double radius;
        Colour colour;
    };

    Colour at(double x, double y) const;

    Colour ambient;
    std::vector<Light> lights;
};

} // namespace bake
