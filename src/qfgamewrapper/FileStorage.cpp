#include "qfgamewrapper/FileStorage.h"

#include "platform/base/Error.h"
#include "platform/base/Log.h"
#include "platform/events/CodeDomain.h"
#include "platform/modules/ModuleLoader.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"
#include "platform/storage/Storage.h"

#include <set>

namespace qfgamewrapper {

using namespace platform;

namespace {

/// Stored copies that could be neither used nor set aside, so that each is named only once.
struct RefusedCopies {
    std::set<std::string> paths;
};

std::optional<std::string> storedPathOf(const std::string& name) {
    const std::string flattened = replaceFirst(replaceFirst(name, "/", "_"), "\\", "_");
    if (!staysInsideFolder(flattened))
        return std::nullopt;
    return joinPath(FileStorage::getStorageDirectory(), flattened);
}

/// Reads the copy through: a module or a picture as its loader would, anything else as a file.
void checkUsable(const std::string& path, const std::string& name) {
    Bytes bytes = readFile(path);
    if (const AssetKind kind = assetKindOf(name); kind == AssetKind::Clip || kind == AssetKind::Picture)
        ModuleLoader::check(std::move(bytes), path);
}

/// A damaged update would otherwise keep the player from what it replaces, on every start. It is set aside
/// as a damaged store is, and the packaged file serves.
bool isUsable(const std::string& path, const std::string& name) {
    if (statics<RefusedCopies>().paths.contains(path))
        return false;
    try {
        checkUsable(path, name);
        return true;
    } catch (const Error& error) {
        const std::optional<std::string> aside = setAside(path);
        if (!aside)
            statics<RefusedCopies>().paths.insert(path);
        reportProblem(std::string(error.what()) +
                      (aside ? "; it is kept as " + *aside : "; it is left as it is") +
                      ", and the packaged file is used");
        return false;
    }
}

} // namespace

std::string FileStorage::getStorageDirectory() {
    return Storage::current().filesDirectory();
}

std::string FileStorage::getFilePath(const std::string& name) {
    const auto path = storedPathOf(name);
    return path && fileExists(*path) && isUsable(*path, name) ? fileUrl(*path) : name;
}

std::string FileStorage::getModulePath(const std::string& moduleName) {
    return getFilePath(moduleName + std::string(moduleExtension));
}

void FileStorage::storeFile(const std::string& name, std::string_view bytes) {
    const auto path = storedPathOf(name);
    if (!path)
        throw FileError(name, "the name leads out of the storage directory");
    writeFile(*path, bytes);
}

} // namespace qfgamewrapper
