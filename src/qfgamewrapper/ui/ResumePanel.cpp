/*
 * Draws a nearly opaque white sheet with a caption. It connects no tap listener itself, so its
 * user has to.
 */
#include "qfgamewrapper/ui/ResumePanel.h"

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr double veilOpacity = 0.9;
constexpr Size captionSize{150, 100};
constexpr double captionRise = 10;

} // namespace

ResumePanel::ResumePanel(Size size) {
    add<Shape>()->fillRect(Rect::of(size), white, veilOpacity);
    const auto caption = add<TextField>("Tap to resume", TextFormat{.size = 18, .align = TextAlign::Center});
    caption->setFontSource(FontSource::Device);
    caption->setSize(captionSize);
    // The caption's top edge, not its middle, sits 10 above the centre: a size of 800 by 600 gives
    // 325, 290.
    caption->setPosition({(size.width - captionSize.width) / 2, size.height / 2 - captionRise});
}

} // namespace qfgamewrapper
