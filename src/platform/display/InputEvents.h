#pragma once

#include "platform/base/Geometry.h"
#include "platform/events/Event.h"

namespace platform {

class Node;

/// A touch or the mouse's main button. It goes to the node under the pointer and then to each ancestor.
struct PointerEvent : Event {
    Node* target = nullptr;
    /// In stage coordinates; `Node::globalToLocal` gives any node's own.
    Point position;
};

/// One step of a pinch or a pan. It travels like a pointer event.
struct GestureEvent : PointerEvent {
    /// The zoom since the previous step.
    double scaleX = 1;
    double scaleY = 1;
    /// The movement since the previous step, in stage coordinates.
    Point offset;
};

/// Letters and digits have the code of their upper-case character.
namespace keys {
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int enter = 13;
inline constexpr int space = 32;
inline constexpr int end = 35;
inline constexpr int home = 36;
inline constexpr int left = 37;
inline constexpr int up = 38;
inline constexpr int right = 39;
inline constexpr int down = 40;
inline constexpr int forwardDelete = 46;
/// The device's back key; Escape on a desktop. Unless its default is prevented, it closes the app.
inline constexpr int back = 16777238;
} // namespace keys

struct KeyEvent : Event {
    int keyCode = 0;
    bool shift = false;
    bool control = false;
};

} // namespace platform
