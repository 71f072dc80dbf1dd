#pragma once
// The handle table behind gdi.h: every palette, bitmap, pen, brush, font and device context is
// an entry under a 32-bit handle that is never 0 and never handed out twice. Stock objects (what
// a new device context holds) live for the whole run and are not counted. The layer runs on the
// user-interface thread, as the drawing code does.
#include <memory>
#include <variant>
#include <vector>

#include "platform/gdi/device.h"
#include "platform/gdi/gdi_types.h"

namespace gdi {

class RasterDevice;

namespace objects {

struct Palette {
    std::vector<PALETTEENTRY> entries;
};

struct Bitmap {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::shared_ptr<RasterDevice> surface;
};

struct Pen {
    int style = PS_SOLID;
    int width = 1;
    COLORREF color = 0;
};

struct Brush {
    COLORREF color = RGB(255, 255, 255);
};

struct Font {
    int height = 0;
};

struct Dc {
    enum class Kind { Device, Memory, Screen } kind = Kind::Device;
    // A memory context draws into its selected bitmap's surface.
    std::shared_ptr<Device> device;
    HPALETTE palette = 0;
    HBITMAP bitmap = 0;
    HPEN pen = 0;
    HBRUSH brush = 0;
    HFONT font = 0;
    int stretchMode = BLACKONWHITE;
    int rop2 = R2_COPYPEN;
    COLORREF bkColor = RGB(255, 255, 255);
    LONG x = 0;
    LONG y = 0;
    int dotPhase = 0; // where a dotted pen goes on along a run of LineTo
};

using Object = std::variant<Palette, Bitmap, Pen, Brush, Font, Dc>;

HGDIOBJ add(Object object);
// Null for 0, unknown and deleted handles, and for handles of another kind.
template <typename T>
T* find(HGDIOBJ handle);
bool remove(HGDIOBJ handle);
bool isStock(HGDIOBJ handle);
int liveCount();

// What a new device context holds.
HPALETTE stockPalette();
HPEN stockPen();
HBRUSH stockBrush();
HFONT stockFont();
// The 1 x 1 one-bit bitmap a new memory context draws into.
HBITMAP stockBitmap();

// A new context with the stock objects selected.
Dc newDc(Dc::Kind kind, std::shared_ptr<Device> device);

} // namespace objects
} // namespace gdi
