/*
 * Shows one scene's picture under a cover that tells whether it is locked, hovered or clear.
 * Receiving the picture settles the lock. After that, pointer events and, if an emulator is
 * configured, a check of its cursor on each frame both lead to `setHover`, while real and emulated
 * clicks end in `mouseClick`.
 */
#include "framework/menu/SceneThumb.h"

#include "framework/GameState.h"
#include "framework/core/ActionManager.h"
#include "framework/core/MouseEmulator.h"
#include "platform/events/Schedule.h"

#include <fmt/core.h>

namespace framework {

using namespace platform;

namespace {

constexpr double lockedCoverAlpha = 0.95;
constexpr double hoverCoverAlpha = 0.5;

} // namespace

SceneThumb::SceneThumb(std::size_t sceneIndex) : sceneIndex(sceneIndex) {
    click.connect(*this, [this] { mouseClick(); });
    pointerOver.connect(*this, [this] { setHover(Hover::Over); });
    pointerOut.connect(*this, [this] { setHover(Hover::Out); });
    if (MouseEmulator::isConfigured())
        frameStep = everyFrame(*this, [this] { followEmulatedCursor(); });
}

void SceneThumb::receiveBitmapData(Ref<Picture> picture) {
    // The picture goes in before the lock is decided, because the cover is drawn to the bitmap's
    // bounds.
    setPicture(std::move(picture));
    // If the highest scene reached is 3, scenes 0 to 3 are open and scene 4 is locked.
    if (double(sceneIndex) <= GameState::vars().highestSceneReached)
        enable();
    else
        disable();
}

void SceneThumb::enable() {
    // This must precede `setHover`, which leaves the dark cover alone while the thumbnail is
    // locked.
    locked = false;
    setHandCursor(true);
    setHover(Hover::Out);
}

void SceneThumb::disable() {
    locked = true;
    setHandCursor(false);
    setCover(black, lockedCoverAlpha);
}

void SceneThumb::setHover(Hover state) {
    hover = state;
    if (!locked)
        setCover(white, hover == Hover::Over ? hoverCoverAlpha : 0);
}

void SceneThumb::mouseClick() {
    if (locked)
        return;
    GameState::set("zavozResetScore", true);
    ActionManager::doAction(fmt::format("newGame;setScene,{};setVar,mouseEmulatedMoveAmount,25", sceneIndex));
}

bool SceneThumb::registerClick(double, double) {
    if (locked || !isVisible(*this))
        return false;
    mouseClick();
    return true;
}

void SceneThumb::followEmulatedCursor() {
    if (MouseEmulator* emulator = MouseEmulator::REFERENCE()) {
        // `globalBounds` is in global coordinates, so the emulator's own point is converted before
        // the two are compared.
        const bool inside = globalBounds().contains(emulator->localToGlobal(emulator->mousePoint()));
        if (const auto change = emulator->track(*this, inside, hover))
            setHover(*change);
    }
}

} // namespace framework
