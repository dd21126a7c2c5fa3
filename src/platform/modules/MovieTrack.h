#pragma once

#include "platform/base/XmlElement.h"
#include "platform/display/Node.h"
#include "platform/tween/Ease.h"

namespace platform {

/// What one child of a movie does over its frames: when it shows, and how its keys move it.
class MovieTrack {
public:
    MovieTrack(Node& node, const XmlElement& description);

    /// Sets the numbers that `description` gives: position, scale, rotation and opacity.
    static void place(Node& node, const XmlElement& description);

    void show(int frame) const;

private:
    struct Key {
        double frame;
        double value;
        /// Of the way that leads to this key.
        Ease ease;
    };

    struct Curve {
        void (Node::*set)(double);
        /// Never empty, and in the order of their frames.
        std::vector<Key> keys;

        double valueAt(int frame) const;
    };

    Weak<Node> node;
    /// Empty when the frame does not decide whether the child shows.
    std::vector<int> shownOn;
    std::vector<Curve> curves;
};

} // namespace platform
