/*
 * Writes the given files into a folder, then deletes the regular files there that are not among
 * them; emptied folders stay.
 */
#include "bake/output/AppFolder.h"

namespace bake {

void writeAppFolder(const Path& folder, const Entries& files) {
    create_directories(folder);
    for (const auto& [name, bytes] : files)
        writeFile(folder / name, bytes.get());

    // Collected first, so that nothing is deleted under the running directory walk.
    std::vector<Path> leftOver;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !files.contains(entry.path().lexically_relative(folder)))
            leftOver.push_back(entry.path());
    }
    for (const Path& file : leftOver)
        remove(file);
}

} // namespace bake
