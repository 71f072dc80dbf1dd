#include <algorithm>
#include <cstring>
#include <memory>

#include <gif_lib.h>

#include "platform/zelbrix/formats/gif_format.h"
#include "platform/zelbrix/formats/picture_rows.h"
#include "platform/zelbrix/formats/row_fill.h"

namespace zelbrix {
namespace {

struct MemoryInput {
    std::span<const std::uint8_t> file;
    std::size_t pos = 0;
};

int readInput(GifFileType* gif, GifByteType* into, int wanted)
{
    auto& in = *static_cast<MemoryInput*>(gif->UserData);
    const std::size_t n = std::min(std::size_t(std::max(wanted, 0)), in.file.size() - in.pos);
    if (n > 0)
        std::memcpy(into, in.file.data() + in.pos, n);
    in.pos += n;
    return int(n);
}

struct CloseGif {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, CloseGif>;

// Steps to the first image, passing over extensions; false at the end or on damage. The
// transparent colour index of the graphic control block that goes with the image, if it has one,
// is left in `transparent` (-1 otherwise).
bool seekFirstImage(GifFileType* gif, int& transparent)
{
    transparent = -1;
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif, &type) == GIF_ERROR)
            return false;
        if (type == IMAGE_DESC_RECORD_TYPE)
            return DGifGetImageDesc(gif) != GIF_ERROR;
        if (type != EXTENSION_RECORD_TYPE)
            return false;
        int code;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif, &code, &block) == GIF_ERROR)
            return false;
        GraphicsControlBlock control;
        if (code == GRAPHICS_EXT_FUNC_CODE && block &&
            DGifExtensionToGCB(block[0], block + 1, &control) != GIF_ERROR)
            transparent = control.TransparentColor;
        while (block)
            if (DGifGetExtensionNext(gif, &block) == GIF_ERROR)
                return false;
    }
}

// The frame's rows in file order: four passes when interlaced.
int frameRow(int line, int height, bool interlaced)
{
    if (!interlaced)
        return line;
    static constexpr int start[4] = {0, 4, 2, 1}, step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass) {
        const int rows = height > start[pass] ? (height - start[pass] + step[pass] - 1) / step[pass] : 0;
        if (line < rows)
            return start[pass] + line * step[pass];
        line -= rows;
    }
    return -1;
}

// The logical screen's background where the frame does not cover it; the frame's rows give
// every pixel of their own, so filling beneath them would only be overwritten.
void fillBackground(DecodeTarget& target, int width, int height, const GifImageDesc& frame, int bitCount,
                    std::uint8_t background)
{
    const int right = frame.Left + frame.Width;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = target.row(y);
        if (y < frame.Top || y >= frame.Top + frame.Height) {
            fillRow(row, 0, width, bitCount, background);
            continue;
        }
        fillRow(row, 0, frame.Left, bitCount, background);
        fillRow(row, right, width - right, bitCount, background);
    }
}

} // namespace

bool sniffGif(std::span<const std::uint8_t> file)
{
    return file.size() >= 6 && std::memcmp(file.data(), "GIF8", 4) == 0 && (file[4] == '7' || file[4] == '9') &&
           file[5] == 'a';
}

bool readGif(std::span<const std::uint8_t> file, DecodeTarget& target)
{
    MemoryInput input{file};
    int error = 0;
    GifHandle gif(DGifOpen(&input, readInput, &error));
    int transparent = -1;
    if (!gif || !seekFirstImage(gif.get(), transparent))
        return false;
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* map = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!map || map->ColorCount < 1 || map->ColorCount > 256 || frame.Width <= 0 || frame.Height <= 0)
        return false;
    // A frame that leaves the logical screen widens the picture instead of being cut.
    const int width = std::max<int>(gif->SWidth, frame.Left + frame.Width);
    const int height = std::max<int>(gif->SHeight, frame.Top + frame.Height);
    const int bitCount = bitsForColours(map->ColorCount);
    if (!dibLayout(width, height, bitCount))
        return false;
    // Refused before allocating when the rest of the file cannot hold the frame: one LZW code, of
    // at least one bit, gives at most 4096 pixels.
    const std::uint64_t room = std::uint64_t(file.size() - std::min(input.pos, file.size())) * 8 * 4096;
    if (std::uint64_t(frame.Width) * std::uint64_t(frame.Height) > room)
        return false;
    gdi::RGBQUAD palette[256];
    for (int i = 0; i < map->ColorCount; ++i)
        palette[i] = rgbQuad(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue);
    // What the file leaves transparent is the paper, whatever colour the table stores for it.
    if (transparent >= 0 && transparent < map->ColorCount)
        palette[transparent] = rgbQuad(255, 255, 255);
    if (!target.create(width, height, bitCount, palette, map->ColorCount))
        return false;

    const auto background = std::uint8_t(gif->SBackGroundColor < map->ColorCount ? gif->SBackGroundColor : 0);
    if (background)
        fillBackground(target, width, height, frame, bitCount, background);

    RowProgress progress(target, frame.Height);
    std::vector<GifPixelType> line(std::size_t(frame.Width));
    for (int i = 0; i < frame.Height; ++i) {
        progress.row(i);
        if (DGifGetLine(gif.get(), line.data(), frame.Width) == GIF_ERROR)
            return false;
        std::uint8_t* row = target.row(frame.Top + frameRow(i, frame.Height, frame.Interlace));
        for (int x = 0; x < frame.Width; ++x) {
            if (line[std::size_t(x)] >= map->ColorCount)
                return false;
            putIndex(row, frame.Left + x, bitCount, line[std::size_t(x)]);
        }
    }
    progress.finish();
    return true;
}

} // namespace zelbrix
