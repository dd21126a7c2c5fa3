/*
 * Makes a uniquely named folder under the system's temporary directory, which mkdtemp writes back
 * into folder, and removes it on destruction without throwing.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>

namespace support {

TemporaryFolder::TemporaryFolder() : folder(std::filesystem::temp_directory_path() / "wyrmhollow-XXXXXX") {
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make " + folder);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace support
