#pragma once

#include "platform/display/Stage.h"

namespace qfgamewrapper {

class AppContext;

/// The canvas that the wrapper's panels are laid out on.
inline constexpr platform::Size landscapeCanvas{1024, 600};
inline constexpr platform::Size portraitCanvas{600, 1024};

bool isLandscape();
/// The one of the two that has the app's orientation.
platform::Size canvasSize();

/// What the setting "stg" asks for.
enum class StageScaling { Default, NoScale, NoScaleForced, NoScaleBottomAlign, ExactFit };

StageScaling stageScaling();

/// Scales a panel from the canvas to the stage under `NoScaleForced`. Otherwise the stage scales it with the
/// rest.
void fitPanelToStage(platform::Node& panel);

/// Where the height goes by which a stage differs from the content.
enum class SpareHeight { Shared, Above };

/// Places content of the authored size on a stage that is the canvas less at most a system bar, and records
/// the offset in `context`. Gives false, and does nothing, on a stage of any other size.
bool centerOnStage(platform::Node& content, const platform::Stage& stage, AppContext& context,
                   SpareHeight spare = SpareHeight::Shared);

/// From "qua".
void applyQualitySetting(platform::Stage& stage);
/// From "wid" and "hei".
void applyWindowSizeSettings(platform::Stage& stage);

} // namespace qfgamewrapper
