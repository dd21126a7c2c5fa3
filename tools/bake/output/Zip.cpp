/*
 * Packs entries into a zip archive in memory with libzip, uncompressed and with one fixed date.
 */
#include "bake/output/Zip.h"

#include "bake/Owned.h"

#include <zip.h>

namespace bake {

namespace {

/// 1 January 1980, the first day that the format can hold.
constexpr zip_uint16_t fixedDate = 1 << 5 | 1;

void add(zip_t* archive, const std::string& name, const Bytes& bytes) {
    // The last 0 leaves the bytes with the caller. libzip reads them when the archive closes, so
    // they must live until then; the shared futures in the entries hold them.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    // Adding takes over the source when it succeeds, so it is freed here just on failure.
    if (index < 0) {
        zip_source_free(source);
        throw std::runtime_error("cannot pack " + name + ": " + zip_strerror(archive));
    }
    zip_set_file_compression(archive, index, ZIP_CM_STORE, 0);
    zip_file_set_dostime(archive, index, 0, fixedDate, 0);
}

Bytes contentOf(zip_source_t* buffer) {
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    Bytes bytes(zip_source_tell(buffer), '\0');
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    return bytes;
}

} // namespace

Bytes zip(const Entries& entries) {
    const Owned<zip_source_t, zip_source_free> buffer(zip_source_buffer_create(nullptr, 0, 0, nullptr));
    Owned<zip_t, zip_discard> archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr));
    // The archive gives up its share of the buffer when it closes.
    zip_source_keep(buffer.get());
    for (const auto& [name, bytes] : entries)
        add(archive.get(), name, bytes.get());
    if (zip_close(archive.get()) != 0)
        throw std::runtime_error(zip_strerror(archive.get()));
    // A successful zip_close has freed the archive, so the handle must let go of it. After a
    // failure the archive is still open, and zip_discard cleans it up.
    std::ignore = archive.release();
    return contentOf(buffer.get());
}

} // namespace bake
