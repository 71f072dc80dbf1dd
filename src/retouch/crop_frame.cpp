/*
 * Converts the crop rectangle between picture pixels and view pixels, and carries the pointer
 * logic of dragging its frame. frameOfCrop scales a crop into the view so it can be drawn.
 * edgesNear and sizingCursor choose the grabbed sides and the pointer shape. dragFrame moves those
 * sides on each mouse move, holds them inside the view from viewScaleOf, and maps the frame back
 * through pictureCoordinate. The Grabs it returns feed the next move, because sides can trade
 * places.
 */
#include "retouch/crop_frame.h"

#include <utility>

#include "platform/rtl/rounding.h"

namespace retouch {

namespace {

// v x shown / picture, the product in 64 bits (a large picture in a zoomed view passes 32 bits).
std::int32_t toView(std::int32_t v, int shown, int picture)
{
    // For v 3, shown 1 and picture 2, the quotient 1.5 rounds to 2; for v 1, the quotient 0.5
    // rounds to 0.
    return std::int32_t(rtl::Round(static_cast<long double>(std::int64_t(v) * shown) / picture));
}

// The pointer's distance to an edge is at most 4 pixels.
bool within4(int p, int edge)
{
    // The bounds are strict, so p runs from edge - 4 to edge + 4, a band nine pixels wide.
    return edge - 5 < p && p < edge + 5;
}

} // namespace

ViewScale viewScaleOf(int shownWidth, int shownHeight, int pictureWidth, int pictureHeight)
{
    // maxX is shownWidth - 1, so a view with no width gives -1 and showsPicture returns false.
    return {double(shownWidth) / pictureWidth, double(shownHeight) / pictureHeight, shownWidth - 1,
            shownHeight - 1};
}

Rect frameOfCrop(const Rect& crop, int shownWidth, int shownHeight, int pictureWidth,
                 int pictureHeight)
{
    Rect f{toView(crop.left, shownWidth, pictureWidth), toView(crop.top, shownHeight, pictureHeight),
           toView(crop.right, shownWidth, pictureWidth), toView(crop.bottom, shownHeight, pictureHeight)};
    // An exclusive right or bottom edge can scale to exactly shownWidth or shownHeight; pulling it
    // back puts the frame line on the last shown column or row.
    if (f.right > shownWidth - 1)
        f.right = shownWidth - 1;
    if (f.bottom > shownHeight - 1)
        f.bottom = shownHeight - 1;
    return f;
}

Grabs edgesNear(const Rect& f, int x, int y)
{
    Grabs g;
    const bool alongVertical = f.top <= y && y <= f.bottom;
    const bool alongHorizontal = f.left <= x && x <= f.right;
    g.left = within4(x, f.left) && x < f.right && alongVertical;
    // On a frame less than nine pixels wide the pointer can be near both sides; only left is taken
    // then, so one side follows the pointer.
    g.right = !g.left && within4(x, f.right) && x > f.left && alongVertical;
    g.top = within4(y, f.top) && y < f.bottom && alongHorizontal;
    g.bottom = !g.top && within4(y, f.bottom) && y > f.top && alongHorizontal;
    return g;
}

Cursor sizingCursor(const Grabs& near)
{
    const bool horizontal = near.left || near.right;
    const bool vertical = near.top || near.bottom;
    if (!horizontal && !vertical)
        return crDefault;
    if (!vertical)
        return crSizeWE;
    if (!horizontal)
        return crSizeNS;
    // Left-top and right-bottom share one diagonal; the other two corners share the other.
    return (near.left && near.top) || (near.right && near.bottom) ? crSizeNWSE : crSizeNESW;
}

std::int32_t pictureCoordinate(int v, double scale)
{
    // View pixel 150 at scale 0.25 gives picture pixel 600.
    return std::int32_t(rtl::Round(static_cast<long double>(v) / scale));
}

DragStep dragFrame(Rect f, Grabs grabs, int x, int y, const ViewScale& view)
{
    if (grabs.left)
        f.left = x;
    if (grabs.right)
        f.right = x;
    if (grabs.top)
        f.top = y;
    if (grabs.bottom)
        f.bottom = y;

    // Right and bottom stop one short of the last shown column and row; the other limits keep a
    // pointer that left the view quickly from carrying the rectangle outside the picture.
    if (f.left < 0)
        f.left = 0;
    if (f.top < 0)
        f.top = 0;
    if (f.right > view.maxX - 1)
        f.right = view.maxX - 1;
    if (f.bottom > view.maxY - 1)
        f.bottom = view.maxY - 1;
    if (f.left > view.maxX)
        f.left = view.maxX;
    if (f.top > view.maxY)
        f.top = view.maxY;
    if (f.right < 0)
        f.right = 0;
    if (f.bottom < 0)
        f.bottom = 0;

    // All four sides are converted again, not only the grabbed ones, so the crop matches the
    // clamped frame.
    Rect crop{pictureCoordinate(f.left, view.x), pictureCoordinate(f.top, view.y),
              pictureCoordinate(f.right, view.x), pictureCoordinate(f.bottom, view.y)};
    // When a side is pulled past its opposite, the two trade places in the crop only, and their
    // grab flags swap with them; the frame is returned as dragged.
    if (crop.right < crop.left) {
        std::swap(crop.left, crop.right);
        std::swap(grabs.left, grabs.right);
    }
    if (crop.bottom < crop.top) {
        std::swap(crop.top, crop.bottom);
        std::swap(grabs.top, grabs.bottom);
    }
    return {f, crop, grabs};
}

} // namespace retouch
