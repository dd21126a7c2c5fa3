/*
 * Turns the layout settings into stage properties, and fits or centres content for the app's
 * orientation. Panels are scaled only under `NoScaleForced`, while centring works only on stages
 * close to one of the two canvases and shares its vertical offset through the context.
 */
#include "qfgamewrapper/StageLayout.h"

#include "platform/Application.h"
#include "platform/base/Numbers.h"
#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/DebugLog.h"
#include "qfgamewrapper/QFGameWrapper.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr double systemBarHeight = 20;

// The first text that matches wins; a missing or unknown setting gives `fallback`.
template <class T>
T choose(std::string_view key, std::initializer_list<std::pair<std::string_view, T>> meanings, T fallback) {
    for (const auto& [text, meaning] : meanings) {
        if (ALSettings::is(key, text))
            return meaning;
    }
    return fallback;
}

// The width has to match exactly and the height may fall short by up to the bar: for the 1024 by
// 600 canvas, heights from 580 to 600 pass.
bool nearlyFills(Size stage, Size canvas) {
    return stage.width == canvas.width && stage.height <= canvas.height &&
           stage.height >= canvas.height - systemBarHeight;
}

} // namespace

bool isLandscape() {
    return QFGameWrapper::ORIENTATION() == "landscape";
}

Size canvasSize() {
    return isLandscape() ? landscapeCanvas : portraitCanvas;
}

StageScaling stageScaling() {
    using enum StageScaling;
    return choose("stg",
                  {{"noScale", NoScale},
                   {"noScaleForced", NoScaleForced},
                   {"noScaleBottomAlign", NoScaleBottomAlign},
                   {"exact", ExactFit},
                   {"exactFit", ExactFit}},
                  Default);
}

// The axes are scaled separately, so proportions can change: a 2048 by 900 stage in landscape
// gives 2 across and 1.5 down.
void fitPanelToStage(Node& panel) {
    if (stageScaling() != StageScaling::NoScaleForced)
        return;
    const Size stage = Application::current().stage().size();
    panel.setScaleX(stage.width / canvasSize().width);
    panel.setScaleY(stage.height / canvasSize().height);
}

bool centerOnStage(Node& content, const Stage& stage, AppContext& context, SpareHeight spare) {
    if (!nearlyFills(stage.size(), landscapeCanvas) && !nearlyFills(stage.size(), portraitCanvas))
        return false;
    const Rect authored = QFGameWrapper::originalScreenRect();
    // Negative when the stage is shorter than the content. A stage height of 580 and an authored
    // height of 600 give -20, so y is -10 when shared and -20 for `Above`, which cuts the top and
    // keeps the bottom edge in view.
    const double spareHeight = stage.stageHeight() - authored.height;
    const double y = spare == SpareHeight::Above ? spareHeight : spareHeight / 2;
    content.setPosition({(stage.stageWidth() - authored.width) / 2, y});
    context.yOffset = toInt(y);
    textDebug("Y offset to center content:" + formatNumber(y));
    return true;
}

void applyQualitySetting(Stage& stage) {
    using enum StageQuality;
    stage.setQuality(choose("qua", {{"best", Best}, {"high", High}, {"medium", Medium}}, Low));
}

void applyWindowSizeSettings(Stage& stage) {
    const Size present = stage.windowSize();
    // Each side falls back to its present value, so setting only "wid" leaves the height alone.
    const Size wanted{ALSettings::getNumber("wid", present.width),
                      ALSettings::getNumber("hei", present.height)};
    if (wanted != present)
        stage.resizeWindow(wanted);
}

} // namespace qfgamewrapper
