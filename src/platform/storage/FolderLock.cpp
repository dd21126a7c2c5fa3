#include "platform/storage/FolderLock.h"

#include "platform/base/Error.h"
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

namespace platform {
namespace {

constexpr auto lockFileName = "lock";

/// The whole file, for writing.
struct flock wholeFile() {
    struct flock range {};
    range.l_type = F_WRLCK;
    range.l_whence = SEEK_SET;
    return range;
}

/// The process that holds the lock, where the system tells.
std::string holderOf(int descriptor) {
    struct flock range = wholeFile();
    if (fcntl(descriptor, F_GETLK, &range) != 0 || range.l_type == F_UNLCK || range.l_pid <= 0)
        return {};
    return " (process " + std::to_string(range.l_pid) + ")";
}

} // namespace

FolderLock::FolderLock(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // The lock belongs to the process, and goes with any descriptor of the file that it closes: nothing
    // else opens this file. A link in its place would have us create or lock a file outside the folder.
    const int file =
        open(joinPath(folder, lockFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0)
        return;
    struct flock range = wholeFile();
    if (fcntl(file, F_SETLK, &range) == 0) {
        descriptor = file;
        return;
    }
    const int failure = errno;
    const std::string holder = holderOf(file);
    close(file);
    if (failure == EAGAIN || failure == EACCES)
        throw FileError(folder, "another copy of the app is running on this storage folder" + holder +
                                    "; this one ends without touching the saves");
}

FolderLock::~FolderLock() {
    if (held())
        close(descriptor);
}

} // namespace platform
