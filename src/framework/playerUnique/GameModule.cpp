/*
 * Makes the given module current, then registers the game API and a main class whose factory
 * stores the module file before it makes the Preloader.
 */
#include "framework/playerUnique/GameModule.h"

#include "framework/Preloader.h"
#include "qfgameapi/QFGameAPI.h"

namespace framework {

using namespace platform;

void GameModule::define(ClassRegistry& classes, GameModule module) {
    current() = std::move(module);
    qfgameapi::QFGameAPI::registerClass(classes);
    classes.defineMain("Preloader", [](const Ref<Module>& file) {
        current().file = file;
        return make<Preloader>();
    });
}

} // namespace framework
