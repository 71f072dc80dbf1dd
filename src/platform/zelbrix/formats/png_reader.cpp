#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <new>
#include <vector>

#include <png.h>

#include "platform/zelbrix/formats/expansion_bounds.h"
#include "platform/zelbrix/formats/over_white.h"
#include "platform/zelbrix/formats/picture_rows.h"
#include "platform/zelbrix/formats/png_format.h"

namespace zelbrix {
namespace {

struct MemoryInput {
    std::span<const std::uint8_t> file;
    std::size_t pos;
};

void readInput(png_structp png, png_bytep into, png_size_t count)
{
    auto& in = *static_cast<MemoryInput*>(png_get_io_ptr(png));
    if (count > in.file.size() - in.pos)
        png_error(png, "truncated");
    std::memcpy(into, in.file.data() + in.pos, count);
    in.pos += count;
}

[[noreturn]] void onError(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}
void onWarning(png_structp, png_const_charp) {}

struct Shape {
    int bitCount;    // of the picture
    int fileBits;    // of a sample in the file after libpng's transformations
    int colours;
    bool indexed;
};

// Palette entries that tRNS makes partly or fully transparent, laid over white: the picture
// keeps its palette and depth.
void paletteOverWhite(png_structp png, png_infop info, gdi::RGBQUAD* palette, int colours)
{
    png_bytep alphas = nullptr;
    int count = 0;
    if (!png_get_tRNS(png, info, &alphas, &count, nullptr))
        return;
    for (int i = 0; i < std::min(count, colours); ++i) {
        gdi::RGBQUAD& entry = palette[i];
        entry = rgbQuad(overWhite(entry.rgbRed, alphas[i]), overWhite(entry.rgbGreen, alphas[i]),
                        overWhite(entry.rgbBlue, alphas[i]));
    }
}

// An alpha channel, or the one transparent grey or colour of tRNS, laid over white by libpng in
// place of the alpha, with the rounding of overWhite (a 16-bit file is blended at 16 bits before
// it is scaled). libpng wants white in the file's depth, but in 8 bits for a file it scales
// from 16. The samples are blended as stored, as every colour of the program is taken: without
// file and screen gamma set alike, a gAMA or sRGB chunk makes libpng blend in linear light.
void pixelsOverWhite(png_structp png, png_infop info)
{
    const int type = png_get_color_type(png, info);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        return;
    png_set_gamma_fixed(png, PNG_FP_1, PNG_FP_1);
    const auto white = png_uint_16((1 << std::min<int>(png_get_bit_depth(png, info), 8)) - 1);
    const png_color_16 background{0, white, white, white, white};
    png_set_background_fixed(png, &background, PNG_BACKGROUND_GAMMA_SCREEN, 0, PNG_FP_1);
}

// Sets libpng's transformations so that rows arrive as stored rows (or, for 2-bit files, as one
// index per byte to be packed into 4 bits), laid over white where the file has transparency.
Shape prepare(png_structp png, png_infop info, gdi::RGBQUAD* palette)
{
    const int type = png_get_color_type(png, info);
    const int depth = png_get_bit_depth(png, info);
    png_set_interlace_handling(png);
    if (type == PNG_COLOR_TYPE_PALETTE || type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) {
        Shape shape{depth == 1 ? 1 : depth <= 4 ? 4 : 8, depth, 0, type == PNG_COLOR_TYPE_PALETTE};
        if (depth == 2)
            png_set_packing(png);
        if (depth == 16)
            png_set_scale_16(png);
        if (shape.indexed) {
            png_colorp entries = nullptr;
            int count = 0;
            png_get_PLTE(png, info, &entries, &count);
            for (int i = 0; i < count; ++i)
                palette[i] = rgbQuad(entries[i].red, entries[i].green, entries[i].blue);
            shape.colours = count;
            paletteOverWhite(png, info, palette, count);
        } else {
            shape.colours = 1 << std::min(depth, 8);
            greyPalette(palette, shape.colours);
            pixelsOverWhite(png, info);
        }
        return shape;
    }
    if (depth == 16)
        png_set_scale_16(png);
    pixelsOverWhite(png, info);
    png_set_bgr(png);
    return Shape{24, 8, 0, false};
}

// Rows with an index past the palette make the file damaged.
bool indicesInPalette(DecodeTarget& target, int width, int height, const Shape& shape)
{
    if (!shape.indexed || shape.colours >= (1 << shape.bitCount))
        return true;
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* row = target.row(y);
        for (int x = 0; x < width; ++x)
            if (indexAt(row, x, shape.bitCount) >= shape.colours)
                return false;
    }
    return true;
}

struct Header {
    int width;
    int height;
    Shape shape;
    gdi::RGBQUAD palette[256];
};

// Reads up to the pixels; libpng leaves through png_longjmp, so nothing here has a destructor.
bool readHeader(png_structp png, png_infop info, MemoryInput& input, Header& header)
{
    png_set_read_fn(png, &input, readInput);
    png_set_user_limits(png, std::uint32_t(kMaxAxis), std::uint32_t(kMaxAxis));
    png_set_chunk_malloc_max(png, std::min<png_alloc_size_t>(png_alloc_size_t(64) << 20, input.file.size()));
    // Text, profiles and the like are never shown: passed over unread, they cost no memory.
    static constexpr png_byte kIgnored[] = "tEXt\0zTXt\0iTXt\0iCCP\0sPLT\0eXIf\0";
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kIgnored, int(sizeof kIgnored / 5));
    png_read_info(png, info);
    header.width = int(png_get_image_width(png, info));
    header.height = int(png_get_image_height(png, info));
    // The pixels are deflated into the rest of the file: refused before allocating when that is
    // too little even at deflate's highest ratio.
    const std::uint64_t pixelBits = std::uint64_t(header.width) * std::uint64_t(header.height) *
                                    png_get_channels(png, info) * png_get_bit_depth(png, info);
    if (pixelBits / 8 > std::uint64_t(input.file.size() - input.pos) * kMostInflatedPerByte)
        return false;
    header.shape = prepare(png, info, header.palette);
    png_read_update_info(png, info);
    // Rows are read straight into the picture: libpng's must be exactly as wide.
    const std::size_t rowBytes = header.shape.fileBits == 2
                                     ? std::size_t(header.width)
                                     : (std::size_t(header.width) * std::size_t(header.shape.bitCount) + 7) / 8;
    return dibLayout(header.width, header.height, header.shape.bitCount) &&
           !(header.shape.indexed && header.shape.colours == 0) && png_get_rowbytes(png, info) == rowBytes;
}

// Rows go straight into the picture; 2-bit files first into one index per byte (`unpacked`).
bool readPixels(png_structp png, const Header& header, DecodeTarget& target, std::uint8_t* unpacked)
{
    const int width = header.width, height = header.height;
    RowProgress progress(target, height);
    const int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) {
            progress.row((pass * height + y) / passes);
            png_read_row(png, unpacked ? unpacked + std::size_t(y) * std::size_t(width) : target.row(y), nullptr);
        }
    if (unpacked)
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                putIndex(target.row(y), x, 4, unpacked[std::size_t(y) * std::size_t(width) + std::size_t(x)]);
    png_read_end(png, nullptr);
    if (!indicesInPalette(target, width, height, header.shape))
        return false;
    progress.finish();
    return true;
}

} // namespace

bool sniffPng(std::span<const std::uint8_t> file)
{
    return file.size() >= 8 && png_sig_cmp(file.data(), 0, 8) == 0;
}

bool readPng(std::span<const std::uint8_t> file, DecodeTarget& target)
{
    if (!sniffPng(file))
        return false;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return false;
    }
    MemoryInput input{file, 0};
    Header header{};
    std::vector<std::uint8_t> unpacked;
    volatile bool ok = false;
    // The jump lands in this frame, whose objects stay alive; the frames it leaves are libpng's.
    if (setjmp(png_jmpbuf(png)) == 0 && readHeader(png, info, input, header) &&
        target.create(header.width, header.height, header.shape.bitCount, header.palette, header.shape.colours)) {
        const std::size_t pixels = std::size_t(header.width) * std::size_t(header.height);
        try {
            if (header.shape.fileBits == 2)
                unpacked.resize(pixels);
            ok = readPixels(png, header, target, unpacked.empty() ? nullptr : unpacked.data());
        } catch (const std::bad_alloc&) {
            ok = false;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return ok;
}

} // namespace zelbrix
