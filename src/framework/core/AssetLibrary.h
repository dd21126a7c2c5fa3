#pragma once

#include "framework/core/GameElement.h"
#include "platform/audio/Sound.h"
#include "platform/graphics/Picture.h"

namespace platform {
class Archive;
class Module;
struct ModuleAsset;
} // namespace platform

namespace framework {

/// A list of assets that is itself an asset.
struct DataArray : platform::Object {
    std::vector<platform::Ref<platform::Object>> entries;
};

enum class PackageResult { Loaded, Failed };

/// The module's named assets. The first registration of a name wins, a null one leaves the name free, and
/// nothing is removed. A lookup gives the stored object itself; null when there is none of that kind.
class AssetLibrary {
public:
    template <class T>
    using Ref = platform::Ref<T>;

    static void registerAsset(const std::string& name, Ref<platform::Object> asset);
    static void registerBitmap(const std::string& name, Ref<platform::Picture> picture);
    static void registerClip(const std::string& name, Ref<platform::Node> clip);
    static void registerSoundAsset(const std::string& name, Ref<platform::Sound> sound);
    static void registerSound(const std::string& name, Ref<platform::Sound> sound);
    static void registerDataArray(const std::string& name, Ref<DataArray> list);
    static void registerString(const std::string& name, std::string text);
    static void registerGameElement(const std::string& name, Ref<GameElement> element);
    /// Also lets text fields use the font, under its own family name.
    static void registerFont(const std::string& name, const platform::Bytes& fontFile);
    /// Stores the asset whatever the name held.
    static void replace(const std::string& name, Ref<platform::Object> asset);

    /// Registers a new instance of a picture, clip or sound of a module file, and skips any other kind. One
    /// that cannot be used is reported.
    static void registerFrom(const platform::Module& module, const platform::ModuleAsset& asset);
    static void registerAllFrom(const platform::Module& module);
    /// Registers each picture under its path in the archive.
    static void registerZip(const platform::Archive& archive);

    /// Of a stored `Bitmap`, the picture inside it.
    static Ref<platform::Picture> getBitmap(std::string_view name);
    static Ref<platform::Node> getClip(std::string_view name);
    static Ref<platform::Sound> getSoundAsset(std::string_view name);
    static Ref<DataArray> getDataArray(std::string_view name);
    static std::optional<std::string> getString(std::string_view name);
    static Ref<GameElement> getGameElement(std::string_view name);
    static bool bitmapAvailable(std::string_view /*name*/) { return true; }

    /// Loads the package of that name from the game's folder and registers its assets. `onDone` follows as a
    /// later event, also when the package could not be had, which has then been reported. A package is data:
    /// whatever code it names does not run.
    static void loadAssetPackage(platform::Owner& owner, const std::string& name,
                                 std::function<void(PackageResult)> onDone);

    // Downloads run one at a time, in the order asked for. One that fails is reported and skipped.
    static void downloadImage(const std::string& name, const std::string& url);
    static void downloadModule(const std::string& name, const std::string& url);
    static void downloadSound(const std::string& name, const std::string& url);
    /// How far all the downloads together have come, from 0 to 1.
    static double externalAssetDownloadPercent();
    /// Copies that into the game variable of the same name.
    static void updateDownloadedPercent();

private:
    struct Assets;
    struct Text;
    struct Font;

    static Ref<platform::Object> find(std::string_view name);
};

} // namespace framework
