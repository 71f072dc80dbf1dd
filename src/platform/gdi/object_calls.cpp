// DeleteObject, SelectObject and GetObject over the handle table.
#include <cstring>

#include "platform/gdi/gdi.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/raster_device.h"

namespace gdi {

BOOL DeleteObject(HGDIOBJ object)
{
    if (objects::isStock(object))
        return 1; // stock objects stay, as deleting them is harmless
    if (objects::find<objects::Dc>(object))
        return 0; // device contexts go with DeleteDC or ReleaseDC
    // remove refuses 0, unknown and stock handles; deleting the same handle twice returns 0 the
    // second time because the entry is gone.
    return objects::remove(object) ? 1 : 0;
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object)
{
    objects::Dc* d = objects::find<objects::Dc>(dc);
    if (!d)
        return 0;
    // Stores the new handle in the context's slot and hands back the handle it replaced, as
    // SelectObject's result.
    auto swap = [](HGDIOBJ& slot, HGDIOBJ object) {
        const HGDIOBJ previous = slot;
        slot = object;
        return previous;
    };
    // The kind is found by trying each typed lookup in turn; palettes, contexts and unknown
    // handles fall through to 0 and leave the context unchanged.
    if (objects::find<objects::Pen>(object))
        return swap(d->pen, object);
    if (objects::find<objects::Brush>(object))
        return swap(d->brush, object);
    if (objects::find<objects::Font>(object))
        return swap(d->font, object);
    if (const objects::Bitmap* bitmap = objects::find<objects::Bitmap>(object)) {
        if (d->kind != objects::Dc::Kind::Memory)
            return 0; // only memory contexts draw into bitmaps
        // The context's device becomes the bitmap's surface, so later drawing on this context
        // lands in that bitmap.
        d->device = bitmap->surface;
        return swap(d->bitmap, object);
    }
    return 0;
}

int GetObject(HGDIOBJ object, int size, void* out)
{
    if (const objects::Bitmap* bitmap = objects::find<objects::Bitmap>(object)) {
        // With no buffer the call reports the size it needs.
        if (!out)
            return int(sizeof(BITMAP));
        if (size < int(sizeof(BITMAP)))
            return 0;
        BITMAP b{};
        b.bmType = 0;
        b.bmWidth = bitmap->width;
        b.bmHeight = bitmap->height;
        // Rows are padded to whole 16-bit words: width 10 at 1 bit gives (10 + 15) / 16 * 2 = 2
        // bytes. The 64-bit product keeps large widths from overflowing.
        b.bmWidthBytes = LONG((std::int64_t(bitmap->width) * bitmap->bitsPerPixel + 15) / 16 * 2);
        b.bmPlanes = 1;
        b.bmBitsPixel = WORD(bitmap->bitsPerPixel);
        b.bmBits = nullptr;
        std::memcpy(out, &b, sizeof b);
        return int(sizeof b);
    }
    if (const objects::Palette* palette = objects::find<objects::Palette>(object)) {
        if (!out)
            return int(sizeof(WORD));
        if (size < int(sizeof(WORD)))
            return 0;
        // A palette reports only its entry count, written as a WORD.
        const WORD count = WORD(palette->entries.size());
        std::memcpy(out, &count, sizeof count);
        return int(sizeof count);
    }
    return 0;
}

int LiveObjectCount()
{
    return objects::liveCount();
}

} // namespace gdi
