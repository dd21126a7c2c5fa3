/*
 * Reads a zip archive through libzip, straight from the bytes that the object holds, which must
 * therefore stay in place and unchanged for as long as the handle is open.
 */
#include "platform/modules/Archive.h"

#include "platform/base/Error.h"
#include "platform/base/NativeHandle.h"

#include <zip.h>

namespace platform {

bool Archive::isArchive(std::string_view bytes) {
    // Two letters decide, so a damaged archive can pass here and fail in the constructor.
    return bytes.starts_with("PK");
}

Archive::Archive(Bytes bytes, std::string name) : content(std::move(bytes)), fileName(std::move(name)) {
    if (!isArchive(content))
        throw FileError(fileName, "not a module file");
    // The 0 leaves the buffer's ownership with `content`; libzip neither copies nor frees it.
    zip_source_t* source = zip_source_buffer_create(content.data(), content.size(), 0, nullptr);
    handle = source ? zip_open_from_source(source, ZIP_RDONLY, nullptr) : nullptr;
    if (!handle) {
        // A failed open leaves the source with the caller, and the destructor doesn't run after a
        // throwing constructor.
        zip_source_free(source);
        throw FileError(fileName, "the archive is damaged or cut off");
    }
}

Archive::~Archive() {
    // Closes without writing anything back.
    zip_discard(handle);
}

std::vector<std::string> Archive::entries() const {
    std::vector<std::string> names;
    for (zip_int64_t index = 0; index < zip_get_num_entries(handle, 0); ++index) {
        if (const char* entry = zip_get_name(handle, index, 0))
            names.emplace_back(entry);
    }
    return names;
}

bool Archive::has(const std::string& entry) const {
    return zip_name_locate(handle, entry.c_str(), 0) >= 0;
}

Bytes Archive::read(const std::string& entry) const {
    zip_stat_t status;
    if (zip_stat(handle, entry.c_str(), 0, &status) != 0)
        throw FileError(fileName, "it has no entry \"" + entry + '"');
    // Tested before the buffer is allocated, since the size is the archive's own claim.
    if (status.size > maxEntryBytes)
        throw FileError(fileName, "its entry \"" + entry + "\" is too large");

    // Asking for one byte more reaches the end, where the checksum is tested.
    const NativeHandle<zip_file_t, zip_fclose> file(zip_fopen_index(handle, status.index, 0));
    Bytes bytes(status.size, '\0');
    char beyond = 0;
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0)
        throw FileError(fileName, "its entry \"" + entry + "\" is damaged");
    return bytes;
}

} // namespace platform
