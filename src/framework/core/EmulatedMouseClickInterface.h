#pragma once

namespace platform {
class Node;
}

namespace framework {

/// A node that the emulated cursor can click.
class EmulatedMouseClickInterface {
public:
    /// Takes a click at a point in the module's authored coordinates; true when it has acted on it.
    virtual bool registerClick(double x, double y) = 0;

    /// False when the node or one above it is hidden or fully transparent.
    static bool isVisible(const platform::Node& node);

protected:
    ~EmulatedMouseClickInterface() = default;
};

} // namespace framework
