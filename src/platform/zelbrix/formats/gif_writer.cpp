/*
 * Encodes a picture as a single-frame GIF through giflib, with writeOutput appending the output to
 * a byte vector. A paletted picture keeps its colour table and indices. A 24-bit picture gets a
 * palette from choosePalette, and each pixel gets its nearest entry. GifWriter closes the encoder
 * on every return, and writeGif reports success only once the explicit close, which ends the file,
 * has succeeded.
 */
#include <memory>
#include <new>

#include <gif_lib.h>

#include "platform/zelbrix/formats/gif_format.h"
#include "platform/zelbrix/formats/gif_quantize.h"
#include "platform/zelbrix/formats/picture_rows.h"

namespace zelbrix {
namespace {

int writeOutput(GifFileType* gif, const GifByteType* bytes, int count)
{
    auto& out = *static_cast<std::vector<std::uint8_t>*>(gif->UserData);
    try {
        out.insert(out.end(), bytes, bytes + count);
    } catch (const std::bad_alloc&) {
        // Returning a count short of the one asked for tells giflib the write failed, so the
        // exception does not unwind through the C library.
        return 0;
    }
    return count;
}

struct FreeMap {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// Closes the file on every path; the close writes the trailer, so its result counts.
class GifWriter {
public:
    explicit GifWriter(std::vector<std::uint8_t>& out) : gif_(EGifOpen(&out, writeOutput, &error_)) {}
    ~GifWriter()
    {
        if (gif_)
            EGifCloseFile(gif_, &error_);
    }
    GifFileType* get() const { return gif_; }
    bool close()
    {
        GifFileType* gif = gif_;
        // Cleared first so the destructor does not close the handle a second time.
        gif_ = nullptr;
        return EGifCloseFile(gif, &error_) != GIF_ERROR;
    }

private:
    int error_ = 0;
    GifFileType* gif_;
};

} // namespace

bool writeGif(const TDib& picture, std::vector<std::uint8_t>& file, const Progress& report)
{
    const auto view = viewPicture(picture);
    if (!view)
        return false;
    std::vector<gdi::RGBQUAD> colours(view->colours, view->colours + view->colourCount);
    std::unique_ptr<NearestColour> nearest;
    int mapSize = view->colourCount;
    if (view->bitCount == 24) {
        colours = choosePalette(*view, 256);
        mapSize = 2;
        // giflib's colour map size must be a power of two: 200 colours give 256, 3 give 4, and a
        // single colour still gives 2. The extra entries stay black.
        while (mapSize < int(colours.size()))
            mapSize *= 2;
        nearest = std::make_unique<NearestColour>(colours);
    }
    std::vector<GifColorType> entries(std::size_t(mapSize), GifColorType{0, 0, 0});
    for (std::size_t i = 0; i < colours.size(); ++i)
        entries[i] = GifColorType{colours[i].rgbRed, colours[i].rgbGreen, colours[i].rgbBlue};
    std::unique_ptr<ColorMapObject, FreeMap> map(GifMakeMapObject(mapSize, entries.data()));
    if (!map)
        return false;

    // The writer appends, so any earlier bytes in the vector are dropped first.
    file.clear();
    GifWriter gif(file);
    if (!gif.get() ||
        EGifPutScreenDesc(gif.get(), view->width, view->height, map->BitsPerPixel, 0, map.get()) == GIF_ERROR ||
        EGifPutImageDesc(gif.get(), 0, 0, view->width, view->height, false, nullptr) == GIF_ERROR)
        return false;
    RowProgress progress(report, view->height);
    std::vector<GifPixelType> line(std::size_t(view->width));
    for (int y = 0; y < view->height; ++y) {
        progress.row(y);
        const std::uint8_t* row = view->row(y);
        for (int x = 0; x < view->width; ++x)
            line[std::size_t(x)] = nearest ? nearest->index(row[3 * x], row[3 * x + 1], row[3 * x + 2])
                                           : indexAt(row, x, view->bitCount);
        if (EGifPutLine(gif.get(), line.data(), view->width) == GIF_ERROR)
            return false;
    }
    if (!gif.close())
        return false;
    progress.finish();
    return true;
}

} // namespace zelbrix
