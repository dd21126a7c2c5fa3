/*
 * Ties the storage folder to this process and hands out its subfolders and stores. The constructor
 * locks the folder before it cleans up, and registers the object as the current one until it is
 * destroyed.
 */
#include "platform/storage/Storage.h"

#include "platform/base/Ambient.h"
#include "platform/storage/Files.h"

#include <filesystem>

namespace platform {
namespace {

constinit Ambient<Storage> ambient("storage");

} // namespace

Storage::Storage(const std::string& appFolder, const std::string& storageFolder)
    : app(std::filesystem::absolute(appFolder)), root(std::filesystem::absolute(storageFolder)), lock(root) {
    ambient.enter(*this);
    // Without the lock, another process may be using the folder, so nothing is removed.
    if (lock.held()) {
        for (const std::string& folder : {filesDirectory(), storesDirectory(), documentsDirectory()})
            removeAbandonedWrites(folder);
    }
}

Storage::~Storage() {
    ambient.leave();
}

Storage& Storage::current() {
    return ambient.get();
}

std::string Storage::filesDirectory() const {
    return joinPath(root, "files");
}

std::string Storage::documentsDirectory() const {
    return joinPath(root, "documents");
}

std::string Storage::storesDirectory() const {
    return joinPath(root, "stores");
}

Store& Storage::store(const std::string& name) {
    // A store is built, and its file read, only on the first request for a name. References stay
    // valid as the map grows.
    return stores.try_emplace(name, joinPath(storesDirectory(), safeFileName(name) + ".json")).first->second;
}

} // namespace platform
