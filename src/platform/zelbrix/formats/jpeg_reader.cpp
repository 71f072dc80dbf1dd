#include <cstring>
#include <algorithm>
#include <csetjmp>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include "platform/zelbrix/formats/jpeg_format.h"
#include "platform/zelbrix/formats/picture_rows.h"

namespace zelbrix {
namespace {

// More scans than any real encoder writes; a file with more is an attack on decode time.
constexpr int kMaxScans = 1000;

struct ErrorJump {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

[[noreturn]] void failDecode(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorJump*>(info->err)->jump, 1);
}

// Warnings about the entropy-coded data mean a truncated or damaged file: refuse it rather than
// show a picture with grey bands. Warnings about markers only are let pass.
void onMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return;
    switch (info->err->msg_code) {
    case JWRN_ADOBE_XFORM:
    case JWRN_JFIF_MAJOR:
    case JWRN_BOGUS_ICC:
    case JWRN_EXTRANEOUS_DATA:
        return;
    default:
        failDecode(info);
    }
}

void limitScans(j_common_ptr info)
{
    if (info->is_decompressor && reinterpret_cast<j_decompress_ptr>(info)->input_scan_number > kMaxScans)
        failDecode(info);
}

// CMYK as Adobe's encoders store it (inverted) or plainly, to blue, green, red.
void cmykToBgr(const JSAMPLE* cmyk, std::uint8_t* bgr, JDIMENSION width, bool inverted)
{
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
        const int k = inverted ? cmyk[3] : 255 - cmyk[3];
        for (int c = 0; c < 3; ++c) {
            const int v = inverted ? cmyk[c] : 255 - cmyk[c];
            bgr[2 - c] = std::uint8_t((v * k + 127) / 255);
        }
    }
}

// Every object that must survive a longjmp lives in `info`; nothing here has a destructor.
bool decode(jpeg_decompress_struct& info, std::span<const std::uint8_t> file, DecodeTarget& target)
{
    jpeg_mem_src(&info, file.data(), static_cast<unsigned long>(file.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK)
        return false;

    int bitCount = 24;
    switch (info.jpeg_color_space) {
    case JCS_GRAYSCALE: info.out_color_space = JCS_GRAYSCALE; bitCount = 8; break;
    case JCS_RGB:
    case JCS_YCbCr: info.out_color_space = JCS_EXT_BGR; break;
    case JCS_CMYK:
    case JCS_YCCK: info.out_color_space = JCS_CMYK; break;
    default: return false;
    }
    const auto layout = dibLayout(info.image_width, info.image_height, bitCount);
    if (!layout)
        return false;
    // Refused before allocating when the rest of the file is too short for the first scan: with
    // Huffman codes each block of it takes at least one bit. Arithmetic codes have no such bound.
    if (!info.arith_code) {
        std::uint64_t blocks = 0;
        for (int i = 0; i < info.comps_in_scan; ++i)
            blocks += std::uint64_t(info.cur_comp_info[i]->width_in_blocks) * info.cur_comp_info[i]->height_in_blocks;
        if (blocks > std::uint64_t(info.src->bytes_in_buffer) * 8)
            return false;
    }
    info.mem->max_memory_to_use = 2 * kMaxImageBytes;

    gdi::RGBQUAD grey[256];
    greyPalette(grey, 256);
    if (!target.create(int(info.image_width), int(info.image_height), bitCount,
                       bitCount == 8 ? grey : nullptr, bitCount == 8 ? 256 : 0))
        return false;

    RowProgress progress(target, int(info.image_height));
    progress.row(0);
    jpeg_start_decompress(&info);
    const bool cmyk = info.out_color_space == JCS_CMYK;
    JSAMPARRAY cmykRows = cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                                             info.output_width * 4, 1)
                               : nullptr;
    constexpr int kBatch = 16;
    JSAMPROW rows[kBatch];
    while (info.output_scanline < info.output_height) {
        const JDIMENSION first = info.output_scanline;
        if (cmyk) {
            jpeg_read_scanlines(&info, cmykRows, 1);
            cmykToBgr(cmykRows[0], target.row(int(first)), info.output_width, info.saw_Adobe_marker);
        } else {
            const JDIMENSION count = std::min<JDIMENSION>(kBatch, info.output_height - first);
            for (JDIMENSION i = 0; i < count; ++i)
                rows[i] = target.row(int(first + i));
            if (jpeg_read_scanlines(&info, rows, count) == 0)
                return false;
        }
        progress.row(int(info.output_scanline));
    }
    jpeg_finish_decompress(&info);
    progress.finish();
    return true;
}

} // namespace

bool sniffJpeg(std::span<const std::uint8_t> file)
{
    return file.size() >= 3 && file[0] == 0xFF && file[1] == 0xD8 && file[2] == 0xFF;
}

bool readJpeg(std::span<const std::uint8_t> file, DecodeTarget& target)
{
    jpeg_decompress_struct info{};
    ErrorJump error{};
    jpeg_progress_mgr monitor{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = failDecode;
    error.manager.emit_message = onMessage;
    monitor.progress_monitor = limitScans;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    info.progress = &monitor;
    const bool ok = decode(info, file, target);
    jpeg_destroy_decompress(&info);
    return ok;
}

} // namespace zelbrix
