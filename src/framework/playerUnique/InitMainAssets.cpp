/*
 * Reports each required asset that the module file does not list, then registers the file's assets
 * all the same. The current module's file must be set by then.
 */
#include "framework/playerUnique/InitMainAssets.h"

#include "framework/core/AssetLibrary.h"
#include "framework/playerUnique/GameModule.h"
#include "platform/base/Log.h"

#include <fmt/core.h>

namespace framework {

void InitMainAssets::run() {
    const GameModule& game = GameModule::current();
    for (const std::string& name : game.mainAssets) {
        if (!game.file->findAsset(name))
            platform::reportProblem(fmt::format("{}: the asset {} is missing", game.file->address(), name));
    }
    AssetLibrary::registerAllFrom(*game.file);
}

} // namespace framework
