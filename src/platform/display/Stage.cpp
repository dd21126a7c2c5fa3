/*
 * Fits the authored area to the window and keeps the state around it: scale mode, alignment, focus
 * and full screen. Drawing goes through viewMatrix, which is derived anew from the sizes, the mode
 * and the alignment. A window first calls takeDamage and then render, since render skips nodes by
 * the bounds recorded when damage was taken.
 */
#include "platform/display/Stage.h"

#include "platform/base/Numbers.h"
#include "platform/display/DamageTracker.h"
#include "platform/display/TextInputClient.h"
#include "platform/display/Window.h"
#include "platform/events/EventLoop.h"
#include "platform/graphics/Canvas.h"

#include <cmath>

namespace platform {
namespace {

constexpr double maxWindowSide = 8192;

/// Which share of the spare width and height lies before the stage, in the order of `StageAlign`.
constexpr std::array<Point, 9> alignShares{
    {{0.5, 0.5}, {0.5, 0}, {0.5, 1}, {0, 0.5}, {1, 0.5}, {0, 0}, {1, 0}, {0, 1}, {1, 1}}};

// A stage of 800 by 600 in a window of 1600 by 900 stretches by 2 and 1.5: ShowAll takes 1.5 for
// both axes, NoBorder takes 2.
Point scaleFor(ScaleMode mode, Size stage, Size window) {
    const Point stretch{window.width / stage.width, window.height / stage.height};
    // minmax returns references, so the stretch must stay a named local.
    const auto [fit, cover] = std::minmax(stretch.x, stretch.y);
    switch (mode) {
    case ScaleMode::ShowAll:
        return {fit, fit};
    case ScaleMode::NoBorder:
        return {cover, cover};
    case ScaleMode::ExactFit:
        return stretch;
    case ScaleMode::NoScale:
        break;
    }
    return {1, 1};
}

Renderer rendererFor(const Matrix& view) {
    // Filters take a single scale, so an uneven stretch is averaged: 2 and 8 give 4.
    return Renderer(std::sqrt(view.a * view.d));
}

} // namespace

std::string_view toString(ScaleMode mode) {
    constexpr std::array names{"showAll", "noBorder", "exactFit", "noScale"};
    return names[static_cast<std::size_t>(mode)];
}

Stage::Stage(Size authoredSize) : authored(authoredSize), windowPixels(authoredSize) {
    isStage = true;
    announcedOnStage = true;
}

Size Stage::size() const {
    return mode == ScaleMode::NoScale ? windowPixels : authored;
}

// Compares the size around the change, so listeners hear of a resize only when it is real and
// already in place. A new window size under ShowAll redraws but emits nothing.
void Stage::changeView(const std::function<void()>& change) {
    const Size before = size();
    change();
    invalidate();
    if (size() != before)
        resized.emit();
}

void Stage::setScaleMode(ScaleMode scaleMode) {
    changeView([&] { mode = scaleMode; });
}

void Stage::setAlign(StageAlign align) {
    changeView([&] { alignment = align; });
}

void Stage::setWindowSize(Size size) {
    changeView([&] { windowPixels = size; });
}

void Stage::setBackgroundColor(Rgb color) {
    changeView([&] { background = color; });
}

double Stage::frameRate() const {
    return EventLoop::current().frameRate();
}

void Stage::setFrameRate(double rate) {
    EventLoop::current().setFrameRate(rate);
}

void Stage::setFullScreen(bool enabled) {
    // The flag is set before the window is told, so a nested call with the same value ends here.
    if (std::exchange(fullScreen, enabled) == enabled)
        return;
    if (shownIn)
        shownIn->setFullScreen(enabled);
    fullScreenChanged.emit(enabled);
}

void Stage::raise() {
    if (shownIn)
        shownIn->raise();
}

void Stage::resizeWindow(Size size) {
    const Size pixels{roundHalfUp(size.width), roundHalfUp(size.height)};
    if (Rect::of(pixels).empty() || std::max(pixels.width, pixels.height) > maxWindowSide)
        return;
    if (shownIn)
        shownIn->resize(pixels);
    setWindowSize(pixels);
}

void Stage::setFocus(Node* node) {
    // A node that cannot take the focus clears it instead of leaving it where it was.
    if (node && !(node->stage() == this && node->asTextInput() && node->asTextInput()->acceptsFocus()))
        node = nullptr;
    if (node == focused.get())
        return;

    const EventScope event;
    focusWatch.cancel();
    Node* const previous = std::exchange(focused, node).get();
    if (shownIn)
        shownIn->setTextInput(node != nullptr);
    if (node)
        focusWatch = node->removedFromStage.connect(*this, [this] { setFocus(nullptr); });
    if (previous)
        previous->asTextInput()->focusChanged(false);
    // The previous node's handler may have moved the focus again, so the new node is told only if
    // it still holds it.
    if (node && focused.get() == node)
        node->asTextInput()->focusChanged(true);
}

// With ShowAll, 800 by 600 in 1600 by 900 becomes 1200 by 900; the spare width of 400 times a
// share of 0.5 puts the stage at x = 200. With NoBorder the spare height is -300, so a centred
// stage starts at y = -150 and loses as much at both ends.
Matrix Stage::viewMatrix() const {
    const Point factor = scaleFor(mode, authored, windowPixels);
    const Point share = alignShares[static_cast<std::size_t>(alignment)];
    return {factor.x,
            0,
            0,
            factor.y,
            roundHalfUp((windowPixels.width - authored.width * factor.x) * share.x),
            roundHalfUp((windowPixels.height - authored.height * factor.y) * share.y)};
}

Rect Stage::viewport() const {
    const Rect window = Rect::of(windowPixels);
    if (mode != ScaleMode::ShowAll)
        return window;
    const Rect area = viewMatrix().mapBounds(Rect::of(authored));
    return Rect{area.x, area.y, roundHalfUp(area.width), roundHalfUp(area.height)}.intersected(window);
}

std::vector<Rect> Stage::takeDamage() {
    if (!changed && !changedBelow)
        return {};
    const Matrix view = viewMatrix();
    return DamageTracker(rendererFor(view), Rect::of(windowPixels)).collect(*this, view);
}

void Stage::render(Canvas& canvas, const std::vector<Rect>& areas) const {
    const Matrix view = viewMatrix();
    for (const Rect& area : areas) {
        // The background covers the whole area, bars included; the clip then keeps the nodes
        // inside the viewport.
        canvas.fill(Path().addRect(area), SolidPaint{background}, {});
        const Rect shown = area.intersected(viewport());
        const Canvas::Clip clip(canvas, Path().addRect(shown), {});
        rendererFor(view).limitedTo(shown).drawInPlace(canvas, *this, matrix().then(view), alpha());
    }
}

} // namespace platform
