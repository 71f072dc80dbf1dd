// The file formats the library knows. Adding a format is its #include and one line per file
// extension in kFormats; the save filter takes the lines whose extension it lists.
#include <array>
#include <string>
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
const Format kFormats[] = {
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
constexpr std::array<const char*, 11> kSaveOrder = {
    ".bmp", ".dib", ".gif", ".iff", ".jif", ".jpg", ".lbm", ".pcx", ".rle", ".tga", ".tif",
};

const Format* findFormat(const std::string& extension)
{
    for (const Format& f : kFormats)
        if (extension == f.extension)
            return &f;
    return nullptr;
}

} // namespace

std::span<const Format> saveFormats()
{
    // An extension without a line yet still holds its place; saving to it fails.
    static const std::vector<Format> list = [] {
        static std::array<std::string, kSaveOrder.size()> fallbackNames;
        std::vector<Format> out;
        for (std::size_t i = 0; i < kSaveOrder.size(); ++i) {
            const char* ext = kSaveOrder[i];
            if (const Format* f = findFormat(ext)) {
                out.push_back(*f);
                continue;
            }
            std::string name;
            for (const char* c = ext + 1; *c; ++c)
                name += char(std::toupper(static_cast<unsigned char>(*c)));
            fallbackNames[i] = name + "-Datei";
            out.push_back({ext, fallbackNames[i].c_str(), nullptr, nullptr, nullptr});
        }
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
