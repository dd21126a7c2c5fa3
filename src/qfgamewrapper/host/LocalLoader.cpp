/*
 * Puts a game's module loader at the bottom of the stage, hidden, and picks the code domain it
 * loads into. Placing also settles how the module fits the stage.
 */
#include "qfgamewrapper/host/LocalLoader.h"

#include "qfgamewrapper/ALSettings.h"
#include "qfgamewrapper/AppContext.h"
#include "qfgamewrapper/QFGameWrapper.h"
#include "qfgamewrapper/StageLayout.h"

namespace qfgamewrapper {

using namespace platform;

void LocalLoader::placeOn(Stage& stage, AppContext& context) {
    setVisible(false);
    stage.addChildAt(refTo(*this), 0);

    const StageScaling scaling = stageScaling();
    // These two modes forbid scaling, so neither the loader's position nor the stage's scale mode
    // is touched.
    if (scaling == StageScaling::NoScaleBottomAlign || scaling == StageScaling::NoScaleForced)
        return;
    const SpareHeight spare = ALSettings::is("aln", "top") ? SpareHeight::Above : SpareHeight::Shared;
    // When centring is not possible the stage stretches its content instead, and useExactScale
    // records that for the rest of the wrapper.
    if (!centerOnStage(*this, stage, context, spare)) {
        QFGameWrapper::instance().useExactScale = true;
        stage.setScaleMode(ScaleMode::ExactFit);
    }
}

void LocalLoader::load(const std::string& request, const AppContext& context) {
    ModuleLoader::load(request,
                       context.platform == PlatformType::IOS ? DomainChoice::Current : DomainChoice::New);
}

} // namespace qfgamewrapper
