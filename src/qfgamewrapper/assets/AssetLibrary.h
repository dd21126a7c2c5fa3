#pragma once

#include "platform/graphics/Picture.h"
#include "platform/modules/ModuleLoader.h"
#include "qfgamewrapper/assets/AssetQue.h"

#include <deque>
#include <map>

namespace qfgamewrapper {

/// The wrapper's named assets, which come from asset movies and last for the run. A later registration of a
/// name replaces an earlier one.
class AssetLibrary : private platform::Owner {
public:
    /// The instance of an embedded document.
    struct Text final : platform::Object {
        explicit Text(std::string text) : text(std::move(text)) {}
        std::string text;
    };

    AssetLibrary();

    /// Movies load one at a time, in the order asked. An updated copy stands in for the packaged one.
    static void loadAssetMovie(std::string fileName, platform::Callback<void()> onSuccess,
                               platform::Callback<void()> onFail = {});

    /// A new `Picture`, `Sound`, `Movie` or `Text`. Null for an unknown name, and for a damaged asset, which
    /// is reported.
    static platform::Ref<platform::Object> getInstance(const std::string& name);
    static platform::Ref<platform::Picture> getBitmapData(const std::string& name);
    /// In the order of registration, with a name as often as it was registered.
    static const std::vector<std::string>& getAssetList();

private:
    struct Asset {
        platform::Ref<platform::Module> module;
        platform::ModuleAsset entry;
    };

    void startLoad();
    void finishLoad(platform::Callback<void()> AssetQue::*outcome);
    void registerAssets(const platform::Ref<platform::Module>& module);
    void registerEmbeddedFont(const std::string& name) const;

    std::map<std::string, Asset> assets;
    std::vector<std::string> names;
    /// The first is being loaded.
    std::deque<AssetQue> queue;
    platform::Ref<platform::ModuleLoader> loader = platform::make<platform::ModuleLoader>();
};

} // namespace qfgamewrapper
