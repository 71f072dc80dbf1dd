/*
 * ReduceDepth checks the pair of depths, asks the library for a new picture, writes its palette
 * for 4 or 8 bits, then fills its pixels with one of four routines chosen from the target and the
 * method. If anything fails once the picture exists, the picture is freed with deldib and NoMemory
 * is returned. A caller therefore receives a picture only together with Reduced.
 */
#include "image/depth_reduction.h"

#include "image/dib_access.h"
#include "image/httables.h"
#include "image/mydither.h"
#include "image/palette_entries.h"
#include "image/popularity_palette.h"
#include "image/reduction_pixels.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

bool isReduction(int from, int to)
{
    return (to == 1 && (from == 24 || from == 8 || from == 4)) || (to == 4 && (from == 24 || from == 8)) ||
           (to == 8 && from == 24);
}

// Entries at .. at + count - 1 from `colours` (red, green, blue).
void writeTable(TDib& dib, const std::array<std::uint8_t, 3>* colours, int count, int at = 0)
{
    for (int k = 0; k < count; ++k)
        WritePaletteEntry(dib, at + k, colours[k][0], colours[k][1], colours[k][2]);
}

// Writes the palette of a 4- or 8-bit result and makes its handle again.
bool writePalette(TDib source, TDib& out, int target, const ReductionChoices& choices,
                  const zelbrix::Progress& progress)
{
    if (choices.optimisedPalette) {
        PopularColourList popular{};
        if (target == 4) {
            if (!PopularityPalette(source, 16, 5, popular, progress))
                return false;
            writeTable(out, popular.data(), 16);
        } else if (choices.windowsColours) {
            // With the Windows colours, the whole halftone palette is written first. Then entries
            // 10..245 are overwritten with 236 popular colours, so the halftone palette's first
            // ten and last ten entries stay.
            writeTable(out, HalftonePalette.data(), 256);
            if (!PopularityPalette(source, 236, 4, popular, progress))
                return false;
            writeTable(out, popular.data(), 236, 10);
        } else {
            if (!PopularityPalette(source, 256, 4, popular, progress))
                return false;
            writeTable(out, popular.data(), 256);
        }
    } else if (target == 4) {
        writeTable(out, StdPalette16.data(), 16);
    } else {
        writeTable(out, HalftonePalette.data(), 256);
    }
    RemakePaletteHandle(out);
    // Success here means the palette handle could be made again. The Floyd-Steinberg routine
    // builds its nearest-entry search from that handle.
    return out.PaletteHandle != 0;
}

bool fillPixels(TDib source, TDib out, int target, ReductionMethod method, const zelbrix::Progress& progress)
{
    // For 1 bit, the nearest colour means a threshold: a 24-bit source uses the mean rule, other
    // sources the weighted one. Neither of them can fail.
    if (target == 1 && method == ReductionMethod::NearestColour) {
        if (DibBitCount(source) == 24)
            MeanThreshold(source, out, progress);
        else
            WeightedThreshold(source, out, progress);
        return true;
    }
    // Error diffusion covers Floyd-Steinberg at every depth and any method other than nearest
    // colour at 1 bit. It is the only rule here that can report failure.
    if (method == ReductionMethod::FloydSteinberg || target == 1)
        return FloydSteinbergDither(source, out, progress);
    // The ordered dither applies only to 8 bits. A 4-bit ordered dither falls through to the
    // nearest-entry fill.
    if (method == ReductionMethod::OrderedDither && target == 8) {
        OrderedDitherFill(source, out, progress);
        return true;
    }
    return NearestEntryFill(source, out, progress);
}

} // namespace

Reduction ReduceDepth(TDib source, int target, const ReductionChoices& choices, const zelbrix::Progress& progress)
{
    if (!isReduction(DibBitCount(source), target))
        return {ReductionStatus::NotAReduction};
    TDib out{};
    newdib(out, DibWidth(source), DibHeight(source), target, nullptr, 0);
    if (out.MemHandle == 0)
        return {ReductionStatus::NoMemory};
    // A 1-bit result keeps the library's palette, black at 0 and white at 1. The palette and the
    // pixel rules fail only when a handle or a working table cannot be made.
    if ((target != 1 && !writePalette(source, out, target, choices, progress)) ||
        !fillPixels(source, out, target, choices.method, progress)) {
        // The half-made picture is freed before returning, so a failed reduction leaves nothing
        // allocated.
        deldib(out);
        return {ReductionStatus::NoMemory};
    }
    return {ReductionStatus::Reduced, out};
}
