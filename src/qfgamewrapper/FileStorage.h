#pragma once

#include <string>
#include <string_view>

namespace qfgamewrapper {

/// Lets a file that was downloaded after installation stand in for the packaged one of its name. In the
/// storage directory a name has its first slash and its first backslash turned into "_".
class FileStorage {
public:
    static std::string getStorageDirectory();

    /// The file URL of the stored copy; without one `name` itself, which loaders look for in the app's
    /// folder. A stored copy that cannot be used (a module or a picture damaged anywhere, or a file that
    /// cannot be read) is named on standard error and set aside, and `name` is given.
    static std::string getFilePath(const std::string& name);
    /// The same for a module that is named without its extension.
    static std::string getModulePath(const std::string& moduleName);

    /// Throws a `FileError` when the name would lead out of the storage directory, or the write fails.
    static void storeFile(const std::string& name, std::string_view bytes);
};

} // namespace qfgamewrapper
