/*
 * Fills the stage with a colour, loads the splash movie over it and emits completed when the
 * splash is over.
 */
#include "qfgamewrapper/host/Splash.h"

#include "platform/base/Numbers.h"
#include "platform/display/Shape.h"
#include "platform/events/Schedule.h"
#include "qfgamewrapper/ALSettings.h"

namespace qfgamewrapper {

using namespace platform;

Splash::Splash(Size stageSize) {
    add<Shape>()->fillRect(Rect::of(stageSize), parseColor(ALSettings::getSetting("bgc").value_or("")));
    ModuleLoader& movie = *add<ModuleLoader>();
    movie.completed.connect(*this, [this, &movie, stageSize] { onSplashLoaded(movie, stageSize); });
    // A failed load ends the splash at once, without the three seconds' wait.
    movie.failed.connect(*this, [this] { completed.emit(); });
    movie.load(SPLASH_URL);
}

void Splash::onSplashLoaded(ModuleLoader& movie, Size stageSize) {
    // The time counts from the end of loading, so a slow load does not shorten the showing.
    afterMs(*this, SPLASH_DURATION, [this] { completed.emit(); });
    // The module's own size is preferred to the drawn bounds. An 800x600 movie on a 1024x768 stage
    // lands at (112, 84).
    const Size authored = movie.module() ? movie.module()->size() : movie.bounds().size();
    movie.setPosition({(stageSize.width - authored.width) / 2, (stageSize.height - authored.height) / 2});
}

} // namespace qfgamewrapper
