/*
 * Keeps every GDI object in one process-wide map from handle to a variant. add and find create the
 * stock objects before anything else. add hands out the next free handle. find returns the object
 * only when the entry holds the kind asked for. remove erases a non-stock entry and lowers the
 * live count. newDc fills a context with the stock handles and points a memory context at the
 * stock bitmap's surface.
 */
#include "platform/gdi/objects.h"

#include <unordered_map>

#include "platform/gdi/default_palette.h"
#include "platform/gdi/raster_device.h"

namespace gdi::objects {

namespace {

struct Entry {
    Object object;
    // Stock entries cannot be removed and are left out of live.
    bool stock = false;
};

struct Table {
    std::unordered_map<HGDIOBJ, Entry> entries;
    HGDIOBJ next = 0x100;
    int live = 0;

    HGDIOBJ insert(Object object, bool stock)
    {
        // Handles are not reused while the 32-bit range lasts; after wrapping, 0 and handles
        // still alive are passed over.
        while (next == 0 || entries.count(next) != 0)
            ++next;
        const HGDIOBJ handle = next++;
        entries.emplace(handle, Entry{std::move(object), stock});
        if (!stock)
            ++live;
        return handle;
    }
};

Table& table()
{
    // Function-local static, so the table exists at its first use whatever the static
    // initialisation order.
    static Table t;
    return t;
}

struct Stock {
    HPALETTE palette;
    HPEN pen;
    HBRUSH brush;
    HFONT font;
    HBITMAP bitmap;
};

const Stock& stock()
{
    // Runs once. Because add and find call it before inserting, the stock objects take the first
    // handles, 0x100 for the palette to 0x104 for the bitmap.
    static const Stock s = [] {
        Table& t = table();
        Stock made{};
        made.palette = t.insert(Palette{defaultPaletteEntries()}, true);
        made.pen = t.insert(Pen{}, true);
        made.brush = t.insert(Brush{}, true);
        made.font = t.insert(Font{}, true);
        made.bitmap = t.insert(Bitmap{1, 1, 1, std::make_shared<RasterDevice>(1, 1, 1)}, true);
        return made;
    }();
    return s;
}

} // namespace

HGDIOBJ add(Object object)
{
    stock();
    return table().insert(std::move(object), false);
}

template <typename T>
T* find(HGDIOBJ handle)
{
    if (handle == 0)
        return nullptr;
    stock();
    auto& entries = table().entries;
    const auto found = entries.find(handle);
    if (found == entries.end())
        return nullptr;
    // get_if gives null when the entry holds another kind, such as a pen handle asked for as a
    // Brush.
    return std::get_if<T>(&found->second.object);
}

// Explicit instantiations for each alternative of Object, because the template body is in this
// file only.
template Palette* find<Palette>(HGDIOBJ);
template Bitmap* find<Bitmap>(HGDIOBJ);
template Pen* find<Pen>(HGDIOBJ);
template Brush* find<Brush>(HGDIOBJ);
template Font* find<Font>(HGDIOBJ);
template Dc* find<Dc>(HGDIOBJ);

bool remove(HGDIOBJ handle)
{
    Table& t = table();
    const auto found = t.entries.find(handle);
    if (handle == 0 || found == t.entries.end() || found->second.stock)
        return false;
    t.entries.erase(found);
    --t.live;
    return true;
}

bool isStock(HGDIOBJ handle)
{
    const auto& entries = table().entries;
    const auto found = entries.find(handle);
    return found != entries.end() && found->second.stock;
}

int liveCount()
{
    return table().live;
}

HPALETTE stockPalette() { return stock().palette; }
HPEN stockPen() { return stock().pen; }
HBRUSH stockBrush() { return stock().brush; }
HFONT stockFont() { return stock().font; }
HBITMAP stockBitmap() { return stock().bitmap; }

Dc newDc(Dc::Kind kind, std::shared_ptr<Device> device)
{
    Dc dc;
    dc.kind = kind;
    dc.device = std::move(device);
    dc.palette = stockPalette();
    dc.pen = stockPen();
    dc.brush = stockBrush();
    dc.font = stockFont();
    if (kind == Dc::Kind::Memory) {
        dc.bitmap = stockBitmap();
        // The stock bitmap's 1 x 1 surface is shared by each new memory context until another
        // bitmap is selected.
        dc.device = find<Bitmap>(dc.bitmap)->surface;
    }
    return dc;
}

} // namespace gdi::objects
