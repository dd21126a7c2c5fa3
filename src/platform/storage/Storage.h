#pragma once

#include "platform/storage/FolderLock.h"
#include "platform/storage/Store.h"

#include <map>

namespace platform {

/// The app's folders and its named stores. There is one at a time.
class Storage {
public:
    /// Takes the storage folder for this process, and removes what copies that were killed while they wrote
    /// have left in it. Throws an `Error` that names the folder when another copy of the app has it.
    Storage(const std::string& appFolder, const std::string& storageFolder);
    ~Storage();

    static Storage& current();

    // Absolute paths. The writable folders appear with the first file written into them.

    /// The packaged files; read-only.
    const std::string& appDirectory() const { return app; }
    /// The application storage directory, which downloads may write to.
    std::string filesDirectory() const;
    std::string documentsDirectory() const;

    /// Any text is a safe name, and the same name always gives the same store.
    Store& store(const std::string& name);

private:
    std::string storesDirectory() const;

    std::string app;
    std::string root;
    FolderLock lock;
    std::map<std::string, Store> stores;
};

} // namespace platform
