/*
 * Builds the fixed palettes once, on first use, and picks a halftone entry for a colour. Each
 * channel is quantised onto the cube's six levels, or a grey onto a 46-step ramp of the cube's
 * greys and the extra greys. The 8 x 8 threshold at the pixel's position decides whether a value
 * rounds up a step.
 */
#include "platform/zelbrix/library_palettes.h"

#include <algorithm>

namespace zelbrix {

namespace {

constexpr int kBayer8[8][8] = {
    {0, 32, 8, 40, 2, 34, 10, 42},   {48, 16, 56, 24, 50, 18, 58, 26},
    {12, 44, 4, 36, 14, 46, 6, 38},  {60, 28, 52, 20, 62, 30, 54, 22},
    {3, 35, 11, 43, 1, 33, 9, 41},   {51, 19, 59, 27, 49, 17, 57, 25},
    {15, 47, 7, 39, 13, 45, 5, 37},  {63, 31, 55, 23, 61, 29, 53, 21},
};

constexpr int kExtraGreys = 40;

// Spaces the extra greys evenly, strictly between black and white: k = 0 gives 6 and k = 39 gives
// 248.
int extraGrey(int k) { return (k + 1) * 255 / (kExtraGreys + 1); }

struct GreyRamp {
    std::array<int, 46> value;
    std::array<std::uint8_t, 46> index;
};

const GreyRamp& greyRamp()
{
    static const GreyRamp ramp = [] {
        std::array<std::pair<int, int>, 46> all{};
        // i * 43 = i * 36 + i * 6 + i, the cube entry whose three levels are all i.
        for (int i = 0; i < 6; ++i)
            all[i] = {i * 51, i * 43}; // the cube's grey: r = g = b = i
        for (int k = 0; k < kExtraGreys; ++k)
            all[6 + k] = {extraGrey(k), 216 + k};
        // Sorting by value interleaves the extra greys with the cube's greys, so the ramp rises
        // and upper_bound can search it.
        std::sort(all.begin(), all.end());
        GreyRamp r{};
        for (int i = 0; i < 46; ++i) {
            r.value[i] = all[i].first;
            r.index[i] = std::uint8_t(all[i].second);
        }
        return r;
    }();
    return ramp;
}

// True when the fraction num/den of the way from one level to the next passes the threshold.
bool above(int num, int den, int threshold)
{
    // Compares num/den with (2 * threshold + 1)/128: threshold 0 rounds up past 1/128 of a step,
    // threshold 63 only past 127/128.
    return num * 128 > (2 * threshold + 1) * den;
}

} // namespace

const std::array<gdi::RGBQUAD, 16>& defaultPalette16()
{
    static const std::array<gdi::RGBQUAD, 16> p = {{
        {0, 0, 0, 0},       {0, 0, 128, 0},     {0, 128, 0, 0},   {0, 128, 128, 0},
        {128, 0, 0, 0},     {128, 0, 128, 0},   {128, 128, 0, 0}, {192, 192, 192, 0},
        {128, 128, 128, 0}, {0, 0, 255, 0},     {0, 255, 0, 0},   {0, 255, 255, 0},
        {255, 0, 0, 0},     {255, 0, 255, 0},   {255, 255, 0, 0}, {255, 255, 255, 0},
    }};
    return p;
}

const Palette256& halftonePalette()
{
    static const Palette256 p = [] {
        Palette256 t{};
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    t[r * 36 + g * 6 + b] = {std::uint8_t(b * 51), std::uint8_t(g * 51),
                                             std::uint8_t(r * 51), 0};
        for (int k = 0; k < kExtraGreys; ++k) {
            const auto v = std::uint8_t(extraGrey(k));
            t[216 + k] = {v, v, v, 0};
        }
        return t;
    }();
    return p;
}

std::uint8_t halftoneIndex(int red, int green, int blue, int x, int y)
{
    const int threshold = kBayer8[y & 7][x & 7];
    if (red == green && green == blue) {
        const GreyRamp& ramp = greyRamp();
        int i = int(std::upper_bound(ramp.value.begin(), ramp.value.end(), red) - ramp.value.begin()) - 1;
        if (i < 45 && above(red - ramp.value[i], ramp.value[i + 1] - ramp.value[i], threshold))
            ++i;
        return ramp.index[i];
    }
    auto level = [threshold](int c) {
        const int scaled = c * 5;
        const int q = scaled / 255;
        // For c = 128, 640 / 255 is level 2 with remainder 130, so it becomes level 3 where the
        // threshold is 32 or less.
        return q + (q < 5 && above(scaled % 255, 255, threshold) ? 1 : 0);
    };
    return std::uint8_t(level(red) * 36 + level(green) * 6 + level(blue));
}

} // namespace zelbrix
