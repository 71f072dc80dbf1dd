#pragma once
// The inside of the library: how a file format plugs in. A reader gets the whole file in memory
// and builds the picture through a DecodeTarget; a writer gets the picture and fills a byte
// buffer, which the library writes to disk only when the whole file is ready. Adding a format is
// one line in formats/format_table.cpp.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "platform/gdi/gdi_types.h"
#include "platform/zelbrix/tdib.h"

namespace zelbrix {

// Percentage done, 0 to 100, reported in rising order.
using Progress = std::function<void(int percent)>;

// Stride and size of the stored rows of a picture, from the one checked helper: nullopt when the
// width or height is below 1, the depth is not 1, 4, 8, 16, 24 or 32, an axis passes kMaxAxis,
// or the pixel memory passes kMaxImageBytes. Readers use it for the rows of their files too.
constexpr std::int64_t kMaxAxis = 65535;
constexpr std::int64_t kMaxImageBytes = std::int64_t(1) << 30; // 1 GiB
struct DibLayout {
    std::int32_t bytesPerLine;
    std::int64_t imageSize;
};
std::optional<DibLayout> dibLayout(std::int64_t width, std::int64_t height, int bitCount);

// The progress convention for a loop over `count` rows: before row r, r * 100 / (count - 1).
constexpr int rowPercent(std::int64_t r, std::int64_t count)
{
    return count <= 1 ? 0 : int(r * 100 / (count - 1));
}

// Where a reader puts the picture it decodes.
class DecodeTarget {
public:
    virtual ~DecodeTarget() = default;
    // Makes the picture (1, 4, 8 or 24 bits; for paletted ones `palette` holds `paletteCount`
    // colours, the rest of the table stays black). All pixels start at 0. False when the size is
    // refused: the reader then fails. Called at most once.
    virtual bool create(int width, int height, int bitCount, const gdi::RGBQUAD* palette,
                        int paletteCount) = 0;
    // The stored bytes of picture row y counted from the top (the stride is the layout's).
    virtual std::uint8_t* row(int y) = 0;
    virtual void progress(int percent) = 0;
};

// A cheap look at the first bytes: true when the file is of this format.
using SniffFn = bool (*)(std::span<const std::uint8_t> file);
using ReadFn = bool (*)(std::span<const std::uint8_t> file, DecodeTarget& target);
using WriteFn = bool (*)(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& progress);

struct Format {
    const char* extension;   // ".bmp"
    const char* description; // German, for the filters
    SniffFn sniff;           // null when the content cannot tell (the extension decides)
    ReadFn read;             // null when the format is not read
    WriteFn write;           // null when the format is not written
};

// The save list, in the order of the save filter: format code = position + 3.
std::span<const Format> saveFormats();
// Every readable format, for the open filter and for recognising a file.
std::span<const Format> readFormats();

} // namespace zelbrix
