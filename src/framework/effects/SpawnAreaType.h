#pragma once

namespace framework {

enum class SpawnAreaType {
    RECTANGLE = 0,
    /// An ellipse around the position, with the width and height as its semi-axes.
    CIRCLE = 1,
    POINT = 2,
    /// The rectangle's four edges.
    BORDER = 3,
};

} // namespace framework
