#include "qfgamewrapper/FileStorage.h"

#include "platform/base/Error.h"
#include "platform/modules/Module.h"
#include "platform/net/Url.h"
#include "platform/storage/Files.h"
#include "platform/storage/Storage.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

std::optional<std::string> storedPathOf(const std::string& name) {
    const std::string flattened = replaceFirst(replaceFirst(name, "/", "_"), "\\", "_");
    if (!staysInsideFolder(flattened))
        return std::nullopt;
    return joinPath(FileStorage::getStorageDirectory(), flattened);
}

} // namespace

std::string FileStorage::getStorageDirectory() {
    return Storage::current().filesDirectory();
}

std::string FileStorage::getFilePath(const std::string& name) {
    const auto path = storedPathOf(name);
    return path && fileExists(*path) ? fileUrl(*path) : name;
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
