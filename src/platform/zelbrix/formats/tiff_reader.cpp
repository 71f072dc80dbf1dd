#include <algorithm>
#include <cstring>

#include "platform/zelbrix/formats/over_white.h"
#include "platform/zelbrix/formats/picture_rows.h"
#include "platform/zelbrix/formats/tiff_claims.h"
#include "platform/zelbrix/formats/tiff_format.h"
#include "platform/zelbrix/formats/tiff_memory.h"
#include "platform/zelbrix/formats/tiff_strile.h"

namespace zelbrix {
namespace {

struct Layout {
    std::uint32_t width = 0, height = 0;
    std::uint16_t bitsPerSample = 1, samples = 1, photometric = PHOTOMETRIC_MINISBLACK;
    std::uint16_t planar = PLANARCONFIG_CONTIG, orientation = ORIENTATION_TOPLEFT, compression = COMPRESSION_NONE;
    // The kind of the first extra sample, which is all that says whether the file has alpha, and
    // where that sample lies in a pixel; an unspecified extra sample is passed over.
    std::uint16_t alpha = EXTRASAMPLE_UNSPECIFIED, alphaSample = 0;
};

void readAlpha(TIFF* tiff, Layout& l)
{
    std::uint16_t count = 0;
    const std::uint16_t* kinds = nullptr;
    if (!TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &count, &kinds) || count == 0 || count >= l.samples)
        return;
    if (kinds[0] == EXTRASAMPLE_ASSOCALPHA || kinds[0] == EXTRASAMPLE_UNASSALPHA) {
        l.alpha = kinds[0];
        l.alphaSample = std::uint16_t(l.samples - count);
    }
}

// A channel of a pixel with alpha `a` over white as the kind of alpha has it: the colour
// premultiplied by its alpha or not.
std::uint8_t overWhiteAs(std::uint16_t alpha, std::uint8_t value, std::uint8_t a)
{
    return alpha == EXTRASAMPLE_ASSOCALPHA ? premultipliedOverWhite(value, a) : overWhite(value, a);
}

Layout readLayout(TIFF* tiff)
{
    Layout l;
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &l.width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &l.height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &l.bitsPerSample);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &l.samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &l.planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &l.orientation);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &l.compression);
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &l.photometric))
        l.photometric = l.samples >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
    readAlpha(tiff, l);
    return l;
}

// The picture depth when the file's samples are copied as they are, or 0 when libtiff's RGBA
// conversion must read it.
int directBits(TIFF* tiff, Layout& l)
{
    if (l.orientation != ORIENTATION_TOPLEFT && l.orientation != ORIENTATION_BOTLEFT)
        return 0;
    if (l.samples > 1 && l.planar != PLANARCONFIG_CONTIG)
        return 0;
    if (TIFFIsTiled(tiff) && l.bitsPerSample * l.samples % 8)
        return 0;
    if (l.photometric == PHOTOMETRIC_YCBCR && l.compression == COMPRESSION_JPEG &&
        TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB))
        l.photometric = PHOTOMETRIC_RGB;
    const int bps = l.bitsPerSample;
    switch (l.photometric) {
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_MINISWHITE:
        if (l.samples == 1 && (bps == 1 || bps == 2 || bps == 4))
            return bps == 1 ? 1 : 4;
        return (bps == 8 || bps == 16) ? 8 : 0;
    case PHOTOMETRIC_PALETTE:
        if (l.samples != 1 || (bps != 1 && bps != 2 && bps != 4 && bps != 8))
            return 0;
        return bps == 1 ? 1 : bps == 8 ? 8 : 4;
    case PHOTOMETRIC_RGB: return l.samples >= 3 && (bps == 8 || bps == 16) ? 24 : 0;
    default: return 0;
    }
}

// Palette entries are 16-bit; old writers stored 8-bit values, which show as all entries < 256.
int paletteOf(TIFF* tiff, const Layout& l, int bitCount, gdi::RGBQUAD* palette)
{
    const int count = 1 << l.bitsPerSample;
    if (l.photometric != PHOTOMETRIC_PALETTE) {
        const int levels = bitCount == 8 ? 256 : count;
        greyPalette(palette, levels);
        if (l.photometric == PHOTOMETRIC_MINISWHITE)
            std::reverse(palette, palette + levels);
        return levels;
    }
    std::uint16_t *red, *green, *blue;
    if (!TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue))
        return 0;
    bool wide = false;
    for (int i = 0; i < count; ++i)
        wide = wide || red[i] > 255 || green[i] > 255 || blue[i] > 255;
    const int shift = wide ? 8 : 0;
    for (int i = 0; i < count; ++i)
        palette[i] = rgbQuad(std::uint8_t(red[i] >> shift), std::uint8_t(green[i] >> shift),
                             std::uint8_t(blue[i] >> shift));
    return count;
}

// Decoded rows of a stripped or tiled file, in order from the first. Opening decodes the first
// rows, so that a file whose data fails at once is refused before the picture is made.
class RowSource {
public:
    RowSource(TIFF* tiff, const TiffStream& stream, const Layout& l)
        : tiff_(tiff), stream_(stream), tiled_(TIFFIsTiled(tiff))
    {
        if (tiled_) {
            TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth_);
            TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileLength_);
        }
        rowBytes_ = std::size_t((std::uint64_t(l.width) * l.bitsPerSample * l.samples + 7) / 8);
        width_ = l.width;
        height_ = l.height;
        bitsPerPixel_ = l.bitsPerSample * l.samples;
    }
    bool open()
    {
        if (!tiled_)
            return allocate(band_, std::size_t(TIFFScanlineSize64(tiff_))) &&
                   TIFFReadScanline(tiff_, band_.data(), 0, 0) >= 0 && !stream_.failed;
        if (tileWidth_ == 0 || tileLength_ == 0 || tileWidth_ % 8 || bitsPerPixel_ % 8)
            return false;
        return readBand(0);
    }
    // Row y of the file, or null on damage.
    const std::uint8_t* row(std::uint32_t y)
    {
        if (!tiled_)
            return y == 0 || TIFFReadScanline(tiff_, band_.data(), y, 0) >= 0 ? band_.data() : nullptr;
        if (y % tileLength_ == 0 && y > 0 && !readBand(y))
            return nullptr;
        return band_.data() + rowBytes_ * (y % tileLength_);
    }

private:
    static bool allocate(std::vector<std::uint8_t>& buffer, std::size_t size)
    {
        if (size == 0 || size > std::size_t(kMaxImageBytes))
            return false;
        buffer.assign(size, 0);
        return true;
    }
    bool readBand(std::uint32_t top)
    {
        const std::size_t pixelBytes = bitsPerPixel_ / 8;
        const std::size_t tileRowBytes = std::size_t(tileWidth_) * pixelBytes;
        for (std::uint32_t x = 0; x < width_; x += tileWidth_) {
            if (!decodeStrile(tiff_, stream_, TIFFComputeTile(tiff_, x, top, 0, 0), tile_) ||
                tile_.size() < tileRowBytes * tileLength_)
                return false;
            // A band holds the rows of a tile row that the picture has, never more than the
            // picture, and is made once the first tile has shown its data.
            if (band_.empty() && !allocate(band_, rowBytes_ * std::min(tileLength_, height_)))
                return false;
            const std::size_t copy = std::min<std::size_t>(tileRowBytes, (width_ - x) * pixelBytes);
            for (std::uint32_t r = 0; r < std::min(tileLength_, height_ - top); ++r)
                std::memcpy(band_.data() + r * rowBytes_ + x * pixelBytes, tile_.data() + r * tileRowBytes, copy);
        }
        return true;
    }

    TIFF* tiff_;
    const TiffStream& stream_;
    bool tiled_;
    std::uint32_t tileWidth_ = 0, tileLength_ = 0, width_ = 0, height_ = 0;
    unsigned bitsPerPixel_ = 0;
    std::size_t rowBytes_ = 0;
    std::vector<std::uint8_t> tile_, band_;
};

// One decoded file row into a stored picture row. An alpha sample after the colour samples lays
// the pixel over white, which in a min-is-white file is a stored 0.
void convertRow(const std::uint8_t* in, std::uint8_t* out, const Layout& l, int bitCount)
{
    const std::uint32_t w = l.width;
    const auto sample = [in, &l](std::size_t i) {
        if (l.bitsPerSample == 8)
            return in[i];
        std::uint16_t v;
        std::memcpy(&v, in + 2 * i, 2);
        return std::uint8_t(v >> 8);
    };
    const std::uint16_t alpha = l.alphaSample >= (bitCount == 24 ? 3 : 1) ? l.alpha : EXTRASAMPLE_UNSPECIFIED;
    const std::uint8_t invert = l.photometric == PHOTOMETRIC_MINISWHITE ? 0xFF : 0;
    // Colour sample c of the pixel whose samples start at `pixel` into the row, through `shown`:
    // files without alpha keep a plain copy loop.
    const auto put = [&](auto shown) {
        if (bitCount == 24) {
            for (std::uint32_t x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    out[3 * x + 2 - c] = shown(std::size_t(x) * l.samples, c);
        } else {
            for (std::uint32_t x = 0; x < w; ++x)
                out[x] = shown(std::size_t(x) * l.samples, 0);
        }
    };
    if (bitCount == 24 || (l.bitsPerSample >= 8 && (l.samples > 1 || l.bitsPerSample == 16))) {
        if (alpha == EXTRASAMPLE_UNSPECIFIED)
            put([&](std::size_t pixel, int c) { return sample(pixel + std::size_t(c)); });
        else
            put([&](std::size_t pixel, int c) {
                const std::uint8_t v = sample(pixel + std::size_t(c)) ^ invert;
                return std::uint8_t(overWhiteAs(alpha, v, sample(pixel + l.alphaSample)) ^ invert);
            });
    } else if (l.bitsPerSample == 2) {
        for (std::uint32_t x = 0; x < w; ++x)
            putIndex(out, int(x), 4, (in[x >> 2] >> (6 - 2 * (x & 3))) & 3);
    } else {
        std::memcpy(out, in, (std::size_t(w) * l.bitsPerSample + 7) / 8);
    }
}

bool readDirect(TIFF* tiff, const TiffStream& stream, const Layout& l, int bitCount, DecodeTarget& target)
{
    gdi::RGBQUAD palette[256];
    const int colours = bitCount == 24 ? 0 : paletteOf(tiff, l, bitCount, palette);
    if (bitCount != 24 && colours == 0)
        return false;
    RowSource source(tiff, stream, l);
    if (!source.open() || !target.create(int(l.width), int(l.height), bitCount, palette, colours))
        return false;
    RowProgress progress(target, int(l.height));
    for (std::uint32_t y = 0; y < l.height; ++y) {
        progress.row(int(y));
        const std::uint8_t* in = source.row(y);
        if (!in || stream.failed)
            return false;
        const std::uint32_t into = l.orientation == ORIENTATION_BOTLEFT ? l.height - 1 - y : y;
        convertRow(in, target.row(int(into)), l, bitCount);
    }
    progress.finish();
    return true;
}

// A row of libtiff's RGBA raster into a stored row, each channel with its alpha through `shown`.
template <typename Shown>
void rasterRow(const std::uint32_t* in, std::uint8_t* out, std::uint32_t width, Shown shown)
{
    for (std::uint32_t x = 0; x < width; ++x) {
        const auto a = std::uint8_t(TIFFGetA(in[x]));
        out[3 * x] = shown(std::uint8_t(TIFFGetB(in[x])), a);
        out[3 * x + 1] = shown(std::uint8_t(TIFFGetG(in[x])), a);
        out[3 * x + 2] = shown(std::uint8_t(TIFFGetR(in[x])), a);
    }
}

// Everything else through libtiff's RGBA conversion, a band of rows at a time.
bool readRgba(TIFF* tiff, const TiffStream& stream, const Layout& l, DecodeTarget& target)
{
    char message[1024];
    if (!TIFFRGBAImageOK(tiff, message))
        return false;
    // The conversion allocates a whole strip or tile and clears it before it decodes into it:
    // where the bytes have no bound, the first is decoded here first, in pieces that follow its data.
    if (std::vector<std::uint8_t> first; !mostDecodedBytes(l.compression, 0) && !decodeStrile(tiff, stream, 0, first))
        return false;
    TIFFRGBAImage image;
    if (!TIFFRGBAImageBegin(&image, tiff, 0, message))
        return false;
    image.req_orientation = ORIENTATION_TOPLEFT;
    // libtiff premultiplies unassociated alpha in the colours it gives, except for contiguous
    // greyscale, whose grey it passes on as stored. An unspecified extra sample, which it may
    // take for premultiplied alpha, is passed over.
    const bool grey = l.photometric == PHOTOMETRIC_MINISBLACK || l.photometric == PHOTOMETRIC_MINISWHITE;
    const std::uint16_t alpha = l.alpha == EXTRASAMPLE_UNASSALPHA && !(grey && l.planar == PLANARCONFIG_CONTIG)
                                    ? EXTRASAMPLE_ASSOCALPHA
                                    : l.alpha;
    constexpr std::uint32_t kBand = 64;
    std::vector<std::uint32_t> raster(std::size_t(l.width) * kBand, 0);
    RowProgress progress(target, int(l.height));
    bool ok = true;
    for (std::uint32_t top = 0; ok && top < l.height; top += kBand) {
        const std::uint32_t rows = std::min(kBand, l.height - top);
        image.row_offset = int(top);
        // The picture is made once the first band has decoded.
        ok = TIFFRGBAImageGet(&image, raster.data(), l.width, rows) && !stream.failed &&
             (top > 0 || target.create(int(l.width), int(l.height), 24, nullptr, 0));
        if (ok)
            progress.row(int(top));
        for (std::uint32_t r = 0; ok && r < rows; ++r) {
            const std::uint32_t* in = raster.data() + std::size_t(r) * l.width;
            std::uint8_t* out = target.row(int(top + r));
            if (alpha == EXTRASAMPLE_UNSPECIFIED)
                rasterRow(in, out, l.width, [](std::uint8_t v, std::uint8_t) { return v; });
            else
                rasterRow(in, out, l.width, [alpha](std::uint8_t v, std::uint8_t a) { return overWhiteAs(alpha, v, a); });
        }
    }
    TIFFRGBAImageEnd(&image);
    if (ok)
        progress.finish();
    return ok;
}

} // namespace

bool sniffTiff(std::span<const std::uint8_t> file)
{
    return file.size() >= 4 && ((file[0] == 'I' && file[1] == 'I' && file[2] == 42 && file[3] == 0) ||
                               (file[0] == 'M' && file[1] == 'M' && file[2] == 0 && file[3] == 42));
}

bool readTiff(std::span<const std::uint8_t> file, DecodeTarget& target)
{
    TiffStream stream{file};
    TiffHandle tiff = openTiff(stream);
    if (!tiff || stream.failed)
        return false;
    Layout l = readLayout(tiff.get());
    if (!TIFFIsCODECConfigured(l.compression))
        return false;
    const int bitCount = directBits(tiff.get(), l);
    if (!dibLayout(l.width, l.height, bitCount ? bitCount : 24) || !stripsAccountForSizes(tiff.get(), file.size()) ||
        paletteWithoutMap(tiff.get(), file))
        return false;
    stream.decoding = true;
    return bitCount ? readDirect(tiff.get(), stream, l, bitCount, target) : readRgba(tiff.get(), stream, l, target);
}

} // namespace zelbrix
