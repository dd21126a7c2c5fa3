/*
 * Joins two sources of input, the platform's pointer events and the emulated mouse, in the same
 * three reactions: over, out and click. Pointer events call them directly; the emulated cursor is
 * compared with the button's area at each check of states, and its clicks arrive through
 * `registerClick`. `mouseIsOver` is the shared record of hovering, which the emulator is given to
 * work out what has changed.
 */
#include "framework/menu/CustomButton.h"

#include "framework/core/ActionManager.h"
#include "framework/core/AssetLibrary.h"
#include "framework/core/MouseEmulator.h"
#include "framework/core/Utility.h"
#include "platform/display/Snapshot.h"

namespace framework {

using namespace platform;

void CustomButton::create() {
    MenuItemBase::create();
    pointerOver.connect(*this, [this] { buttonOver(); });
    pointerOut.connect(*this, [this] { buttonOut(); });
    pointerUp.connect(*this, [this] { buttonClick(); });
    setHandCursor(true);
    startFrameStep();
    checkStates();
}

void CustomButton::checkStates() {
    MenuItemBase::checkStates();
    setText();
    if (emulatedMouse)
        followEmulatedCursor();
}

void CustomButton::buttonOver() {
    // Recorded even for an inactive button, which otherwise does not react to hovering.
    mouseIsOver = true;
    if (!isActive())
        return;
    announce("mouseOverSound");
    if (const auto hoverAlpha = myData.child("rollover").findAttribute("alpha"))
        setAlpha(Utility::calculateValue(*hoverAlpha));
    showLook(Hover::Over);
}

void CustomButton::buttonOut() {
    mouseIsOver = false;
    // Undoes the rollover's opacity. There is no check for being active, so a button that was
    // disabled while hovered still returns to its normal look.
    setAlpha(myAlpha);
    showLook(Hover::Out);
}

void CustomButton::showLook(Hover hover) {
    const bool over = hover == Hover::Over;
    if (textField)
        textField->setColor(colorOf(over ? myRolloverColor : myColor));
    if (bitmapSprite && myData.has("overSource")) {
        // If no picture is found, the present one stays.
        if (const auto picture =
                over ? AssetLibrary::getBitmap(myData.attribute("overSource")) : findPicture())
            bitmapSprite->setPicture(picture);
    }
    applyFilters();
}

void CustomButton::buttonClick() {
    // The sound comes before the check, so an inactive button is heard too but runs no action.
    announce("buttonClickSound");
    if (!isActive())
        return;
    ActionManager::doAction(std::string(myAction));
    if (const auto second = myData.findAttribute("action2"))
        ActionManager::doAction(*second);
}

void CustomButton::announce(std::string_view soundAction) const {
    if (!myData.flag("disableSound"))
        ActionManager::doAction(soundAction);
}

void CustomButton::followEmulatedCursor() {
    MouseEmulator* emulator = MouseEmulator::REFERENCE();
    if (!emulator)
        return;
    // The emulator gets both the present position and the last known state; any answer other than
    // over or out leaves the look alone.
    const auto change = emulator->track(*this, covers(emulator->mousePoint()), hoverState());
    if (change == Hover::Over)
        buttonOver();
    else if (change == Hover::Out)
        buttonOut();
}

bool CustomButton::covers(Point point) const {
    // With x = 50 and a width of 100, 51 and 149 are inside, while the edges 50 and 150 are not.
    const Point within = point - Point{myData.number("x"), myData.number("y")};
    return within.x > 0 && within.x < box().width && within.y > 0 && within.y < box().height;
}

bool CustomButton::registerClick(double x, double y) {
    // False tells the caller that this button did not take the click.
    if (!isVisible(*this) || !covers({x, y}) || !isActive())
        return false;
    buttonClick();
    if (MouseEmulator* emulator = MouseEmulator::REFERENCE()) {
        // Forgets the hovering on both sides without calling `buttonOut`, so the look is not
        // changed here.
        mouseIsOver = false;
        emulator->leaveButton(*this);
    }
    return true;
}

ImageExports CustomButton::exportPNG() {
    ImageExports exports;
    // The normal look has to be taken first, because the hovered one recolours the text and does
    // not restore it.
    if (const auto path = myData.findAttribute("src"))
        exports.push_back({*path, snapshot(*this, box())});
    if (const auto path = myData.findAttribute("srcOver")) {
        if (textField)
            textField->setColor(colorOf(myRolloverColor));
        exports.push_back({*path, snapshot(*this, box())});
    }
    return exports;
}

} // namespace framework
