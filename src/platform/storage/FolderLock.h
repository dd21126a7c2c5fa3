#pragma once

#include <string>

namespace platform {

/// Keeps a folder to one copy of the app at a time, for as long as it lives, so that no copy writes its
/// stores back over what another has saved since. It holds the system's advisory lock on a file in the
/// folder, which ends with the process, also when the process is killed, and which a forked copy of the
/// process does not share.
class FolderLock {
public:
    /// Throws an `Error` that names the folder when another process holds it. A folder that cannot be made
    /// or written is left unlocked, as nothing can be saved in it anyway.
    explicit FolderLock(const std::string& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Whether this process owns the folder.
    bool held() const { return descriptor >= 0; }

private:
    int descriptor = -1;
};

} // namespace platform
