/*
 * Turns SDL events into calls on the router, sorted by device. The mouse position is kept between
 * events, because the wheel zooms about it and a pan is measured from it. A single finger acts as
 * the pointer; from a second touch until the last lift, the fingers pinch and pan instead.
 */
#include "platform/desktop/DesktopInput.h"

#include <SDL.h>

#include <cmath>

namespace platform {
namespace {

// Raised to the power of the wheel's movement: two notches give 1.21, and one forth and one back
// cancel out.
constexpr double zoomPerNotch = 1.1;

/// 0 for a key that the app has no code for.
int keyCodeOf(SDL_Keycode key) {
    static constexpr std::pair<SDL_Keycode, int> named[] = {
        {SDLK_BACKSPACE, keys::backspace}, {SDLK_TAB, keys::tab},      {SDLK_RETURN, keys::enter},
        {SDLK_KP_ENTER, keys::enter},      {SDLK_SPACE, keys::space},  {SDLK_END, keys::end},
        {SDLK_HOME, keys::home},           {SDLK_LEFT, keys::left},    {SDLK_UP, keys::up},
        {SDLK_RIGHT, keys::right},         {SDLK_DOWN, keys::down},    {SDLK_DELETE, keys::forwardDelete},
        {SDLK_ESCAPE, keys::back},         {SDLK_AC_BACK, keys::back},
    };
    for (const auto& [sdlKey, code] : named) {
        if (sdlKey == key)
            return code;
    }
    // Letters take the code of their capital, so c gives 67; digits keep their own, so 5 gives 53.
    if (key >= SDLK_a && key <= SDLK_z)
        return 'A' + (key - SDLK_a);
    return key >= SDLK_0 && key <= SDLK_9 ? key : 0;
}

} // namespace

void DesktopInput::handle(const SDL_Event& event, Size windowSize) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
        // Fingers also come disguised as a mouse.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            handleMouse(event);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        handleFinger(event, windowSize);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event);
        break;
    case SDL_TEXTINPUT:
        router.textTyped(event.text.text);
        break;
    default:
        break;
    }
}

void DesktopInput::handleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL)
        return router.zoomed(mouse, std::pow(zoomPerNotch, event.wheel.preciseY));

    if (event.type == SDL_MOUSEMOTION) {
        const Point before = std::exchange(mouse, {double(event.motion.x), double(event.motion.y)});
        if (event.motion.state & SDL_BUTTON_RMASK)
            router.panned(before, mouse - before);
        return router.pointerMoved(mouse);
    }

    // Taken from the button event itself, so a press does not depend on an earlier motion event
    // for its place.
    mouse = {double(event.button.x), double(event.button.y)};
    if (event.button.button == SDL_BUTTON_LEFT)
        event.type == SDL_MOUSEBUTTONDOWN ? router.pointerPressed(mouse) : router.pointerReleased(mouse);
}

void DesktopInput::handleFinger(const SDL_Event& event, Size windowSize) {
    const std::int64_t finger = event.tfinger.fingerId;
    // SDL gives finger positions as fractions of the window: 0.5 of a width of 800 is 400.
    const Point position{event.tfinger.x * windowSize.width, event.tfinger.y * windowSize.height};

    if (event.type == SDL_FINGERDOWN) {
        fingers[finger] = position;
        gesturing = fingers.size() > 1;
        // The first finger's press has already gone out, so the second one has to call off its
        // click.
        gesturing ? router.cancelClick() : router.pointerPressed(position);
    } else if (!fingers.contains(finger)) {
        return;
    } else if (event.type == SDL_FINGERMOTION) {
        // `pinch` reads the finger's previous position from the map, which is therefore updated
        // only afterwards.
        gesturing ? pinch(finger, position) : router.pointerMoved(position);
        fingers[finger] = position;
    } else if (fingers.erase(finger) && fingers.empty()) {
        router.pointerReleased(position);
        router.pointerLeft();
    }
}

void DesktopInput::pinch(std::int64_t finger, Point position) {
    // With three or more fingers nothing moves, but the caller still records their positions, so
    // going back to two causes no jump.
    if (fingers.size() != 2)
        return;
    const Point before = fingers.at(finger);
    const Point other =
        (fingers.begin()->first == finger ? std::next(fingers.begin()) : fingers.begin())->second;
    // With fingers at x 100 and 200, moving the first to 80 zooms by 120 / 100 = 1.2 about 150 and
    // pans by -10. That takes 100 to 90 and then 80, and 200 to 210 and back to 200, so both
    // points stay under their fingers.
    const Point center = (before + other) * 0.5;
    // Less than a pixel apart, the ratio would be huge or a division by zero, so only the pan is
    // applied.
    if (const double spread = (before - other).length(); spread >= 1)
        router.zoomed(center, (position - other).length() / spread);
    router.panned(center, (position - before) * 0.5);
}

void DesktopInput::handleKey(const SDL_Event& event) {
    KeyEvent key;
    key.keyCode = keyCodeOf(event.key.keysym.sym);
    key.shift = event.key.keysym.mod & KMOD_SHIFT;
    key.control = event.key.keysym.mod & KMOD_CTRL;
    // Held a moment too long, the back key would leave the game and then the app.
    if (key.keyCode == 0 || (key.keyCode == keys::back && event.key.repeat))
        return;
    // Repeats of a held key other than back go out as further presses.
    event.type == SDL_KEYDOWN ? router.keyPressed(key) : router.keyReleased(key);
}

} // namespace platform
