#pragma once
// Scaling a picture into a larger or smaller one by fixed-point steps of 1/1024 pixel: with W, H
// the source's size and NewW, NewH the target's, fx = W * 1024 div NewW and fy = H * 1024 div NewH
// (truncating); target column x samples source column (x * fx) shr 10 with the fraction
// (x * fx) mod 1024, target row y likewise with fy. Nearest neighbour at every depth; bilinear
// blending of 24-bit pictures when asked for and the picture grows or keeps its size both ways.
#include <cstdint>
#include <functional>

#include "platform/zelbrix/tdib.h"

// Percentage done before each target row, in order.
using ResizeProgress = std::function<void(int percent)>;

struct ResizeSteps {
    std::int32_t fx;
    std::int32_t fy;
};
ResizeSteps ResizeStepsFor(std::int32_t W, std::int32_t H, std::int32_t NewW, std::int32_t NewH);

// True when the 24-bit path blends: interpolation asked for and no axis shrinks.
bool ResizeBlends(const TDib& source, std::int32_t NewW, std::int32_t NewH, bool interpolate);

// Fills `target` (made by newdib at the new size with the source's depth, all pixels 0) from
// `source`. 1-bit pictures go through getpixel and setpixel with rows counted from the top; the
// other depths read and write stored rows directly, counted from the bottom, so that the rows
// kept when shrinking differ between the two. Other depths write no pixel. Progress gets
// y * 100 div (NewH - 1) before target row y (0 for a target one row high).
void ResizeDibPixels(const TDib& source, TDib& target, bool interpolate, const ResizeProgress& progress);
