#pragma once

#include "platform/display/Node.h"

namespace platform {

/// Finds what lies under a point.
class HitTester {
public:
    /// Whether the visible content of `node` covers a point of its own coordinates.
    static bool covers(const Node& node, Point local);

    /// The node that an event at that point goes to; the stage when there is no other.
    static Node& targetAt(Stage& stage, Point point);

private:
    struct Hit {
        Node* target = nullptr;
        /// Also true without a target, when what is there leaves the event to an ancestor.
        bool covered = false;
    };

    static Hit pick(Node& node, Point local);
    static Hit pickAmongChildren(Container& container, Point local);
    static bool passesMask(const Node& node, Point local);
    static std::optional<Point> enter(const Node& child, Point inParent);
};

} // namespace platform
