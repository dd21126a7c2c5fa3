/*
 * Registers the hidden object game as this module's class, with one menu picture.
 */
#include "framework/playerUnique/GameModule.h"
#include "games/hiddenObject/HiddenObjectGame.h"

extern "C" void wyrmhollowRegisterClasses(platform::ClassRegistry& classes) {
    framework::defineGameModule<games::HiddenObjectGame>(classes, {"images/menu/selectHideMode.jpg"});
}
