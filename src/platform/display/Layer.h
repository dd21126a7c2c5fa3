#pragma once

#include "platform/graphics/Picture.h"

namespace platform {

/// A node as it was last rendered on its own, kept until it changes. Moving the node does not change it.
struct Layer {
    /// What the pictures depend on besides the node's content.
    struct Setting {
        /// Has no translation.
        Matrix matrix;
        double filterScale = 1;
        /// What the pictures cover, in the coordinates that `matrix` leads to.
        Rect area;
        std::optional<Matrix> maskMatrix;

        bool operator==(const Setting&) const = default;
    };

    Setting setting;
    /// A large layer with effects does not keep this, for memory is dearer than drawing it again.
    std::unique_ptr<Picture> content;
    /// The content after the colour transform and the filters; null when those have changed, or there are
    /// none.
    std::unique_ptr<Picture> effected;

    Point origin() const { return setting.area.origin(); }
    const Picture& picture() const { return effected ? *effected : *content; }
};

} // namespace platform
