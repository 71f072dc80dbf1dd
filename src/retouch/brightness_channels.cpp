#include "retouch/brightness_channels.h"

#include <algorithm>

#include "image/palette_entries.h"
#include "retouch/filter_row_bands.h"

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

// Rows do not depend on each other, so several threads share the rows of a large picture; a
// thread is worth its start and its meetings only for a few megabytes of rows.
void applyToPixels(TDib& dib, const ChannelTable& table, const zelbrix::Progress& progress)
{
    const gdi::BITMAPINFOHEADER& h = dib.BitmapInfo->bmiHeader;
    const std::int64_t width = h.biWidth;
    const std::int32_t height = h.biHeight;
    constexpr std::int64_t kBytesPerWorker = std::int64_t(4) << 20;
    const int workers = int(std::min<std::int64_t>(RowBandWorkers(), 1 + 3 * width * height / kBytesPerWorker));
    ChangedProgress bar(progress);
    RunRowBands(height, workers, [&bar](int percent) { bar(percent); }, [&](std::int32_t y, int) {
        std::uint8_t* row = dib.Bits + std::int64_t(height - 1 - y) * dib.BytesPerLine;
        for (std::int64_t i = 0; i < 3 * width; ++i)
            row[i] = table[row[i]];
    });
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
