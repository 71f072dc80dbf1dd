/*
 * Compresses a picture to JPEG into a byte vector with libjpeg. writeJpeg checks the size limit
 * and prepares a scratch row and a heap-allocated destination; encodeGuarded installs the error
 * handler and destination callbacks, then encode feeds rows one at a time. libjpeg errors, and
 * failed allocations while appending output, longjmp back to encodeGuarded, which destroys the
 * compressor and returns false with whatever was appended left in the vector. Paletted rows are
 * expanded to BGR or grey through the scratch row.
 */
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <new>

#include <jpeglib.h>

#include "platform/zelbrix/formats/jpeg_format.h"
#include "platform/zelbrix/formats/picture_rows.h"

namespace zelbrix {
namespace {

struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void failEncode(j_common_ptr info)
{
    // err points at manager, the first member of ErrorJump, so the cast reaches the jump buffer.
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// Warnings are dropped; only error_exit stops encoding.
void ignoreMessage(j_common_ptr, int) {}

// Compressed bytes go through a fixed block into the caller's vector.
struct VectorDestination {
    jpeg_destination_mgr manager;
    std::vector<std::uint8_t>* out;
    JOCTET block[65536];
};

bool append(VectorDestination& d, std::size_t count)
{
    try {
        // A failed allocation becomes false rather than an exception, and the callers turn it into
        // a longjmp out of libjpeg.
        d.out->insert(d.out->end(), d.block, d.block + count);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // The block is handed back empty after each append.
    d.manager.next_output_byte = d.block;
    d.manager.free_in_buffer = sizeof d.block;
    return true;
}

void startDestination(j_compress_ptr info)
{
    auto& d = *reinterpret_cast<VectorDestination*>(info->dest);
    d.manager.next_output_byte = d.block;
    d.manager.free_in_buffer = sizeof d.block;
}

boolean flushBlock(j_compress_ptr info)
{
    auto& d = *reinterpret_cast<VectorDestination*>(info->dest);
    // libjpeg calls this only when the block is full, so all of it is appended.
    if (!append(d, sizeof d.block))
        failEncode(reinterpret_cast<j_common_ptr>(info));
    return TRUE;
}

void finishDestination(j_compress_ptr info)
{
    auto& d = *reinterpret_cast<VectorDestination*>(info->dest);
    // At the end only the used part, block size minus free_in_buffer, is appended.
    if (!append(d, sizeof d.block - d.manager.free_in_buffer))
        failEncode(reinterpret_cast<j_common_ptr>(info));
}

// One row of a paletted picture as the colours it shows (or as grey levels).
void expandRow(const PictureView& view, const std::uint8_t* row, std::uint8_t* out, bool grey)
{
    for (int x = 0; x < view.width; ++x) {
        const gdi::RGBQUAD& c = view.colours[indexAt(row, x, view.bitCount)];
        if (grey) {
            // In a grey palette the three channels are equal, so red alone is the level.
            out[x] = c.rgbRed;
        } else {
            out[3 * x] = c.rgbBlue;
            out[3 * x + 1] = c.rgbGreen;
            out[3 * x + 2] = c.rgbRed;
        }
    }
}

// Nothing here has a destructor: a longjmp out of libjpeg skips only plain frames.
void encode(jpeg_compress_struct& info, const PictureView& view, std::uint8_t* scratch, const Progress& report)
{
    // A 24-bit picture is always written in colour.
    const bool grey = view.bitCount != 24 && view.paletteIsGrey();
    info.image_width = JDIMENSION(view.width);
    info.image_height = JDIMENSION(view.height);
    info.input_components = grey ? 1 : 3;
    // Set before jpeg_set_defaults, which chooses its defaults from the input colour space.
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_EXT_BGR;
    jpeg_set_defaults(&info);
    // TRUE keeps the quantisation tables baseline-compatible.
    jpeg_set_quality(&info, kJpegQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    RowProgress progress(report, view.height);
    for (int y = 0; y < view.height; ++y) {
        progress.row(y);
        // libjpeg takes non-const rows; they are only read.
        JSAMPROW row = const_cast<JSAMPROW>(view.row(y));
        if (view.bitCount != 24) {
            expandRow(view, view.row(y), scratch, grey);
            row = scratch;
        }
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    progress.finish();
}

bool encodeGuarded(const PictureView& view, std::vector<std::uint8_t>& file, std::uint8_t* scratch,
                   const Progress& report, VectorDestination& destination)
{
    jpeg_compress_struct info{};
    ErrorJump error{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = failEncode;
    error.manager.emit_message = ignoreMessage;
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }
    jpeg_create_compress(&info);
    // The callbacks must be set before encode calls jpeg_start_compress, which calls
    // init_destination.
    destination.manager.init_destination = startDestination;
    destination.manager.empty_output_buffer = flushBlock;
    destination.manager.term_destination = finishDestination;
    destination.out = &file;
    info.dest = &destination.manager;
    encode(info, view, scratch, report);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

bool writeJpeg(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& progress)
{
    const auto view = viewPicture(picture);
    if (!view || view->width > JPEG_MAX_DIMENSION || view->height > JPEG_MAX_DIMENSION)
        return false;
    // Three bytes per pixel fit both the BGR and the one-byte grey expansion; 24-bit rows go to
    // libjpeg directly.
    std::vector<std::uint8_t> scratch(view->bitCount == 24 ? 0 : std::size_t(view->width) * 3);
    // The 64 KiB output block is held on the heap.
    auto destination = std::make_unique<VectorDestination>();
    file.clear();
    return encodeGuarded(*view, file, scratch.data(), progress, *destination);
}

} // namespace zelbrix
