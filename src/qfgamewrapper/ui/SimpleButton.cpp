/*
 * Builds a button around its label: the text is measured first, and the face, corners and inset
 * follow from it. The face, the shadow text and the label are added in that order, so each lies
 * over the one before.
 */
#include "qfgamewrapper/ui/SimpleButton.h"

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

// Parts of the label's size.
constexpr double margin = 0.1;
constexpr double cornerDiameter = 0.4;

constexpr Point shadowOffset{-2, 2};
constexpr Rgb shadowColor = 0x333333;
constexpr Rgb outlineColor = 0x1D4D12;
constexpr double outlineWidth = 2;

// The stops at 130 and 135 of 255 lie close together, which makes the sharp edge of the gloss just
// below the middle.
LinearGradient gloss(double height) {
    return {{0, 0},
            {0, height},
            {{0, 0xC4F0A8},
             {15.0 / 255, 0x74C24E},
             {130.0 / 255, 0x4CA12B},
             {135.0 / 255, 0x358A18},
             {1, 0x49A526}}};
}

Ref<TextField> makeLabel(const std::string& text, Rgb color) {
    auto label = make<TextField>(text, TextFormat{.size = 20, .color = color});
    label->setFontSource(FontSource::Device);
    // The field takes the size of its text, on which the button's measurements rest.
    label->setAutoSize(AutoSize::Left);
    return label;
}

} // namespace

SimpleButton::SimpleButton(Command cmd) {
    const auto label = makeLabel(cmd->getLabel(), white);
    // A label of 100 by 25 gives an inset of 10 by 2.5 and a face of 120 by 30.
    const Point inset = Point{label->width(), label->height()} * margin;
    const Rect face = Rect::of({label->width() + 2 * inset.x, label->height() + 2 * inset.y});

    Path outline;
    outline.addRoundRect(face, label->height() * cornerDiameter / 2);
    add<Shape>()->fill(outline, gloss(face.height)).stroke(outline, SolidPaint{outlineColor}, outlineWidth);
    addChild(makeLabel(cmd->getLabel(), shadowColor))->setPosition(inset + shadowOffset);
    addChild(label)->setPosition(inset);

    // Taps land on the button itself, not on the texts or the shape inside it.
    setPointerChildren(false);
    setHandCursor(true);
    // This moves cmd away, so it must come after both labels have been made.
    listener = click.connect(*this, [cmd = std::move(cmd)] { cmd->execute(); });
}

} // namespace qfgamewrapper
