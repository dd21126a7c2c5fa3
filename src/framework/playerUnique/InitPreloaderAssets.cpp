/*
 * Puts the module file's own loading pictures into the asset library, then starts the external
 * list if the configuration turns it on. The current module's file must be set beforehand.
 */
#include "framework/playerUnique/InitPreloaderAssets.h"

#include "framework/core/AssetLibrary.h"
#include "framework/core/ExternalAssetList.h"
#include "framework/core/Loading.h"
#include "framework/playerUnique/DataXML.h"
#include "framework/playerUnique/GameModule.h"
#include "platform/display/Bitmap.h"

namespace framework {

using namespace platform;

void InitPreloaderAssets::run() {
    const Module& module = *GameModule::current().file;
    for (const char* name : {"preloader.jpg", "images/menu/loadingBar.png"}) {
        // Each picture is tried by itself, so one that is not listed or fails to load does not
        // keep the other from being replaced.
        if (const ModuleAsset* asset = module.findAsset(name))
            tryUsingFile([&] { AssetLibrary::replace(name, make<Bitmap>(module.picture(asset->file))); });
    }
    if (const XmlElement setting = DataXML::getConfig("useExternalAssets"); setting.flag("value"))
        ExternalAssetList::load(setting.attribute("xmlPath"));
}

} // namespace framework
