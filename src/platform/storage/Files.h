#pragma once

#include "platform/base/Strings.h"

#include <optional>

// Operations that can fail throw a `FileError`, which names the file and the reason.
namespace platform {

inline constexpr std::size_t maxFileBytes = 128 << 20;

Bytes readFile(const std::string& path, std::size_t maxBytes = maxFileBytes);

/// Replaces the file in one step, making its folders first. Whatever happens, even a power cut, the file
/// afterwards is the old one or the new one, whole.
void writeFile(const std::string& path, std::string_view bytes);

/// Whether there is a regular file.
bool fileExists(const std::string& path);
/// A file that is not there is no error.
void removeFile(const std::string& path);

/// Renames a file that cannot be used to its name with ".damaged" (then ".damaged2" and so on) added, so that
/// it is kept and never overwritten. Gives the new name, or nothing when it could not be renamed.
std::optional<std::string> setAside(const std::string& path);

/// Removes, from `folder` and the folders below it, the unfinished files of `writeFile` that were left by
/// processes that no longer run, such as a copy of the app killed during a write.
void removeAbandonedWrites(const std::string& folder);

/// `name` below `folder`; an absolute `name` stays as it is.
std::string joinPath(std::string_view folder, std::string_view name);

/// Whether `path`, put below a folder, names something inside it: it is not empty or absolute, and holds no
/// ".." segment and no NUL.
bool staysInsideFolder(std::string_view path);

/// A plain file name for any text, and a different one for each.
std::string safeFileName(std::string_view text);

} // namespace platform
