/*
 * Connects a command to a node's tap and can undo that again.
 */
#include "qfgamewrapper/ui/StageButtonAdapter.h"

namespace qfgamewrapper {

using namespace platform;

StageButtonAdapter::StageButtonAdapter(Node& target, Command command) {
    // Returning here leaves `button` empty, which is how dispose() knows not to remove the node.
    if (target.click.hasListeners())
        return;
    button = &target;
    listener = target.click.connect(target, [command = std::move(command)](PointerEvent& tap) {
        command->execute();
        tap.preventDefault();
        tap.stopImmediatePropagation();
    });
}

void StageButtonAdapter::dispose() {
    listener.cancel();
    // The exchange makes a second call harmless, and a node that has already gone gives null.
    if (Node* bound = std::exchange(button, {}).get())
        bound->removeFromParent();
}

} // namespace qfgamewrapper
