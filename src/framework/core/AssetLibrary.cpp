/*
 * Keeps one table from names to objects of different kinds, filled by direct registration, module
 * packages and downloads. Registrations look whether the name is free and then go through
 * `replace`, the one place that writes the table. The typed lookups go through `find` and cast the
 * result, so a name held by another kind gives null. Downloads wait in one shared queue, which
 * registers nothing itself: each download adds its own asset when its bytes arrive.
 */
#include "framework/core/AssetLibrary.h"

#include "framework/ExternalAPIManager.h"
#include "framework/GameState.h"
#include "framework/core/AssetDownloadImageOrModule.h"
#include "framework/core/AssetDownloadQueue.h"
#include "framework/core/AssetDownloadSound.h"
#include "framework/core/Loading.h"
#include "framework/core/ModuleClip.h"
#include "platform/base/Log.h"
#include "platform/display/Bitmap.h"
#include "platform/events/Schedule.h"
#include "platform/storage/Files.h"
#include "platform/text/Fonts.h"

#include <map>

namespace framework {

using namespace platform;

namespace {

Ref<Object> instantiate(const Module& module, const ModuleAsset& asset) {
    switch (asset.kind) {
    case AssetKind::Picture:
        return module.picture(asset.file);
    case AssetKind::Sound:
        return module.sound(asset.file);
    case AssetKind::Clip:
        // A clip is a module inside the module. Its address is the outer one, a `#` and the file,
        // so `c` within `a/b` becomes `a/b#c`.
        return make<ModuleClip>(make<Module>(module.bytes(asset.file), module.address() + '#' + asset.file));
    default:
        // `registerFrom` stores this null, but `find` answers the same for it as for a missing
        // name, so the name stays free.
        return nullptr;
    }
}

std::string preferUpdatedCopy(const std::string& path) {
    const ExternalAPIManager* bridge = ExternalAPIManager::REFERENCE();
    return bridge ? bridge->resolveUpdatePath(path) : path;
}

} // namespace

struct AssetLibrary::Assets {
    // The transparent comparison lets `find` search by a `string_view` without building a string.
    std::map<std::string, Ref<Object>, std::less<>> data;
};

// Wraps a text as an `Object`, since the table holds nothing else.
struct AssetLibrary::Text : Object {
    explicit Text(std::string text) : text(std::move(text)) {}
    std::string text;
};

// Holds the family name that the platform returned. Its presence in the table is what turns away a
// second font of the same name.
struct AssetLibrary::Font : Object {
    explicit Font(std::string family) : family(std::move(family)) {}
    std::string family;
};

void AssetLibrary::registerAsset(const std::string& name, Ref<Object> asset) {
    if (!find(name))
        replace(name, std::move(asset));
}

void AssetLibrary::registerBitmap(const std::string& name, Ref<Picture> picture) {
    registerAsset(name, std::move(picture));
}

void AssetLibrary::registerClip(const std::string& name, Ref<Node> clip) {
    registerAsset(name, std::move(clip));
}

void AssetLibrary::registerSoundAsset(const std::string& name, Ref<Sound> sound) {
    registerAsset(name, std::move(sound));
}

void AssetLibrary::registerSound(const std::string& name, Ref<Sound> sound) {
    registerAsset(name, std::move(sound));
}

void AssetLibrary::registerDataArray(const std::string& name, Ref<DataArray> list) {
    registerAsset(name, std::move(list));
}

void AssetLibrary::registerString(const std::string& name, std::string text) {
    registerAsset(name, make<Text>(std::move(text)));
}

void AssetLibrary::registerGameElement(const std::string& name, Ref<GameElement> element) {
    registerAsset(name, std::move(element));
}

void AssetLibrary::registerFont(const std::string& name, const Bytes& fontFile) {
    // Looked up first, so that a font file for a taken name never reaches the platform. The other
    // registrations can build their object before the test, because building it has no effect
    // outside.
    if (!find(name))
        replace(name, make<Font>(platform::registerFont(fontFile, name)));
}

void AssetLibrary::replace(const std::string& name, Ref<Object> asset) {
    statics<Assets>().data[name] = std::move(asset);
}

void AssetLibrary::registerFrom(const Module& module, const ModuleAsset& asset) {
    // A taken name is passed over before its file is opened. When `instantiate` throws, `replace`
    // has not been entered yet, so a bad file leaves the table as it was.
    if (!find(asset.name))
        tryUsingFile([&] { replace(asset.name, instantiate(module, asset)); });
}

void AssetLibrary::registerAllFrom(const Module& module) {
    for (const ModuleAsset& asset : module.assets())
        registerFrom(module, asset);
}

void AssetLibrary::registerZip(const Archive& archive) {
    for (const std::string& entry : archive.entries()) {
        // The kind is judged by the entry's name, before its bytes are read. Each picture is tried
        // separately, so one that fails does not keep the later ones out.
        if (assetKindOf(entry) == AssetKind::Picture)
            tryUsingFile([&] { registerBitmap(entry, make<Picture>(archive.read(entry), entry)); });
    }
}

Ref<Object> AssetLibrary::find(std::string_view name) {
    const auto& data = statics<Assets>().data;
    const auto found = data.find(name);
    return found == data.end() ? nullptr : found->second;
}

Ref<Picture> AssetLibrary::getBitmap(std::string_view name) {
    const Ref<Object> asset = find(name);
    // Casting a null pointer gives null, so a missing name passes through both casts and comes
    // back as null.
    const auto* bitmap = dynamic_cast<const Bitmap*>(asset.get());
    return bitmap ? bitmap->picture() : std::dynamic_pointer_cast<Picture>(asset);
}

Ref<Node> AssetLibrary::getClip(std::string_view name) {
    return std::dynamic_pointer_cast<Node>(find(name));
}

Ref<Sound> AssetLibrary::getSoundAsset(std::string_view name) {
    return std::dynamic_pointer_cast<Sound>(find(name));
}

Ref<DataArray> AssetLibrary::getDataArray(std::string_view name) {
    return std::dynamic_pointer_cast<DataArray>(find(name));
}

std::optional<std::string> AssetLibrary::getString(std::string_view name) {
    const auto stored = std::dynamic_pointer_cast<Text>(find(name));
    // An empty optional means that no text is stored, which differs from a stored text that is
    // empty.
    return stored ? std::optional(stored->text) : std::nullopt;
}

Ref<GameElement> AssetLibrary::getGameElement(std::string_view name) {
    return std::dynamic_pointer_cast<GameElement>(find(name));
}

void AssetLibrary::loadAssetPackage(Owner& owner, const std::string& name,
                                    std::function<void(PackageResult)> onDone) {
    const std::string file = name + std::string(moduleExtension);
    const std::string path = GameState::vars().gameName.text() + '/' + file;
    // A module clip already registered under the package's file name is used instead of a file in
    // the folder.
    if (const auto builtIn = std::dynamic_pointer_cast<ModuleClip>(find(file))) {
        registerAllFrom(builtIn->module());
        // The assets are registered by now, but the answer is posted, so that callers get it as a
        // later event here too and need not handle a call from within their own.
        post(owner, [onDone] { onDone(PackageResult::Loaded); });
    } else if (!isPackagedPath(path)) {
        reportProblem(path + ": a package must lie in the game's folder");
        post(owner, [onDone] { onDone(PackageResult::Failed); });
    } else {
        // The folder test was made on the path as asked for. The bridge, if there is one, may give
        // another address, which the module then takes as its own.
        const std::string address = preferUpdatedCopy(path);
        loadFile(
            owner, address, [address](const Bytes& bytes) { registerAllFrom(*make<Module>(bytes, address)); },
            [onDone](bool used) { onDone(used ? PackageResult::Loaded : PackageResult::Failed); });
    }
}

void AssetLibrary::downloadImage(const std::string& name, const std::string& url) {
    statics<AssetDownloadQueue>().add(make<AssetDownloadImageOrModule>(name, url));
}

void AssetLibrary::downloadModule(const std::string& name, const std::string& url) {
    // The same download serves both, because the kind is decided only when the bytes have arrived.
    downloadImage(name, url);
}

void AssetLibrary::downloadSound(const std::string& name, const std::string& url) {
    statics<AssetDownloadQueue>().add(make<AssetDownloadSound>(name, url));
}

double AssetLibrary::externalAssetDownloadPercent() {
    return statics<AssetDownloadQueue>().fraction();
}

void AssetLibrary::updateDownloadedPercent() {
    // The fraction is worked out from `assetDownloadPercent`, so that variable has to be set
    // before this call, as the queue and the running download do.
    GameState::set("externalAssetDownloadPercent", externalAssetDownloadPercent());
}

} // namespace framework
