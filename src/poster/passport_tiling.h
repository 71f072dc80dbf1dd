#pragma once
// The tiling of a passport-photo sheet: photos left to right in rows from the top of a page
// rectangle, each row starting again at the left border, rows a gap apart. One tiling serves the
// preview (a scaled page on the screen) and the printed page (printer pixels).
#include <cstdint>
#include <vector>

namespace poster {

// The sheet's settings as fractions of the page rectangle: the photo's width of its width, the
// photo's height of its height, the gap and the border across of its width and down of its
// height.
struct PassFractions {
    double width = 0.2;
    double height = 0.2;
    double spacing = 0.02;
    double border = 0.05;
};

// A photo's place, right and bottom exclusive.
struct PassPhoto {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    // The first photo of a new row can come out with no width or height when a photo is less
    // than one pixel wide or high: it counts as placed but has nothing to draw.
    bool drawable() const { return right > left && bottom > top; }
    bool operator==(const PassPhoto&) const = default;
};

// Whether the settings can place photos at all: a photo of no width or a negative gap would
// never move on along its row.
bool passportTilingPossible(const PassFractions& f);

// Every photo placed in the rectangle, in order. The rectangle must be at least 1 pixel wide and
// high, and passportTilingPossible must hold; otherwise no photo is placed.
std::vector<PassPhoto> passportPhotos(const PassFractions& f, int left, int top, int right,
                                      int bottom);

// How many of the photos passportPhotos places have something to draw, counted without keeping
// them: a print whose page would get none is refused before its job opens.
std::int64_t drawablePassportPhotos(const PassFractions& f, int left, int top, int right, int bottom);

// The print's progress after `placed` photos, against the count of the last preview: placed x
// 100 div previewCount, shown full (100) where the page holds more than the preview counted.
// -1 when the preview counted none: the bar is then not moved photo by photo.
int passportProgress(int placed, int previewCount);

} // namespace poster
