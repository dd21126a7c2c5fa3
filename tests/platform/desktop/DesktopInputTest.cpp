/*
 * Feeds hand-made SDL events through DesktopInput and the InputRouter to a stage, and compares the
 * clicks, pans, zooms and back presses that come out. The fixture writes each of them into one
 * list as text, so their order is checked along with their values. Positions arrive in window
 * units, or as fractions of the window for fingers, and are expected in stage units.
 */
#include "platform/desktop/DesktopInput.h"
#include "support/Harness.h"

#include <SDL_events.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

using namespace testing;

/// The window is half the stage's size.
struct DesktopEvents : Test {
    // Members are built in this order: the router needs the stage and the input needs the router.
    support::Harness harness{{.stageSize = {800, 800}}};
    Stage& stage = harness.stage();
    std::vector<std::string> heard;
    InputRouter router{stage, [this] { heard.emplace_back("back"); }};
    DesktopInput input{router};

    DesktopEvents() {
        harness.resizeWindow({400, 400});
        stage.click.connect(stage, [this](const PointerEvent& event) { note("click", event.position); });
        stage.panGesture.connect(stage, [this](const GestureEvent& event) { note("pan", event.offset); });
        stage.zoomGesture.connect(stage, [this](const GestureEvent& event) {
            note(fmt::format("zoom {:.1f}", event.scaleX), event.position);
        });
    }

    void note(const std::string& what, Point point) {
        heard.push_back(fmt::format("{} {:.0f},{:.0f}", what, point.x, point.y));
    }
    void send(const SDL_Event& event) { input.handle(event, stage.windowSize()); }
    // Fingers report fractions of the window: x = 0.25 is 100 in the window of 400 and 200 on the
    // stage. The height is fixed at the middle, 400 on the stage.
    void finger(Uint32 type, int id, float x) {
        send({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5F}});
    }
};

TEST_F(DesktopEvents, TwoFingersPinchWithoutClickingAndOneTapsOnce) {
    finger(SDL_FINGERDOWN, 1, 0.25F);
    finger(SDL_FINGERDOWN, 2, 0.5F);
    // The fingers go from 200 and 400 to 200 and 600. Their distance doubles, the zoom is centred
    // on the old midpoint 300, and the midpoint's shift to 400 becomes the pan of 100.
    finger(SDL_FINGERMOTION, 2, 0.75F);
    finger(SDL_FINGERUP, 2, 0.75F);
    // The finger left over from a pinch neither pans nor clicks.
    finger(SDL_FINGERMOTION, 1, 0.5F);
    finger(SDL_FINGERUP, 1, 0.5F);

    finger(SDL_FINGERDOWN, 3, 0.25F);
    // SDL also reports a touch as a mouse press marked SDL_TOUCH_MOUSEID. Those have to be
    // ignored, or the tap would count twice.
    for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP})
        send({.button = {.type = type, .which = SDL_TOUCH_MOUSEID, .button = SDL_BUTTON_LEFT}});
    finger(SDL_FINGERUP, 3, 0.25F);
    EXPECT_THAT(heard, ElementsAre("zoom 2.0 300,400", "pan 100,0", "click 200,400"));
}

TEST_F(DesktopEvents, TheWheelZoomsTheRightButtonPansAndAHeldEscapeCountsOnce) {
    send({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 50}});
    // A wheel event is sent without a position, so the zoom uses the last motion: 100,50 in the
    // window is 200,100 on the stage.
    send({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = 1}});
    send({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .x = 100, .y = 50}});
    send({.motion = {.type = SDL_MOUSEMOTION, .state = SDL_BUTTON_RMASK, .x = 110, .y = 45}});
    send({.button = {.type = SDL_MOUSEBUTTONUP, .button = SDL_BUTTON_RIGHT, .x = 110, .y = 45}});
    // SDL repeats the key while it is held; the event with repeat set must add no second "back".
    for (const Uint8 repeat : {0, 1})
        send({.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}}});
    EXPECT_THAT(heard, ElementsAre("zoom 1.1 200,100", "pan 20,-10", "back"));
}

} // namespace
} // namespace platform
