/*
 * Registers the hidden detective game as this module's class, passing one picture name along.
 */
#include "framework/playerUnique/GameModule.h"
#include "games/hiddenDetective/HiddenDetectiveGame.h"

extern "C" void wyrmhollowRegisterClasses(platform::ClassRegistry& classes) {
    framework::defineGameModule<games::HiddenDetectiveGame>(classes, {games::MagnifyingGlass::pictureName});
}
