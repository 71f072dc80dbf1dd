#pragma once
// Temporary folders and files for the library's tests, and pictures with random content.
#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/zelbrix/zelbrix.h"

namespace fixture {

inline void writeFile(const std::string& path, const std::vector<std::uint8_t>& data)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()), std::streamsize(data.size()));
}

inline std::vector<std::uint8_t> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TempDir {
public:
    std::string path(const std::string& name) const { return dir_.filePath(QString::fromStdString(name)).toStdString(); }
    std::string root() const { return dir_.path().toStdString(); }

private:
    QTemporaryDir dir_;
};

// A picture of the given size and depth with random pixels and, when paletted, a random palette
// written into both the colour table and the logical palette.
inline TDib randomPicture(int width, int height, int bitCount, unsigned seed)
{
    TDib dib{};
    newdib(dib, width, height, bitCount, nullptr, 0);
    std::mt19937 rng(seed);
    const std::uint32_t mask = bitCount == 24 ? 0xFFFFFFu : (1u << bitCount) - 1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            setpixel(dib, x, y, rng() & mask);
    if (dib.HasPalette) {
        for (int i = 0; i < dib.LogPalette.palNumEntries; ++i) {
            const std::uint32_t c = rng();
            gdi::RGBQUAD& q = dib.BitmapInfo->bmiColors[i];
            q = {std::uint8_t(c), std::uint8_t(c >> 8), std::uint8_t(c >> 16), 0};
            dib.LogPalette.palPalEntry[i] = {q.rgbRed, q.rgbGreen, q.rgbBlue, 0};
        }
        gdi::DeleteObject(dib.PaletteHandle);
        dib.PaletteHandle = gdi::CreatePalette(&dib.LogPalette);
    }
    return dib;
}

} // namespace fixture
