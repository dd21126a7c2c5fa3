/*
 * Reads and writes JPEG files with libjpeg, straight from and to rows of 32-bit pixels. `Reader`
 * and `Writer` are the library's own structs, each with an `ErrorTrap` as its error handler.
 * Library calls that can fail go through `run`, where a failure jumps back and is thrown as an
 * `Error`; the destructors then release what the library holds.
 */
#include "platform/base/Error.h"
#include "platform/graphics/Codecs.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jerror.h>
#include <jpeglib.h>

namespace platform {
namespace {

/// The library leaves a failing call by a long jump; this turns that into an exception.
class ErrorTrap : public jpeg_error_mgr {
public:
    // jpeg_std_error fills in all the handlers, so the two replacements have to come after it.
    // Warnings other than the early end of the file are dropped.
    ErrorTrap() {
        jpeg_std_error(this);
        error_exit = leave;
        emit_message = [](j_common_ptr codec, int) {
            // Left alone, the library would paint the missing part of a cut-off file grey.
            if (codec->err->msg_code == JWRN_JPEG_EOF)
                leave(codec);
        };
    }

    /// Each scan of a progressive file is a pass over the whole picture, and can be had for a few bytes.
    static void limitScans(j_common_ptr codec) {
        constexpr int maxScans = 100;
        // The library calls this while it works, so scan 101 stops the decoding midway instead of
        // after the whole file.
        if (reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > maxScans) {
            codec->err->msg_code = JERR_BAD_PROG_SCRIPT;
            codec->err->msg_parm.i[0] = maxScans;
            leave(codec);
        }
    }

    /// `calls` must hold no object with a destructor.
    template <class Calls>
    void run(Calls calls) {
        // setjmp returns 0 at first and 1 after the jump from `leave`. The jump is valid only
        // while this call of `run` is active, so each group of library calls needs its own `run`.
        if (setjmp(escape))
            throw Error(std::string("damaged JPEG: ") + reason);
        calls();
    }

private:
    [[noreturn]] static void leave(j_common_ptr codec) {
        auto* trap = static_cast<ErrorTrap*>(codec->err);
        trap->format_message(codec, trap->reason);
        std::longjmp(trap->escape, 1);
    }

    std::jmp_buf escape;
    char reason[JMSG_LENGTH_MAX] = "";
};

// The struct starts zeroed so that it can be destroyed even if creating the codec fails, and `err`
// is set first because creating it can already report an error.
struct Reader : jpeg_decompress_struct {
    Reader() : jpeg_decompress_struct{} { err = &trap; }
    ~Reader() { jpeg_destroy_decompress(this); }

    void open(std::string_view file) {
        trap.run([&] {
            jpeg_create_decompress(this);
            // The library reads from the file's own bytes without copying them, so they must
            // outlive the reader.
            jpeg_mem_src(this, reinterpret_cast<const unsigned char*>(file.data()), file.size());
            jpeg_read_header(this, TRUE);
        });
    }

    ErrorTrap trap;
};

struct Writer : jpeg_compress_struct {
    Writer() : jpeg_compress_struct{} { err = &trap; }
    ~Writer() {
        jpeg_destroy_compress(this);
        // jpeg_mem_dest allocates the output with malloc, so it is given back with free.
        std::free(output);
    }

    ErrorTrap trap;
    unsigned char* output = nullptr;
    unsigned long length = 0;
};

JSAMPROW rowOf(const std::uint32_t* pixels, std::size_t row, std::size_t width) {
    return reinterpret_cast<JSAMPROW>(const_cast<std::uint32_t*>(pixels + row * width));
}

PixelSize measure(std::string_view file) {
    Reader reader;
    reader.open(file);
    return {reader.image_width, reader.image_height};
}

void decode(std::string_view file, std::span<std::uint32_t> pixels) {
    Reader reader;
    reader.open(file);
    // Attached after `open`, because jpeg_create_decompress clears the struct except for its error
    // handler.
    jpeg_progress_mgr progress{ErrorTrap::limitScans};
    reader.progress = &progress;
    // jpeg_read_header chooses a default here, so this has to follow it. In memory, B, G, R, A is
    // 0xAARRGGBB on a little-endian machine.
    reader.out_color_space = JCS_EXT_BGRA;
    reader.trap.run([&] {
        jpeg_start_decompress(&reader);
        // jpeg_read_scanlines advances `output_scanline`, which ends the loop.
        while (reader.output_scanline < reader.output_height) {
            JSAMPROW row = rowOf(pixels.data(), reader.output_scanline, reader.output_width);
            jpeg_read_scanlines(&reader, &row, 1);
        }
    });
}

} // namespace

const Decoder jpegDecoder{"\xFF\xD8\xFF", measure, decode};

Bytes writeJpeg(std::span<const std::uint32_t> pixels, PixelSize size, int quality) {
    Writer writer;
    writer.trap.run([&] {
        jpeg_create_compress(&writer);
        jpeg_mem_dest(&writer, &writer.output, &writer.length);
        writer.image_width = size.width;
        writer.image_height = size.height;
        writer.input_components = 4;
        // The fourth byte is ignored, so opacity is lost. The colour space must be set before
        // jpeg_set_defaults, which derives the file's own from it.
        writer.in_color_space = JCS_EXT_BGRX;
        jpeg_set_defaults(&writer);
        jpeg_set_quality(&writer, std::clamp(quality, 1, 100), TRUE);
        jpeg_start_compress(&writer, TRUE);
        while (writer.next_scanline < writer.image_height) {
            JSAMPROW row = rowOf(pixels.data(), writer.next_scanline, size.width);
            jpeg_write_scanlines(&writer, &row, 1);
        }
        jpeg_finish_compress(&writer);
    });
    return {reinterpret_cast<const char*>(writer.output), writer.length};
}

} // namespace platform
