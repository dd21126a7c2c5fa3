#pragma once

#include "platform/display/Node.h"
#include "platform/graphics/Homography.h"

namespace platform {

/// Where a node's axes and origin lie in three dimensions, with z pointing away from the viewer.
class Space {
public:
    /// Within the node's parent.
    static Space of(const Node& node);

    /// This placement followed by that of its parent.
    Space then(const Space& parent) const;

    /// How the plane z = 0 looks on the plane of `ground`, in the perspective that holds there.
    Homography projectedOnto(const Container* ground) const;

private:
    struct Vector {
        double x = 0;
        double y = 0;
        double z = 0;
    };

    Vector turn(Vector vector) const;

    Vector xAxis{1, 0, 0};
    Vector yAxis{0, 1, 0};
    Vector zAxis{0, 0, 1};
    Vector origin;
};

} // namespace platform
