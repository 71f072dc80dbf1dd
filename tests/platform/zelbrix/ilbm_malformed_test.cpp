// Truncated, corrupt and lying IFF files, each refused at its step.
#include <gtest/gtest.h>

#include <string>

#include "platform/interop/codec_harness.h"
#include "platform/zelbrix/formats/ilbm_format.h"
#include "test_files.h"

namespace {

using harness::Step;
using Bytes = std::vector<std::uint8_t>;

// IFF stores numbers big-endian, high byte first.
void be16(Bytes& b, unsigned v)
{
    b.push_back(std::uint8_t(v >> 8));
    b.push_back(std::uint8_t(v));
}
void be32(Bytes& b, std::uint32_t v)
{
    be16(b, v >> 16);
    be16(b, v & 0xFFFF);
}

// Builds a chunk: a 4-byte id, a big-endian size, the data, and a zero pad byte after odd-sized
// data that the size does not count. A non-negative claimed size is written instead of the real
// one, to make chunks that lie.
Bytes chunk(const char* id, const Bytes& data, std::int64_t claimed = -1)
{
    Bytes b(id, id + 4);
    be32(b, claimed < 0 ? std::uint32_t(data.size()) : std::uint32_t(claimed));
    b.insert(b.end(), data.begin(), data.end());
    if (data.size() & 1)
        b.push_back(0);
    return b;
}

// Builds the 20-byte BMHD body: width, height, a zero 32-bit origin, planes, masking, compression,
// a pad byte, a zero transparent colour, aspect 1:1, and a page the size of the picture.
Bytes bmhd(int width, int height, int planes, int compression = 1, int masking = 0)
{
    Bytes b;
    be16(b, unsigned(width));
    be16(b, unsigned(height));
    be32(b, 0);
    b.insert(b.end(), {std::uint8_t(planes), std::uint8_t(masking), std::uint8_t(compression), 0});
    be16(b, 0);
    b.insert(b.end(), {1, 1});
    be16(b, unsigned(width));
    be16(b, unsigned(height));
    return b;
}

// Wraps the type and the chunks in a FORM chunk whose size covers them all.
Bytes form(const char* type, std::initializer_list<Bytes> chunks)
{
    Bytes inner(type, type + 4);
    for (const Bytes& c : chunks)
        inner.insert(inner.end(), c.begin(), c.end());
    return chunk("FORM", inner);
}

// CMAP of two entries, black then white, three bytes each.
const Bytes kTwoColours = {0, 0, 0, 255, 255, 255};

TEST(IlbmMalformed, EachIsRefusedAtItsStep)
{
    // Byte-run control bytes 0 to 127 copy the next n + 1 bytes, and 0x81 to 0xFF repeat the next
    // byte 257 - n times. A 16-pixel plane row takes 2 bytes, so {0xFD, 7} writes 4 and {0x02, 1,
    // 2, 3} copies 3, both past the row.
    const Bytes row16 = {0x01, 0xAA, 0x55}; // one literal plane row of 2 bytes
    harness::Picture big(fixture::randomPicture(40, 30, 8, 3));
    const Bytes bigFile = harness::encode(zelbrix::writeIlbm, big.dib).bytes;
    // A real 40 x 30 file of 8 planes, cut to two thirds.
    Bytes cutFile(bigFile.begin(), bigFile.begin() + std::ptrdiff_t(bigFile.size() * 2 / 3));
    cutFile[4] = cutFile[5] = 0x7F; // the FORM claims more than there is
    Bytes hamBody; // pixel 0 picks base colour 5
    // Each plane row is a 2-byte literal; planes 0 and 2 set bits 0 and 2 of the first pixel, and
    // planes 4 and 5 stay clear.
    for (int p = 0; p < 6; ++p)
        hamBody.insert(hamBody.end(), {0x01, std::uint8_t(p == 0 || p == 2 ? 0x80 : 0), 0});
    // Refused at the header: a 4000 x 4000 8-plane picture needs 500 x 8 x 4000 = 16,000,000 body
    // bytes, but a 2-byte body expands to at most 128; an uncompressed 16 x 2 body needs 4 bytes
    // but has 2. Refused at the pixels: both planes set give index 3 over a two-entry map, and the
    // chunky PBM's second pixel is 2.
    harness::expectRefused(zelbrix::readIlbm, {
        {"empty file", Step::Header, {}},
        {"not a FORM", Step::Header, chunk("LIST", {'I', 'L', 'B', 'M'})},
        {"FORM of another type", Step::Header, form("ACBM", {chunk("BMHD", bmhd(16, 1, 1)), chunk("BODY", row16)})},
        {"no BMHD before BODY", Step::Header, form("ILBM", {chunk("BODY", row16), chunk("BMHD", bmhd(16, 1, 1))})},
        {"no BODY", Step::Header, form("ILBM", {chunk("BMHD", bmhd(16, 1, 1)), chunk("CMAP", kTwoColours)})},
        {"BMHD cut short", Step::Header, form("ILBM", {chunk("BMHD", {0, 16, 0, 1}), chunk("BODY", row16)})},
        {"chunk size past the file", Step::Header, form("ILBM", {chunk("BMHD", bmhd(16, 1, 1), 9999)})},
        {"no planes", Step::Header, form("ILBM", {chunk("BMHD", bmhd(16, 1, 0)), chunk("BODY", row16)})},
        {"9 planes", Step::Header, form("ILBM", {chunk("BMHD", bmhd(16, 1, 9)), chunk("BODY", row16)})},
        {"hold-and-modify of 5 planes", Step::Header, form("ILBM", {chunk("BMHD", bmhd(16, 1, 5)), chunk("CAMG", {0, 0, 8, 0}), chunk("BODY", row16)})},
        {"unknown compression", Step::Header, form("ILBM", {chunk("BMHD", bmhd(16, 1, 1, 2)), chunk("BODY", row16)})},
        {"width 0", Step::Header, form("ILBM", {chunk("BMHD", bmhd(0, 1, 1)), chunk("BODY", row16)})},
        {"body cannot expand to the picture", Step::Header, form("ILBM", {chunk("BMHD", bmhd(4000, 4000, 8)), chunk("BODY", {0x81, 0})})},
        {"uncompressed body too short", Step::Header, form("ILBM", {chunk("BMHD", bmhd(16, 2, 1, 0)), chunk("BODY", {1, 2})})},
        {"the FORM is cut off", Step::Header, cutFile},
        {"run past the row", Step::Pixels, form("ILBM", {chunk("BMHD", bmhd(16, 1, 1)), chunk("BODY", {0xFD, 7})})},
        {"literal past the row", Step::Pixels, form("ILBM", {chunk("BMHD", bmhd(16, 1, 1)), chunk("BODY", {0x02, 1, 2, 3})})},
        {"body ends inside the picture", Step::Pixels, form("ILBM", {chunk("BMHD", bmhd(16, 2, 1)), chunk("BODY", {0x01, 1, 2})})},
        {"index past the colour map", Step::Pixels,
         form("ILBM", {chunk("BMHD", bmhd(16, 1, 2)), chunk("CMAP", kTwoColours), chunk("BODY", {0x01, 0x80, 0, 0x01, 0x80, 0})})},
        {"hold-and-modify base colour past the colour map", Step::Pixels,
         form("ILBM", {chunk("BMHD", bmhd(16, 1, 6)), chunk("CAMG", {0, 0, 8, 0}), chunk("CMAP", kTwoColours), chunk("BODY", hamBody)})},
        {"chunky index past the colour map", Step::Pixels,
         form("PBM ", {chunk("BMHD", bmhd(2, 1, 8)), chunk("CMAP", kTwoColours), chunk("BODY", {0x01, 1, 2})})},
    });
    // The same one-plane header with a fitting literal row loads.
    harness::expectLoads(zelbrix::readIlbm, form("ILBM", {chunk("BMHD", bmhd(16, 1, 1)), chunk("BODY", row16)}));
    // 0xFF repeats 7 twice, filling the 2-byte row exactly.
    harness::expectLoads(zelbrix::readIlbm, form("ILBM", {chunk("BMHD", bmhd(16, 1, 1)), chunk("BODY", {0xFF, 7})}));
    // Only plane 0 is set for pixel 0, giving index 1 inside the two-entry map, unlike the refused
    // case with both planes set.
    harness::expectLoads(zelbrix::readIlbm,
                         form("ILBM", {chunk("BMHD", bmhd(16, 1, 2)), chunk("CMAP", kTwoColours), chunk("BODY", {0x01, 0x80, 0, 0x01, 0, 0})}));
    // An unaltered file from the writer must load.
    harness::expectLoads(zelbrix::readIlbm, bigFile);
}

// A mask plane after the colour planes is passed over; extra-half-brite adds the halved colours.
TEST(IlbmRead, MaskPlaneAndExtraHalfBrite)
{
    // Masking 1 adds a plane after the colour plane. Plane 0 gives pixel 0 index 1 (white) and
    // pixel 1 index 0 (black), and the all-ones mask row must not change them.
    harness::Decoded masked;
    harness::decode(zelbrix::readIlbm,
                    form("ILBM", {chunk("BMHD", bmhd(16, 1, 1, 1, 1)), chunk("CMAP", kTwoColours),
                                  chunk("BODY", {0x01, 0x80, 0x00, 0x01, 0xFF, 0xFF})}),
                    masked);
    ASSERT_TRUE(masked.ok);
    EXPECT_EQ(harness::colourAt(masked.picture.dib, 0, 0), 0xFFFFFFu);
    EXPECT_EQ(harness::colourAt(masked.picture.dib, 1, 0), 0u);

    // 96 bytes make 32 entries, all black except entry 1.
    Bytes map(96, 0);
    map[3] = 200, map[4] = 100, map[5] = 50; // entry 1
    // Pixel 0 has planes 0 and 5 set: entry 33, the halved entry 1.
    Bytes body;
    for (int p = 0; p < 6; ++p)
        body.insert(body.end(), {0x01, std::uint8_t(p == 0 || p == 5 ? 0x80 : 0), 0});
    harness::Decoded halfBrite;
    // The CAMG value 0x80 marks extra-half-brite.
    harness::decode(zelbrix::readIlbm,
                    form("ILBM", {chunk("BMHD", bmhd(16, 1, 6)), chunk("CAMG", {0, 0, 0, 0x80}), chunk("CMAP", map),
                                  chunk("BODY", body)}),
                    halfBrite);
    ASSERT_TRUE(halfBrite.ok);
    // Six planes give up to 64 indices, so the picture is 8 bits deep.
    EXPECT_EQ(halfBrite.picture.bits(), 8);
    // Entry 1 halved: 200, 100, 50 become 100, 50, 25, which is 0x643219.
    EXPECT_EQ(harness::colourAt(halfBrite.picture.dib, 0, 0), 0x643219u);
}

} // namespace
