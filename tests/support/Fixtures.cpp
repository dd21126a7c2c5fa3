/*
 * Makes small picture, sound and archive files for tests and returns their bytes. Modules are
 * archives with one fixed entry, so they go through `zipFile`.
 */
#include "support/Fixtures.h"

#include "platform/graphics/Picture.h"
#include "platform/storage/Files.h"
#include "support/TemporaryFolder.h"

#include <zip.h>

namespace support {

using namespace platform;

Bytes pngFile(int width, int height, Argb color) {
    return Picture(width, height, color).encodePng();
}

Bytes soundFile(double lengthMs) {
    constexpr std::uint32_t rate = 8000;
    // At 8000 one-byte samples a second, 250 ms give 2000 samples. A fraction of a sample is cut
    // off.
    const auto samples = static_cast<std::uint32_t>(lengthMs * rate / 1000);
    // Gives the four bytes in the machine's own order, which must be little-endian as in a wave
    // file. Two 16-bit fields share one word, the lower half first: 0x00080001 is a block of 1
    // byte, then 8 bits a sample.
    const auto word = [](std::uint32_t value) {
        return Bytes(reinterpret_cast<const char*>(&value), sizeof value);
    };

    // A wave file of 8-bit mono samples.
    Bytes file = "RIFF" + word(36 + samples) + "WAVEfmt " + word(16) + word(0x00010001) + word(rate) +
                 word(rate) + word(0x00080001) + "data" + word(samples);
    // Ten samples below the middle value 128 and ten above make a square wave of 8000 / 20 = 400
    // Hz.
    for (std::uint32_t index = 0; index < samples; ++index)
        file += static_cast<char>(index / 10 % 2 ? 144 : 112);
    return file;
}

Bytes zipFile(const Fields& entries) {
    const TemporaryFolder folder;
    zip_t* archive = zip_open((folder / "file.zip").c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, content] : entries)
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, content.data(), content.size(), 0),
                     ZIP_FL_OVERWRITE);
    // The archive is written only here. The sources point into `entries` without copying, so the
    // contents must live until now, and the file can be read only afterwards.
    zip_close(archive);
    return readFile(folder / "file.zip");
}

Bytes moduleFile(const std::string& manifest, Fields entries) {
    entries.emplace(entries.begin(), "module.xml", manifest);
    return zipFile(entries);
}

} // namespace support
