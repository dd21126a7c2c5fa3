#pragma once

#include "platform/display/InputRouter.h"

#include <map>

union SDL_Event;

namespace platform {

/// Reads one window's mouse, finger and key events as presses, gestures and keys.
class DesktopInput {
public:
    explicit DesktopInput(InputRouter& router) : router(router) {}

    void handle(const SDL_Event& event, Size windowSize);

private:
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event, Size windowSize);
    void handleKey(const SDL_Event& event);
    void pinch(std::int64_t finger, Point position);

    InputRouter& router;
    Point mouse;
    /// In window pixels.
    std::map<std::int64_t, Point> fingers;
    /// From a second finger's touch until the last one lifts.
    bool gesturing = false;
};

} // namespace platform
