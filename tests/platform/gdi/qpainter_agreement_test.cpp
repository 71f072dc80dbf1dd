// The printer draws pictures with QPainter; our raster device must agree with it pixel for pixel
// wherever a picture is stretched without smoothing.
#include <QPainter>
#include <QRandomGenerator>
#include <gtest/gtest.h>

#include "platform/gdi/gdi.h"
#include "platform/gdi/nearest_map.h"

namespace gdi {
namespace {

// Fills an image with opaque random colours from a generator seeded by the size, so a given size
// gets the same pixels on every run; a 3x7 image, for example, uses seed 3*7919+7 = 23764.
QImage noise(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    QRandomGenerator random(width * 7919 + height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, 0xFF000000u | (random.generate() & 0xFFFFFFu));
    return image;
}

// One stretch: the source picture's size and the rectangle it is drawn into, which may begin at a
// negative position or run past the surface.
struct Ratio {
    QSize source;
    QRect dest;
};

TEST(QPainterAgreement, UnsmoothedDrawImageMatchesTheRasterStretch)
{
    const QSize surface(400, 300);
    // The cases mix enlargements and reductions, transposed shapes and off-by-one sizes such as
    // 255x256 against 256x255, where rounding in the pixel mapping shows up first.
    const Ratio ratios[] = {
        {{3, 7}, {0, 0, 7, 3}},          {{7, 3}, {5, 4, 3, 7}},
        {{2, 2}, {1, 1, 5, 5}},          {{100, 37}, {10, 20, 37, 100}},
        {{37, 100}, {3, 2, 100, 37}},    {{640, 480}, {0, 0, 341, 277}},
        {{93, 200}, {7, 3, 256, 40}},    {{256, 255}, {0, 0, 255, 256}},
        {{999, 10}, {0, 5, 300, 10}},    {{13, 11}, {17, 9, 381, 280}},
        {{60, 50}, {-30, -20, 120, 100}}, // partly outside the surface: clipped alike
        {{50, 60}, {350, 250, 90, 80}},
    };
    for (const Ratio& r : ratios) {
        const QImage source = noise(r.source.width(), r.source.height());
        QImage expected(surface, QImage::Format_RGB32);
        // Both surfaces start white, so pixels outside the destination must match as well.
        expected.fill(Qt::white);
        {
            // The inner block ends the painter before `expected` is read, so the drawing is
            // complete. With the default render hints the image is scaled without smoothing.
            QPainter painter(&expected);
            painter.drawImage(r.dest, source);
        }
        const HDC dc = CreateDeviceDC(CreateRasterDevice(surface.width(), surface.height(), 24));
        DeviceOf(dc)->drawImage(r.dest, source);
        const QImage actual = RasterImage(dc);
        DeleteDC(dc);
        // All differing pixels are counted instead of stopping at the first one, and the message
        // names the stretch that failed.
        int differing = 0;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x)
                differing += actual.pixel(x, y) != expected.pixel(x, y);
        EXPECT_EQ(differing, 0) << r.source.width() << "x" << r.source.height() << " -> "
                                << r.dest.width() << "x" << r.dest.height();
    }
}

TEST(QPainterAgreement, MappingCoversTheSourceInOrder)
{
    // For each source and destination length, the mapped indices must rise or stay level and stay
    // below `src`. Only when the destination is at least as long as the source must the last index
    // reach `src - 1`; for 1→9 every index is 0, which is also `src - 1`.
    for (const auto& [src, dest] : {std::pair{6000, 341}, {341, 6000}, {1, 9}, {9, 1}, {255, 256}}) {
        int last = 0;
        for (int d = 0; d < dest; ++d) {
            const int s = nearestSourceIndex(d, src, dest);
            ASSERT_GE(s, last);
            ASSERT_LT(s, src);
            last = s;
        }
        if (dest >= src) {
            EXPECT_EQ(last, src - 1);
        }
    }
}

} // namespace
} // namespace gdi
