/*
 * Reads and replaces whole files through descriptors, and turns failures into errors that name the
 * file. A write goes to a temporary file beside the target, is flushed to disk and then renamed
 * over it. The temporary name carries the process number, which lets a later run find and delete
 * what a dead process left. The last functions build and check paths and names without touching
 * the disk.
 */
#include "platform/storage/Files.h"

#include "platform/base/Digest.h"
#include "platform/base/Error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {

/// An open file whose failures are reported under `name`.
class File {
public:
    // `name` is kept as a view, so its text must outlive the object. If a check fails here, the
    // destructor does not run, and there is no descriptor to close.
    File(const std::string& path, int flags, std::string_view name) : name(name) {
        // The system call stops at the first NUL and would open a file with a shorter name.
        check(path.find('\0') == path.npos, "the name holds a NUL");
        descriptor = open(path.c_str(), flags | O_CLOEXEC, 0600);
        check(descriptor >= 0);
    }
    ~File() { close(descriptor); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    // Without a reason, the message comes from errno, so the check must directly follow the call
    // that failed.
    void check(bool succeeded, const char* reason = nullptr) const {
        if (!succeeded)
            throw FileError(name, reason ? reason : std::strerror(errno));
    }

    Bytes read(std::size_t maxBytes) const {
        // Asked of the open descriptor and not of the path, so the answers are about the very file
        // that is read.
        struct stat status {};
        check(fstat(descriptor, &status) == 0);
        check(S_ISREG(status.st_mode), "not a regular file");
        check(static_cast<std::size_t>(status.st_size) <= maxBytes, "the file is too large");

        Bytes bytes(status.st_size, '\0');
        // A read may give fewer bytes than asked for. Bytes added after the size was taken are
        // left out.
        for (std::size_t done = 0; done < bytes.size();) {
            const ssize_t count = ::read(descriptor, bytes.data() + done, bytes.size() - done);
            check(count >= 0);
            check(count > 0, "the file shrank while it was read");
            done += count;
        }
        return bytes;
    }

    void write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
            // A count of 0 is a failure too, as the loop would otherwise make no progress.
            check(count > 0);
            bytes.remove_prefix(count);
        }
    }

    // Gives its result instead of throwing, since `writeFile` treats a failure for the file and
    // for the folder differently.
    bool sync() const { return fsync(descriptor) == 0; }

private:
    std::string_view name;
    int descriptor = -1;
};

constexpr std::string_view unfinishedEnding = ".part";

/// The process's number keeps two processes out of each other's way, and tells whose a leftover is.
std::string unfinishedPathOf(const std::string& path) {
    // Process 42 writes "save.json" as "save.json.42.part". It lies in the same folder, because a
    // rename cannot cross file systems.
    return path + '.' + std::to_string(getpid()) + std::string(unfinishedEnding);
}

/// The process that was writing, for a name that `unfinishedPathOf` made.
std::optional<pid_t> writerOf(std::string_view name) {
    if (!name.ends_with(unfinishedEnding))
        return std::nullopt;
    name.remove_suffix(unfinishedEnding.size());
    // The last dot is the one before the number; the file's own name may hold others.
    const std::size_t dot = name.rfind('.');
    if (dot == name.npos)
        return std::nullopt;
    const std::string_view digits = name.substr(dot + 1);
    pid_t process = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), process);
    // The whole text must be a number, and a positive one: to `kill`, 0 and negative numbers mean
    // groups of processes.
    if (failure != std::errc() || end != digits.data() + digits.size() || process <= 0)
        return std::nullopt;
    return process;
}

bool isRunning(pid_t process) {
    // Signal 0 only asks whether the process exists. EPERM means that it does, but belongs to
    // another user.
    return kill(process, 0) == 0 || errno == EPERM;
}

} // namespace

Bytes readFile(const std::string& path, std::size_t maxBytes) {
    // Without O_NONBLOCK, opening a pipe would wait for ever.
    return File(path, O_RDONLY | O_NONBLOCK, path).read(maxBytes);
}

void writeFile(const std::string& path, std::string_view bytes) {
    // Made absolute first, because a bare name such as "a.txt" has no parent folder of its own.
    const std::string folder = std::filesystem::absolute(path).parent_path();
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure)
        throw FileError(path, failure.message());

    const std::string temporary = unfinishedPathOf(path);
    // Errors name the real target, not the temporary file. O_TRUNC empties a leftover of an
    // earlier process that had the same number.
    const File file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW, path);
    try {
        file.write(bytes);
        // The contents must reach the disk before the rename; otherwise a power cut could leave
        // the new name on an incomplete file.
        file.check(file.sync() && std::rename(temporary.c_str(), path.c_str()) == 0);
    } catch (const FileError&) {
        unlink(temporary.c_str());
        throw;
    }
    // Flushing the folder makes the rename itself last. The result of the flush is not used, as
    // the new file is already in place.
    File(folder, O_RDONLY | O_DIRECTORY, path).sync();
}

bool fileExists(const std::string& path) {
    std::error_code ignored;
    return path.find('\0') == path.npos && std::filesystem::is_regular_file(path, ignored);
}

void removeFile(const std::string& path) {
    if (fileExists(path) && unlink(path.c_str()) != 0)
        throw FileError(path, std::strerror(errno));
}

std::optional<std::string> setAside(const std::string& path) {
    std::string aside = path + ".damaged";
    // A rename replaces an existing file, so a free name is looked for first.
    for (int number = 2; fileExists(aside); ++number)
        aside = path + ".damaged" + std::to_string(number);
    if (std::rename(path.c_str(), aside.c_str()) != 0)
        return std::nullopt;
    return aside;
}

void removeAbandonedWrites(const std::string& folder) {
    namespace fs = std::filesystem;
    // A folder that does not exist sets `failure` at once, and the loop ends without doing
    // anything.
    std::error_code failure;
    std::error_code ignored;
    for (fs::recursive_directory_iterator entry(folder, fs::directory_options::skip_permission_denied,
                                                failure);
         !failure && entry != fs::recursive_directory_iterator(); entry.increment(failure)) {
        const std::optional<pid_t> writer = writerOf(entry->path().filename().native());
        // This process counts as running, so its own unfinished files are kept.
        if (writer && !isRunning(*writer) && entry->is_regular_file(ignored))
            unlink(entry->path().c_str());
    }
}

std::string joinPath(std::string_view folder, std::string_view name) {
    if (name.starts_with('/') || folder.empty())
        return std::string(name);
    return std::string(folder) + (folder.ends_with('/') ? "" : "/") + std::string(name);
}

bool staysInsideFolder(std::string_view path) {
    // Whole segments are compared, so "a..b" passes and "a/../b" does not.
    return !path.empty() && !path.starts_with('/') && path.find('\0') == path.npos &&
           std::ranges::count(split(path, "/"), "..") == 0;
}

std::string safeFileName(std::string_view text) {
    constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_.";
    constexpr std::size_t longest = 150;
    std::string name;
    for (char c : text) {
        // A leading dot is escaped, which rules out "." and ".." as results. "%" is escaped as
        // well, so "a b" becomes "a%20b" and no other text can give that.
        const bool keep = plain.find(c) != plain.npos && !(c == '.' && name.empty());
        name += keep ? std::string(1, c) : '%' + toHex({&c, 1});
    }
    // "#" is not among the plain characters, so a hashed name cannot equal an escaped one. The
    // limit applies after escaping: 60 spaces make 180 characters and are hashed.
    return name.empty() || name.size() > longest ? '#' + sha256Hex(text) : name;
}

} // namespace platform
