/*
 * Climbs recursively from a node towards its topmost parent, stopping at the first that cannot be
 * seen.
 */
#include "framework/core/EmulatedMouseClickInterface.h"

#include "platform/display/Container.h"

namespace framework {

bool EmulatedMouseClickInterface::isVisible(const platform::Node& node) {
    return node.visible() && node.alpha() != 0 && (!node.parent() || isVisible(*node.parent()));
}

} // namespace framework
