/*
 * Loads asset movies through one shared loader and keeps their entries by name, from which
 * getInstance makes objects on demand. A request waits in the queue until the loader is free. Both
 * outcomes of a load end in finishLoad, which tells the requester and starts the next one.
 * Loading, lookup and the name list all work on the same run-wide instance.
 */
#include "qfgamewrapper/assets/AssetLibrary.h"

#include "platform/audio/Sound.h"
#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/modules/Movie.h"
#include "platform/text/Fonts.h"
#include "qfgamewrapper/FileStorage.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr std::string_view fontMark = "fontdef";

/// Both "title.fontdef" and "titlefontdef" stand for "title.qfm".
std::string markedFont(std::string_view mark) {
    // The name must end with the mark, which registerAssets checks first, because removing more
    // characters than the view holds is undefined.
    mark.remove_suffix(fontMark.size());
    if (mark.ends_with('.'))
        mark.remove_suffix(1);
    return std::string(mark).append(moduleExtension);
}

Ref<Object> instantiate(const Module& module, const ModuleAsset& entry) {
    if (entry.kind == AssetKind::Picture)
        return module.picture(entry.file);
    if (entry.kind == AssetKind::Sound)
        return module.sound(entry.file);
    if (entry.kind == AssetKind::Clip)
        return module.clip(entry.file);
    // Every kind not handled above ends up here and is delivered as text.
    return make<AssetLibrary::Text>(module.bytes(entry.file));
}

} // namespace

AssetLibrary::AssetLibrary() {
    loader->failed.connect(*this, [this] { finishLoad(&AssetQue::failFunction); });
    // Registration comes before the success callback, so that the callback can already fetch the
    // new assets.
    loader->completed.connect(*this, [this] {
        registerAssets(loader->module());
        finishLoad(&AssetQue::successFunction);
    });
}

void AssetLibrary::loadAssetMovie(std::string fileName, Callback<void()> onSuccess, Callback<void()> onFail) {
    auto& library = statics<AssetLibrary>();
    library.queue.push_back({std::move(fileName), std::move(onSuccess), std::move(onFail)});
    // A size of 1 means that the loader was idle. Otherwise a load is under way, and finishLoad
    // will reach this request in its turn.
    if (library.queue.size() == 1)
        library.startLoad();
}

void AssetLibrary::startLoad() {
    loader->load(FileStorage::getFilePath(queue.front().filePath), DomainChoice::New);
}

void AssetLibrary::finishLoad(Callback<void()> AssetQue::*outcome) {
    // Registered assets hold their own reference to the module, so they do not depend on the
    // loader keeping it.
    loader->unload();
    (queue.front().*outcome).notifyOnce();
    // The finished request stays in front while its callback runs. If the callback asks for
    // another movie, the queue then holds at least two and loadAssetMovie only appends. Removing
    // the entry earlier would let both that call and the code below start a load.
    queue.pop_front();
    if (!queue.empty())
        startLoad();
}

void AssetLibrary::registerAssets(const Ref<Module>& module) {
    if (!module || module->assets().empty())
        return trace(queue.front().filePath + " is no valid asset movie.");
    for (const ModuleAsset& entry : module->assets()) {
        names.push_back(entry.name);
        assets[entry.name] = {module, entry};
    }
    // A second pass, because a mark may stand before its font in the module, and the lookup needs
    // all names in place.
    for (const ModuleAsset& entry : module->assets()) {
        if (entry.name.ends_with(fontMark))
            registerEmbeddedFont(markedFont(entry.name));
    }
}

void AssetLibrary::registerEmbeddedFont(const std::string& name) const {
    try {
        // The search covers the whole library, so a font from an earlier movie also satisfies the
        // mark.
        const auto font = assets.find(name);
        // Thrown to the handler below, so that a missing font is reported like an unreadable one
        // and the load still finishes.
        if (font == assets.end())
            throw FileError(queue.front().filePath, "it lacks the font " + name);
        registerFont(font->second.module->bytes(font->second.entry.file), name);
    } catch (const FileError& error) {
        reportProblem(error.what());
    }
}

Ref<Object> AssetLibrary::getInstance(const std::string& name) {
    const auto& known = statics<AssetLibrary>().assets;
    const auto asset = known.find(name);
    try {
        return asset == known.end() ? nullptr : instantiate(*asset->second.module, asset->second.entry);
    } catch (const FileError& error) {
        reportProblem(error.what());
        return nullptr;
    }
}

Ref<Picture> AssetLibrary::getBitmapData(const std::string& name) {
    // The cast also gives null when the name belongs to an asset of another kind.
    return std::dynamic_pointer_cast<Picture>(getInstance(name));
}

const std::vector<std::string>& AssetLibrary::getAssetList() {
    return statics<AssetLibrary>().names;
}

} // namespace qfgamewrapper
