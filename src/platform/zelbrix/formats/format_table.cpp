// The file formats the library knows. Adding a format is its #include and one line per file
// extension in kFormats; the save filter takes the lines whose extension it lists.
#include <array>
#include <iterator>
#include <string_view>
#include <vector>

#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/formats/bmp_format.h"
#include "platform/zelbrix/formats/gif_format.h"
#include "platform/zelbrix/formats/ilbm_format.h"
#include "platform/zelbrix/formats/jpeg_format.h"
#include "platform/zelbrix/formats/pcx_format.h"
#include "platform/zelbrix/formats/png_format.h"
#include "platform/zelbrix/formats/tga_format.h"
#include "platform/zelbrix/formats/tiff_format.h"

namespace zelbrix {

namespace {

// In the order of the open filter; a format with several extensions has a line for each.
constexpr Format kFormats[] = {
    {".bmp", "Windows-Bitmap", bmp::sniff, bmp::read, bmp::writeBmp},
    {".dib", "Geräteunabhängige Bitmap", bmp::sniff, bmp::read, bmp::writeBmp},
    {".gif", "CompuServe GIF", sniffGif, readGif, writeGif},
    {".iff", "Amiga IFF/ILBM", sniffIlbm, readIlbm, writeIlbm},
    {".jif", "JPEG/JFIF-Bild", sniffJpeg, readJpeg, writeJpeg},
    {".jpg", "JPEG-Bild", sniffJpeg, readJpeg, writeJpeg},
    {".lbm", "Deluxe Paint ILBM", sniffIlbm, readIlbm, writeIlbm},
    {".pcx", "PC Paintbrush", sniffPcx, readPcx, writePcx},
    {".rle", "RLE-komprimierte Bitmap", bmp::sniff, bmp::read, bmp::writeRle},
    {".tga", "Targa", nullptr, readTga, writeTga},
    {".tif", "TIFF-Bild", sniffTiff, readTiff, writeTiff},
    {".png", "PNG-Bild", sniffPng, readPng, nullptr},
};

// The save filter's entries: format code = position + 3. The programs rely on this order.
constexpr std::array<std::string_view, 11> kSaveOrder = {
    ".bmp", ".dib", ".gif", ".iff", ".jif", ".jpg", ".lbm", ".pcx", ".rle", ".tga", ".tif",
};

constexpr std::size_t formatIndex(std::string_view extension)
{
    std::size_t i = 0;
    while (i < std::size(kFormats) && extension != kFormats[i].extension)
        ++i;
    return i;
}

constexpr bool everySaveExtensionListed()
{
    for (std::string_view ext : kSaveOrder)
        if (formatIndex(ext) == std::size(kFormats))
            return false;
    return true;
}
static_assert(everySaveExtensionListed(), "every extension of the save filter needs its line");

} // namespace

std::span<const Format> saveFormats()
{
    static const std::vector<Format> list = [] {
        std::vector<Format> out;
        for (std::string_view ext : kSaveOrder)
            out.push_back(kFormats[formatIndex(ext)]);
        return out;
    }();
    return list;
}

std::span<const Format> readFormats()
{
    static const std::vector<Format> list = [] {
        std::vector<Format> out;
        for (const Format& f : kFormats)
            if (f.read)
                out.push_back(f);
        return out;
    }();
    return list;
}

} // namespace zelbrix
