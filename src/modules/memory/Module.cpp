/*
 * Registers the object memory game as this module's class, with the paths of five menu pictures
 * passed along.
 */
#include "framework/playerUnique/GameModule.h"
#include "games/objectMemory/ObjectMemoryGame.h"

extern "C" void wyrmhollowRegisterClasses(platform::ClassRegistry& classes) {
    framework::defineGameModule<games::ObjectMemoryGame>(
        classes, {"images/menu/win2.jpg", "images/menu/options2.jpg", "images/menu/selectMode2.jpg",
                  "images/menu/selectMemoryMode.jpg", "images/menu/intro.jpg"});
}
