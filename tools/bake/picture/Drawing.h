#pragma once

#include "bake/picture/Image.h"
#include "bake/source/Element.h"

namespace bake {

/// An SVG picture that needs no other file, so its markup alone decides its pixels. It may be rendered on
/// any thread.
class Drawing {
public:
    /// Takes an expanded <svg> with `width` and `height`, and changes it. Each
    /// <emoji char="..." x y size rotate flip="true"/> becomes that glyph, centred on x and y; its other
    /// attributes stay. A reference to an id that does not exist is a mistake.
    explicit Drawing(const Element& svg);

    const std::string& markup() const { return text; }
    Image render() const;

private:
    std::string place;
    int width;
    int height;
    std::string text;
};

} // namespace bake
