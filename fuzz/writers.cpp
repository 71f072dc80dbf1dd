// The writers: a picture decoded from the input (the first byte picks the name, and with it the
// reader when the content does not tell) is saved in every save format and loaded again. Lossless
// formats give back the same colours at every pixel; GIF does when the picture has at most 256
// colours; JPEG gives back a picture of the same size. A 1-bit PCX file whose two colours are the
// same reads as black and white, as files with an empty palette must: that picture is let off.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/decode_file.h"
#include "platform/zelbrix/picture_info.h"
#include "platform/zelbrix/pixel_access.h"
#include "platform/zelbrix/zelbrix.h"
#include "scratch_folder.h"

namespace {

const char* const kNames[] = {"in.bmp", "in.gif", "in.iff", "in.jpg", "in.pcx", "in.tga", "in.tif", "in.png"};

// 0xRRGGBB of every pixel, rows from the top.
std::vector<std::uint32_t> colours(const TDib& dib, const zelbrix::PictureInfo& info)
{
    std::vector<std::uint32_t> out;
    out.reserve(std::size_t(info.width) * std::size_t(info.height));
    for (int y = 0; y < info.height; ++y)
        for (int x = 0; x < info.width; ++x) {
            const std::uint32_t v = getpixel(dib, x, y);
            if (info.bitCount == 24) {
                out.push_back(v & 0xFFFFFF);
                continue;
            }
            const gdi::RGBQUAD& q = dib.BitmapInfo->bmiColors[v];
            out.push_back(std::uint32_t(q.rgbRed) << 16 | std::uint32_t(q.rgbGreen) << 8 | q.rgbBlue);
        }
    return out;
}

bool atMost256Colours(std::vector<std::uint32_t> pixels)
{
    std::sort(pixels.begin(), pixels.end());
    return std::unique(pixels.begin(), pixels.end()) - pixels.begin() <= 256;
}

struct Holder {
    TDib dib{};
    ~Holder() { deldib(dib); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    Holder source;
    if (!zelbrix::decodeFile(std::span<const std::uint8_t>(data + 1, size - 1), kNames[data[0] % std::size(kNames)],
                             source.dib, nullptr))
        return 0;
    const auto info = zelbrix::pictureInfo(source.dib);
    if (!info)
        __builtin_trap();
    const std::vector<std::uint32_t> expected = colours(source.dib, *info);
    const bool fewColours = info->bitCount != 24 || atMost256Colours(expected);
    const gdi::RGBQUAD* palette = source.dib.BitmapInfo->bmiColors;
    const bool oneColourTwice = info->bitCount == 1 && std::memcmp(&palette[0], &palette[1], 3) == 0;

    const auto formats = zelbrix::saveFormats();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const std::string extension = formats[i].extension;
        const bool jpeg = extension == ".jpg" || extension == ".jif";
        const std::string path = fuzzing::scratchPath("out" + extension);
        if (!SaveDib(source.dib, path.c_str(), int(i) + 3, 0)) {
            // JPEG cannot hold an axis above 65500 pixels; every other failure is a fault.
            if (jpeg && std::max(info->width, info->height) > 65500)
                continue;
            __builtin_trap();
        }
        Holder back;
        if (!OpenDib(back.dib, path.c_str(), 0, 0))
            __builtin_trap();
        const auto backInfo = zelbrix::pictureInfo(back.dib);
        if (!backInfo || backInfo->width != info->width || backInfo->height != info->height)
            __builtin_trap();
        if (jpeg || (extension == ".gif" && !fewColours) || (extension == ".pcx" && oneColourTwice))
            continue;
        if (colours(back.dib, *backInfo) != expected)
            __builtin_trap();
    }
    return 0;
}
