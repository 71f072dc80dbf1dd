#pragma once
// The crop frame of the retouch view as plain arithmetic. The marked part of the picture is a
// rectangle in picture pixels (y from the top row, right and bottom exclusive); its frame is the
// same rectangle in view pixels, with right and bottom on the column and row of the frame's lines.
// Every rounding here is to the nearest integer with halves to the even neighbour.
#include <cstdint>

namespace retouch {

struct Rect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
    bool operator==(const Rect&) const = default;
};

// How the picture is shown: shown size over picture size, and the last view column and row the
// picture covers (-1 when it is shown with no width or height).
struct ViewScale {
    double x;
    double y;
    std::int32_t maxX;
    std::int32_t maxY;
    bool showsPicture() const { return maxX >= 0 && maxY >= 0; }
};

ViewScale viewScaleOf(int shownWidth, int shownHeight, int pictureWidth, int pictureHeight);

// The frame of a crop rectangle in a view showing the picture at shownWidth x shownHeight; right
// and bottom are held to the last shown column and row, left and top are not limited.
Rect frameOfCrop(const Rect& crop, int shownWidth, int shownHeight, int pictureWidth,
                 int pictureHeight);

// Which sides of the frame follow the pointer during a drag.
struct Grabs {
    bool left = false;
    bool right = false;
    bool top = false;
    bool bottom = false;
    bool any() const { return left || right || top || bottom; }
    bool operator==(const Grabs&) const = default;
};

// The frame edges within 4 pixels of the pointer (x, y). An edge counts only while the pointer
// lies within the frame's extent along it; of left and right only one is taken, left first, and
// likewise top before bottom.
Grabs edgesNear(const Rect& frame, int x, int y);

// The class library's cursor identifiers the view uses.
enum Cursor : std::int16_t {
    crDefault = 0,
    crSizeNESW = -6,
    crSizeNS = -7,
    crSizeNWSE = -8,
    crSizeWE = -9,
};

// The sizing pointer for the edges near it: a double arrow across the edge, or across the corner.
Cursor sizingCursor(const Grabs& near);

// The picture pixel under view pixel v at the given scale (which must not be 0).
std::int32_t pictureCoordinate(int v, double scale);

// One mouse move of a frame drag: the grabbed sides take the pointer, the frame is held inside
// the shown picture (right and bottom one short of its last column and row), the crop rectangle
// is computed again from all four sides, and an edge pulled across the opposite one becomes that
// one. The view must show the picture.
struct DragStep {
    Rect frame;
    Rect crop;
    Grabs grabs;
};
DragStep dragFrame(Rect frame, Grabs grabs, int x, int y, const ViewScale& view);

} // namespace retouch
