// Palette objects, and selecting and realising them in device contexts.
#include <algorithm>

#include "platform/gdi/gdi.h"
#include "platform/gdi/nearest_palette.h"
#include "platform/gdi/objects.h"

namespace gdi {

HPALETTE CreatePalette(const LOGPALETTE* palette)
{
    // Refusing zero entries and more than 256 keeps every palette made here between 1 and 256
    // entries.
    if (!palette || palette->palNumEntries == 0 || palette->palNumEntries > 256)
        return 0;
    objects::Palette made;
    made.entries.assign(palette->palPalEntry, palette->palPalEntry + palette->palNumEntries);
    return objects::add(std::move(made));
}

UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color)
{
    const objects::Palette* p = objects::find<objects::Palette>(palette);
    if (!p || p->entries.empty())
        return CLR_INVALID;
    // The empty check above keeps nearestPaletteIndex's precondition of at least one entry.
    return UINT(nearestPaletteIndex(p->entries.data(), int(p->entries.size()), GetRValue(color),
                                    GetGValue(color), GetBValue(color)));
}

UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* out)
{
    const objects::Palette* p = objects::find<objects::Palette>(palette);
    if (!p)
        return 0;
    const UINT size = UINT(p->entries.size());
    // A null buffer asks for the entry count; start and count are ignored then.
    if (!out)
        return size;
    if (start >= size)
        return 0;
    // Copies what fits from start: size 16, start 10, count 20 gives 6 entries.
    const UINT n = std::min(count, size - start);
    std::copy_n(p->entries.begin() + start, n, out);
    return n;
}

HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground)
{
    (void)forceBackground; // one program draws at a time: background and foreground alike
    objects::Dc* d = objects::find<objects::Dc>(dc);
    if (!d || !objects::find<objects::Palette>(palette))
        return 0;
    // Only the handle is stored; the colours reach the device when RealizePalette is called.
    const HPALETTE previous = d->palette;
    d->palette = palette;
    return previous;
}

UINT RealizePalette(HDC dc)
{
    objects::Dc* d = objects::find<objects::Dc>(dc);
    if (!d)
        return UINT(GDI_ERROR);
    const objects::Palette* p = objects::find<objects::Palette>(d->palette);
    if (!p)
        return UINT(GDI_ERROR); // the palette was deleted while selected
    // A direct-colour device has no RC_PALETTE, so realising maps no entries there.
    if (!(d->device->caps(RASTERCAPS) & RC_PALETTE))
        return 0;
    // The device decides how many entries it keeps; the result is the palette's full size.
    d->device->realizePalette(p->entries.data(), int(p->entries.size()));
    return UINT(p->entries.size());
}

} // namespace gdi
