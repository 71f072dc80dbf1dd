#pragma once
// The palette a 24-bit picture gets when a format holds at most 256 colours, and the nearest
// palette entry of each colour. The picture itself is only read.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/gdi/gdi_types.h"
#include "platform/zelbrix/formats/picture_rows.h"

namespace zelbrix {

// The picture's own colours when it has at most `maxColours`, else a median cut of its colours
// at 5 bits per channel, each box giving the mean of the pixels in it.
std::vector<gdi::RGBQUAD> choosePalette(const PictureView& picture, int maxColours);

// Nearest entry (squared distance in RGB, the lowest index on a tie), remembered per colour.
class NearestColour {
public:
    explicit NearestColour(std::vector<gdi::RGBQUAD> palette);
    std::uint8_t index(std::uint8_t blue, std::uint8_t green, std::uint8_t red);

private:
    std::uint8_t search(std::uint8_t blue, std::uint8_t green, std::uint8_t red) const;

    std::vector<gdi::RGBQUAD> palette_;
    std::unique_ptr<std::uint8_t[]> index_; // per 24-bit colour
    std::unique_ptr<std::uint8_t[]> known_; // one bit per 24-bit colour
};

} // namespace zelbrix
