#pragma once

#include "platform/display/Node.h"
#include "platform/graphics/Picture.h"

namespace platform {

/// Draws `node` and its children over what `target` holds, on the stage or not. The node's mask, colour
/// transform and filters count; its own placement, opacity and visibility do not. `matrix` leads from its
/// coordinates to the picture's pixels.
void drawInto(Picture& target, const Node& node, const Matrix& matrix = {});

/// A new picture of the area of `node` from its origin to `size`.
Ref<Picture> snapshot(const Node& node, Size size, Argb background = transparent);

} // namespace platform
