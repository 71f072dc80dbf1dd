/*
 * Checks a libtiff directory before its pixels are decoded. It asks whether each strip or tile
 * could really expand to the size it must decode to, given its bytes in the file and the
 * compression's highest ratio. It also checks whether the raw directory names a palette
 * photometric for which libtiff holds no colour map. Bounds come either as decoded bytes per
 * stored byte or as coded rows per stored byte. Compressions with neither bound pass, and those
 * without a byte bound must keep tiles near the picture's size.
 */
#include "platform/zelbrix/formats/tiff_claims.h"

#include <algorithm>

#include "platform/zelbrix/byte_reader.h"
#include "platform/zelbrix/formats/expansion_bounds.h"

namespace zelbrix {
namespace {

// True when an entry of the current directory with this tag holds this one SHORT or LONG value.
bool storesValue(TIFF* tiff, std::span<const std::uint8_t> file, std::uint16_t tag, std::uint32_t value)
{
    // Byte order and the classic or BigTIFF layout follow what libtiff found in the header.
    const bool big = TIFFIsBigEndian(tiff), wide = TIFFIsBigTIFF(tiff);
    ByteReader in(file);
    const auto u16 = [&](std::uint16_t& v) { return big ? in.u16be(v) : in.u16le(v); };
    const auto u32 = [&](std::uint32_t& v) { return big ? in.u32be(v) : in.u32le(v); };
    std::uint64_t count = 0;
    // An offset past the end is clamped to the file size, so the reads that follow find nothing.
    if (!in.seek(std::size_t(std::min<std::uint64_t>(TIFFCurrentDirOffset(tiff), file.size()))))
        return false;
    if (wide) {
        std::uint32_t first = 0, second = 0;
        if (!u32(first) || !u32(second))
            return false;
        // BigTIFF's entry count is 64 bits, joined from two 32-bit halves in the file's byte
        // order.
        count = big ? (std::uint64_t(first) << 32 | second) : (std::uint64_t(second) << 32 | first);
    } else {
        std::uint16_t n = 0;
        if (!u16(n))
            return false;
        count = n;
    }
    const std::size_t entrySize = wide ? 20 : 12;
    // Also stops once less than a whole entry remains, so a count larger than the file ends early.
    for (std::uint64_t i = 0; i < count && in.remaining() >= entrySize; ++i) {
        const std::size_t start = in.position();
        std::uint16_t entryTag = 0, type = 0, shortValue = 0;
        std::uint32_t longValue = 0;
        u16(entryTag);
        u16(type);
        // Skips the value count (4 bytes, or 8 in BigTIFF), leaving the reader on the value field,
        // whose first bytes hold a single SHORT or LONG.
        in.skip(wide ? 8 : 4);
        if (entryTag == tag && type == TIFF_SHORT && u16(shortValue) && shortValue == value)
            return true;
        if (entryTag == tag && type == TIFF_LONG && u32(longValue) && longValue == value)
            return true;
        // Each next entry is found from this entry's start plus its size, whatever the reads above
        // consumed.
        in.seek(start + entrySize);
    }
    return false;
}

// Without a bound on the bytes, a tile buffer is kept near the picture's size: a tile may pass the
// picture only up to the sizes writers choose for small pictures.
bool tilesFitPicture(TIFF* tiff)
{
    if (!TIFFIsTiled(tiff))
        return true;
    // For example, a 100-wide picture allows tiles up to 2048 wide, and a 5000-wide one up to
    // 5008, that is 5000 rounded up to 16.
    constexpr std::uint32_t kLargestTileSide = 2048;
    std::uint32_t width = 0, height = 0, tileWidth = 0, tileLength = 0;
    // Fields that are absent stay 0, and a zero tile side always fits.
    TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileLength);
    const auto fits = [](std::uint32_t tile, std::uint32_t axis) {
        return tile <= std::max<std::uint64_t>((std::uint64_t(axis) + 15) / 16 * 16, kLargestTileSide);
    };
    return fits(tileWidth, width) && fits(tileLength, height);
}

} // namespace

std::optional<std::uint64_t> mostDecodedBytes(std::uint16_t compression, std::uint64_t stored)
{
    switch (compression) {
    // Uncompressed data decodes to exactly its stored size.
    case COMPRESSION_NONE: return stored;
    case COMPRESSION_PACKBITS: return stored * kMostUnpackedPerByte;
    // Each code takes at least 9 bits and gives one string from a table of a few thousand codes.
    case COMPRESSION_LZW: return stored * 8192;
    case COMPRESSION_ADOBE_DEFLATE:
    case COMPRESSION_DEFLATE: return stored * kMostInflatedPerByte;
    // No bound is known, and the caller then has nothing to weigh the data against.
    default: return std::nullopt;
    }
}

std::optional<std::uint64_t> mostCodedRows(std::uint16_t compression, std::uint64_t stored)
{
    switch (compression) {
    case COMPRESSION_CCITTRLE:
    case COMPRESSION_CCITTRLEW:
    case COMPRESSION_CCITTFAX3:
    // These codings are bounded in rows, not bytes: at most eight rows per stored byte.
    case COMPRESSION_CCITTFAX4: return stored * 8;
    default: return std::nullopt;
    }
}

bool stripsAccountForSizes(TIFF* tiff, std::uint64_t fileSize)
{
    std::uint16_t compression = COMPRESSION_NONE, planar = PLANARCONFIG_CONTIG, samples = 1;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    // A stored size of 0 is passed only to ask whether the compression has a bound at all.
    const bool boundsBytes = mostDecodedBytes(compression, 0).has_value();
    const bool boundsRows = mostCodedRows(compression, 0).has_value();
    // Without a byte bound the tile size is not weighed against the file, so tiles are held near
    // the picture's size instead.
    if (!boundsBytes && !tilesFitPicture(tiff))
        return false;
    if (!boundsBytes && !boundsRows)
        return true; // no bound to weigh the data against
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    const bool tiled = TIFFIsTiled(tiff);
    const std::uint32_t striles = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
    // Separate planes give one set of strips per sample, so an index modulo strips per plane gives
    // the strip's place down the picture.
    const std::uint32_t planes = planar == PLANARCONFIG_SEPARATE ? std::max<std::uint32_t>(samples, 1) : 1;
    const std::uint32_t perPlane = std::max<std::uint32_t>(striles / planes, 1);
    std::uint32_t height = 0, rowsPerStrip = 0, tileLength = 0;
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileLength);
    // A missing or oversized RowsPerStrip counts as the whole height. For example, height 100 with
    // 32 rows per strip gives strips of 32, 32, 32 and 4 rows.
    rowsPerStrip = std::clamp<std::uint32_t>(rowsPerStrip, 1, std::max<std::uint32_t>(height, 1));
    // Tiles are all whole; the last strip of each plane holds only the rows that are left.
    const auto rowsOf = [&](std::uint32_t index) {
        if (tiled)
            return std::uint64_t(tileLength);
        const std::uint64_t top = std::uint64_t(index % perPlane) * rowsPerStrip;
        return top < height ? std::min<std::uint64_t>(rowsPerStrip, height - top) : 0;
    };
    const auto decodedSize = [&](std::uint32_t index) {
        return tiled ? std::uint64_t(TIFFTileSize64(tiff)) : std::uint64_t(TIFFVStripSize64(tiff, std::uint32_t(rowsOf(index))));
    };
    for (std::uint32_t i = 0; i < striles; ++i) {
        int failed = 0;
        const std::uint64_t offset = TIFFGetStrileOffsetWithErr(tiff, i, &failed);
        const std::uint64_t count = TIFFGetStrileByteCountWithErr(tiff, i, &failed);
        // The bytes a strip really has in the file: 0 when its offset can't be read or lies past
        // the end, otherwise its byte count cut at the end of the file.
        const std::uint64_t inFile = failed || offset >= fileSize ? 0 : std::min(count, fileSize - offset);
        // For example, an uncompressed strip that must decode to 4096 bytes but has only 1000 in
        // the file fails here.
        if (boundsBytes && decodedSize(i) > *mostDecodedBytes(compression, inFile))
            return false;
        if (boundsRows && rowsOf(i) > *mostCodedRows(compression, inFile))
            return false;
    }
    return true;
}

// Photometric is read from the raw directory, not through libtiff. This returns true when that
// entry says palette while libtiff gives no ColorMap.
bool paletteWithoutMap(TIFF* tiff, std::span<const std::uint8_t> file)
{
    std::uint16_t *red, *green, *blue;
    return storesValue(tiff, file, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_PALETTE) &&
           !TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue);
}

} // namespace zelbrix
