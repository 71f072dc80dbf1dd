#include "retouch/brightness_channels.h"

#include "image/palette_entries.h"

namespace {

// Passes a percentage on only when it changes: the bar changes a hundred times at most, and
// asking it for every row of a large picture costs more than the row.
class ChangedProgress {
public:
    explicit ChangedProgress(const zelbrix::Progress& progress) : progress_(progress) {}
    void operator()(int percent)
    {
        if (percent != shown_)
            progress_(percent);
        shown_ = percent;
    }

private:
    const zelbrix::Progress& progress_;
    int shown_ = 0; // the bar shows 0 when a walk begins
};

void applyToPalette(TDib& dib, int entries, const ChannelTable& table, const zelbrix::Progress& progress)
{
    ChangedProgress bar(progress);
    for (int i = 0; i < entries; ++i) {
        bar(zelbrix::rowPercent(i, entries));
        const gdi::PALETTEENTRY& e = dib.LogPalette.palPalEntry[i];
        WritePaletteEntry(dib, i, table[e.peRed], table[e.peGreen], table[e.peBlue]);
    }
    RemakePaletteHandle(dib);
}

// One thread: a table lookup per byte runs at memory speed, and threads that must meet for each
// band of rows (to keep the progress in row order) lose more than they gain on a busy machine.
void applyToPixels(TDib& dib, const ChannelTable& table, const zelbrix::Progress& progress)
{
    const gdi::BITMAPINFOHEADER& h = dib.BitmapInfo->bmiHeader;
    const std::int64_t width = h.biWidth;
    const std::int64_t height = h.biHeight;
    ChangedProgress bar(progress);
    for (std::int64_t y = 0; y < height; ++y) {
        bar(zelbrix::rowPercent(y, height));
        std::uint8_t* row = dib.Bits + (height - 1 - y) * dib.BytesPerLine;
        for (std::int64_t i = 0; i < 3 * width; ++i)
            row[i] = table[row[i]];
    }
}

} // namespace

int PaletteEntryCount(const TDib& dib)
{
    switch (dib.BitmapInfo->bmiHeader.biBitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

void ApplyChannelTable(TDib& dib, const ChannelTable& table, const zelbrix::Progress& progress)
{
    progress(0);
    if (const int entries = PaletteEntryCount(dib); entries > 0)
        applyToPalette(dib, entries, table, progress);
    else
        applyToPixels(dib, table, progress);
    progress(0);
}
