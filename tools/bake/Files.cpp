/*
 * Reads, writes and hashes whole files, with their contents held as byte strings.
 */
#include "bake/Files.h"

#include <glib.h>

#include <fstream>

namespace bake {

Bytes readFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !is_regular_file(file))
        throw std::runtime_error("cannot read " + file.string());
    Bytes bytes(file_size(file), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void writeFile(const Path& file, const Bytes& bytes) {
    if (is_regular_file(file) && file_size(file) == bytes.size() && readFile(file) == bytes)
        return;
    // A bare file name has an empty parent path, so it is made absolute first to give a real
    // folder.
    create_directories(absolute(file).parent_path());
    constexpr int readableByAll = 0644;
    // The consistent mode writes a temporary file and renames it over the target, so readers see
    // the old bytes or the new ones.
    if (!g_file_set_contents_full(file.c_str(), bytes.data(), std::ssize(bytes),
                                  G_FILE_SET_CONTENTS_CONSISTENT, readableByAll, nullptr))
        throw std::runtime_error("cannot write " + file.string());
}

std::string digest(const Bytes& bytes) {
    const std::unique_ptr<char, decltype(&g_free)> text(
        g_compute_checksum_for_string(G_CHECKSUM_SHA256, bytes.data(), std::ssize(bytes)), g_free);
    return text.get();
}

} // namespace bake
