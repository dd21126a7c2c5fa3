/*
 * Lays out the update screen for the current orientation and draws its bar. The places are given
 * for portrait and shifted for landscape, then the whole panel is fitted to the stage. A press of
 * the button only emits `skip`; the owner ends the update and calls destroy().
 */
#include "qfgamewrapper/DailyLevelUpdaterUI.h"

#include "qfgamewrapper/StageLayout.h"
#include "qfgamewrapper/assets/EmbeddedPicture.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr Point skipPosition{415, 748};
constexpr Point barPosition{117, 753};
constexpr Size barSize{288, 33};
constexpr double troughOpacity = 0.8;
/// Those places lie below the edge of a landscape screen.
constexpr Point landscapeShift{212, -240};

} // namespace

DailyLevelUpdaterUI::DailyLevelUpdaterUI() {
    const Point shift = isLandscape() ? landscapeShift : Point();
    addChild(embeddedPicture(isLandscape() ? "updateL.jpg" : "updateP.jpg"));
    const auto skipButton = addChild(embeddedButton("skipUpdate.png"));
    // In landscape the button lands at (627, 508): 415 + 212 and 748 - 240.
    skipButton->setPosition(skipPosition + shift);
    skipButton->click.connect(*this, [this] { skip.emit(); });
    bar = add<Shape>();
    bar->setPosition(barPosition + shift);
    setProgress(0);
    fitPanelToStage(*this);
}

void DailyLevelUpdaterUI::setProgress(double progress) {
    // drawnProgress starts without a value, so the first call with 0 still draws the empty bar.
    if (std::exchange(drawnProgress, progress) == progress)
        return;
    bar->clear().fillRect(Rect::of(barSize), black, troughOpacity);
    bar->fillRect({0, 0, barSize.width * progress, barSize.height}, white);
}

void DailyLevelUpdaterUI::destroy() {
    cancelCallbacks();
    removeChildren();
    removeFromParent();
}

} // namespace qfgamewrapper
