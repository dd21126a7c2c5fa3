#pragma once

#include "platform/display/Container.h"
#include "platform/modules/ClassRegistry.h"
#include "platform/modules/Module.h"

namespace framework {

/// What sets one game module apart from the others.
struct GameModule {
    /// Makes the game class, which registers its elements and actions. It follows the menu "root".
    std::function<platform::Ref<platform::Container>()> makeGame;
    /// The assets that the game cannot do without. Every asset that the module file lists is registered; one
    /// of these that it does not list is reported.
    std::vector<std::string> mainAssets;
    /// Null until the main object is made.
    platform::Ref<platform::Module> file;

    /// The module whose code is running.
    static GameModule& current() { return platform::statics<GameModule>(); }

    /// Offers `Preloader` as the main class, and the game API to the wrapper.
    static void define(platform::ClassRegistry& classes, GameModule module);
};

/// All that a game library's entry point has to do.
///
///     extern "C" void wyrmhollowRegisterClasses(platform::ClassRegistry& classes) {
///         framework::defineGameModule<games::MahjongGame>(classes, {"images/tileBack.png"});
///     }
template <class Game>
void defineGameModule(platform::ClassRegistry& classes, std::vector<std::string> mainAssets = {}) {
    GameModule::define(classes, {[] { return platform::make<Game>(); }, std::move(mainAssets)});
}

} // namespace framework
