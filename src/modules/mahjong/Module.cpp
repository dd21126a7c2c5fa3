/*
 * Registers the mahjong game as this module's class. The list passed with it names three pictures
 * and eleven sounds by path, so renaming one of those files means changing its entry here too.
 */
#include "framework/playerUnique/GameModule.h"
#include "games/mahjong/MahjongGame.h"

extern "C" void wyrmhollowRegisterClasses(platform::ClassRegistry& classes) {
    framework::defineGameModule<games::MahjongGame>(
        classes, {"images/tileBack.png", "sounds/chipTake.mp3", "sounds/chipDrop.mp3", "sounds/hintShake.mp3",
                  "sounds/chipsShuffle.mp3", "sounds/chipsStart.mp3", "sounds/vellip_Right_Set1.mp3",
                  "sounds/vellip_Right_Set2.mp3", "sounds/vellip_Right_Set3.mp3",
                  "sounds/vellip_Right_Set4.mp3", "sounds/vellip_Right_Set5.mp3",
                  "sounds/vellip_Right_Set6.mp3", "images/menu/options2.jpg", "images/menu/intro.jpg"});
}
