#pragma once
// The image area of a sheet: the printable page less the right and bottom glue margins, in
// printer pixels. The layout, the print job and the slicing all use this one formula.

namespace poster {

// The glue-margin percentages as the poster code reads them: gx right, gy bottom (whole numbers
// 0 to 10), counted in the image area only while the glue margin is on (k).
struct GlueMargins {
    int gx = 5;
    int gy = 5;
    bool on = true; // k = 1
    int k() const { return on ? 1 : 0; }
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// Round((100 - gx x k) x pageWidth / 100) by Round((100 - gy x k) x pageHeight / 100).
Size imageArea(int pageWidth, int pageHeight, const GlueMargins& glue);

} // namespace poster
