#pragma once
// Runs one format's reader or writer directly, through the library's own decode target, and
// records what a test asks about: the progress reports, whether the reader got as far as making
// the picture, and the colours of the pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/zelbrix/codec.h"
#include "platform/gdi/gdi.h"
#include "platform/zelbrix/dib_builder.h"
#include "platform/zelbrix/dib_store.h"
#include "platform/zelbrix/zelbrix.h"

namespace harness {

// A picture that frees itself.
struct Picture {
    TDib dib{};
    Picture() = default;
    explicit Picture(TDib d) : dib(d) {}
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;
    ~Picture()
    {
        if (dib.Bits)
            deldib(dib);
    }
    int width() const { return dib.BitmapInfo->bmiHeader.biWidth; }
    int height() const { return dib.BitmapInfo->bmiHeader.biHeight; }
    int bits() const { return dib.BitmapInfo->bmiHeader.biBitCount; }
};

struct Decoded {
    bool ok = false;
    bool created = false; // the reader passed its header checks and made the picture
    std::vector<int> progress;
    Picture picture;
};

class RecordingTarget : public zelbrix::DecodeTarget {
public:
    explicit RecordingTarget(std::vector<int>& progress)
        : builder_([&progress](int p) { progress.push_back(p); }) {}
    bool create(int w, int h, int bits, const gdi::RGBQUAD* palette, int count) override
    {
        created = true;
        return builder_.create(w, h, bits, palette, count);
    }
    std::uint8_t* row(int y) override { return builder_.row(y); }
    void progress(int percent) override { builder_.progress(percent); }
    TDib release() { return builder_.release(); }
    bool created = false;

private:
    zelbrix::DibBuilder builder_;
};

inline void decode(zelbrix::ReadFn read, std::span<const std::uint8_t> file, Decoded& out)
{
    RecordingTarget target(out.progress);
    out.ok = read(file, target);
    out.created = target.created;
    if (out.ok)
        out.picture.dib = target.release();
}

struct Encoded {
    bool ok = false;
    std::vector<std::uint8_t> bytes;
    std::vector<int> progress;
};

inline Encoded encode(zelbrix::WriteFn write, const TDib& picture)
{
    Encoded out;
    out.ok = write(picture, out.bytes, [&out](int p) { out.progress.push_back(p); });
    return out;
}

// Progress starts at 0, ends at 100 and only rises.
inline void expectRising(const std::vector<int>& progress)
{
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.front(), 0);
    EXPECT_EQ(progress.back(), 100);
    for (std::size_t i = 1; i < progress.size(); ++i)
        EXPECT_GT(progress[i], progress[i - 1]);
}

// The colour a pixel shows, 0xRRGGBB, whatever the depth.
inline std::uint32_t colourAt(const TDib& dib, int x, int y)
{
    const std::uint32_t v = getpixel(dib, x, y);
    if (dib.BitmapInfo->bmiHeader.biBitCount == 24)
        return v & 0xFFFFFF;
    const gdi::RGBQUAD& q = dib.BitmapInfo->bmiColors[v];
    return (std::uint32_t(q.rgbRed) << 16) | (std::uint32_t(q.rgbGreen) << 8) | q.rgbBlue;
}

// The naive reference of a picture laid over white: a channel of `value` with `alpha`, both of
// `max` levels and not premultiplied, over white in real numbers, as an 8-bit level.
inline std::uint32_t overWhiteReference(double value, double alpha, double max)
{
    return std::uint32_t(std::lround((value * alpha + max * (max - alpha)) / max * 255.0 / max));
}

inline void expectSameColours(const TDib& a, const TDib& b)
{
    const auto& ha = a.BitmapInfo->bmiHeader;
    ASSERT_EQ(ha.biWidth, b.BitmapInfo->bmiHeader.biWidth);
    ASSERT_EQ(ha.biHeight, b.BitmapInfo->bmiHeader.biHeight);
    for (int y = 0; y < ha.biHeight; ++y)
        for (int x = 0; x < ha.biWidth; ++x)
            ASSERT_EQ(colourAt(a, x, y), colourAt(b, x, y)) << "at " << x << "," << y;
}

// Every stored byte and colour of a picture, to show that writing left it as it was.
inline std::vector<std::uint8_t> snapshot(const TDib& dib)
{
    const auto& h = dib.BitmapInfo->bmiHeader;
    std::vector<std::uint8_t> s(dib.Bits, dib.Bits + std::size_t(dib.BytesPerLine) * std::size_t(h.biHeight));
    const auto* colours = reinterpret_cast<const std::uint8_t*>(dib.BitmapInfo->bmiColors);
    s.insert(s.end(), colours, colours + (h.biBitCount == 24 ? 0 : 4u << h.biBitCount));
    return s;
}

// The first `keep` bytes of a file.
inline std::vector<std::uint8_t> cut(std::vector<std::uint8_t> file, std::size_t keep)
{
    file.resize(keep);
    return file;
}

// A damaged file and the step that must refuse it: the header checks, before the picture is
// made, or the pixels, after it.
enum class Step { Header, Pixels };
struct Malformed {
    const char* name;
    Step step;
    std::vector<std::uint8_t> file;
};

// Each file is refused at its step, and nothing it made is left behind.
inline void expectRefused(zelbrix::ReadFn read, const std::vector<Malformed>& files)
{
    const int objects = gdi::LiveObjectCount();
    const int pictures = zelbrix::LivePictureCount();
    for (const Malformed& m : files) {
        SCOPED_TRACE(m.name);
        Decoded d;
        decode(read, m.file, d);
        EXPECT_FALSE(d.ok);
        EXPECT_EQ(d.created, m.step == Step::Pixels);
        EXPECT_EQ(d.picture.dib.Bits, nullptr);
        EXPECT_EQ(gdi::LiveObjectCount(), objects);
        EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
    }
}

// The sound neighbours of the damaged files load, so the table refuses for the right reason.
inline void expectLoads(zelbrix::ReadFn read, const std::vector<std::uint8_t>& file)
{
    Decoded d;
    decode(read, file, d);
    EXPECT_TRUE(d.ok);
}

} // namespace harness
