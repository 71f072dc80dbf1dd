#include "platform/zelbrix/formats/tiff_strile.h"

#include <algorithm>

#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/formats/tiff_claims.h"

namespace zelbrix {
namespace {

// The first piece: whole tiles and strips of the usual sizes decode at once.
constexpr std::uint64_t kFirstPiece = std::uint64_t(4) << 20;
// Pieces are whole groups of 16 rows, which holds any YCbCr subsampling's blocks.
constexpr std::uint32_t kRowStep = 16;

} // namespace

bool decodeStrile(TIFF* tiff, const TiffStream& stream, std::uint32_t index, std::vector<std::uint8_t>& into)
{
    const bool tiled = TIFFIsTiled(tiff);
    std::uint32_t rows = 0, height = 0; // rows of a whole strip or tile; the last strip's are fewer
    TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
    if (tiled)
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &rows);
    else if (TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rows))
        rows = std::min(rows, height);
    std::uint16_t compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    const auto bytesOf = [&](std::uint32_t n) { return tiled ? TIFFVTileSize64(tiff, n) : TIFFVStripSize64(tiff, n); };

    std::uint32_t pieceRows = rows;
    if (!mostDecodedBytes(compression, 0)) {
        const std::uint64_t stepBytes = std::max<std::uint64_t>(bytesOf(kRowStep), 1);
        pieceRows = std::uint32_t(std::min<std::uint64_t>(rows, std::max<std::uint64_t>(kFirstPiece / stepBytes, 1) * kRowStep));
    }
    for (;;) {
        const std::uint64_t piece = bytesOf(pieceRows);
        if (piece == 0 || piece > std::uint64_t(kMaxImageBytes))
            return false;
        into.resize(std::size_t(piece));
        const tmsize_t got = tiled ? TIFFReadEncodedTile(tiff, index, into.data(), tmsize_t(piece))
                                   : TIFFReadEncodedStrip(tiff, index, into.data(), tmsize_t(piece));
        if (got < 0 || stream.failed)
            return false;
        // libtiff gives less than asked only at the end of a strip, the picture's last.
        if (pieceRows == rows || std::uint64_t(got) < piece) {
            into.resize(std::size_t(got));
            return true;
        }
        pieceRows = std::uint32_t(std::min<std::uint64_t>(rows, std::uint64_t(pieceRows) * 4));
    }
}

} // namespace zelbrix
