#pragma once
// The test page that both printer backends print: pictures stretched up (by whole factors) and
// down, partly off the page too, 2-pixel guide lines set pixel by pixel, rectangles, a line and
// a text. What it draws where is fixed, so that tests can look at the regions.
#include <QImage>
#include <QRect>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/gdi/canvas.h"
#include "platform/gdi/gdi.h"
#include "platform/printer/printer.h"

namespace printtest {

// A device-independent bitmap of a picture (rows bottom-up, padded to 4 bytes): 24 bits, or 8 bits
// with a palette of the picture's colours when it has at most 256 of them. The printer device puts
// paletted pictures on the page exactly and compresses direct-colour ones as photographs, so the
// exact comparisons use paletted pictures.
class TestDib {
public:
    TestDib(const QImage& picture, int bitCount)
    {
        const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
        std::memset(&info_, 0, sizeof info_);
        info_.bmiHeader.biSize = sizeof(gdi::BITMAPINFOHEADER);
        info_.bmiHeader.biWidth = rgb.width();
        info_.bmiHeader.biHeight = rgb.height();
        info_.bmiHeader.biPlanes = 1;
        info_.bmiHeader.biBitCount = gdi::WORD(bitCount);
        info_.bmiHeader.biCompression = gdi::BI_RGB;
        const int bytesPerPixel = bitCount / 8;
        const int stride = (rgb.width() * bytesPerPixel + 3) / 4 * 4;
        bits_.assign(std::size_t(stride) * std::size_t(rgb.height()), 0);
        for (int y = 0; y < rgb.height(); ++y) {
            std::uint8_t* row = bits_.data() + std::size_t(stride) * std::size_t(rgb.height() - 1 - y);
            for (int x = 0; x < rgb.width(); ++x) {
                const QRgb c = rgb.pixel(x, y);
                if (bitCount == 8) {
                    row[x] = index(c);
                } else {
                    row[3 * x] = std::uint8_t(qBlue(c));
                    row[3 * x + 1] = std::uint8_t(qGreen(c));
                    row[3 * x + 2] = std::uint8_t(qRed(c));
                }
            }
        }
        info_.bmiHeader.biClrUsed = gdi::DWORD(palette_.size());
    }

    // The whole bitmap stretched into dest.
    void draw(gdi::HDC dc, const QRect& dest) const
    {
        drawPart(dc, dest, QRect(0, 0, info_.bmiHeader.biWidth, info_.bmiHeader.biHeight));
    }

    // The part `source` (y from the top row, as a picture is seen) stretched into dest; a part
    // reaching outside the bitmap is passed on as it is.
    void drawPart(gdi::HDC dc, const QRect& dest, const QRect& source) const
    {
        gdi::StretchDIBits(dc, dest.left(), dest.top(), dest.width(), dest.height(), source.left(),
                           info_.bmiHeader.biHeight - source.top() - source.height(), source.width(),
                           source.height(), bits_.data(), reinterpret_cast<const gdi::BITMAPINFO*>(&info_),
                           gdi::DIB_RGB_COLORS, gdi::SRCCOPY);
    }

private:
    std::uint8_t index(QRgb c)
    {
        for (std::size_t i = 0; i < palette_.size(); ++i)
            if (palette_[i] == c)
                return std::uint8_t(i);
        if (palette_.size() == 256)
            throw std::logic_error("a paletted test picture has more than 256 colours");
        palette_.push_back(c);
        const std::size_t i = palette_.size() - 1;
        info_.colors[i] = {std::uint8_t(qBlue(c)), std::uint8_t(qGreen(c)), std::uint8_t(qRed(c)), 0};
        return std::uint8_t(i);
    }

    struct {
        gdi::BITMAPINFOHEADER bmiHeader;
        gdi::RGBQUAD colors[256];
    } info_;
    std::vector<QRgb> palette_;
    std::vector<std::uint8_t> bits_;
};

// Every pixel another colour, none of them white.
inline QImage TestPicture(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(20 + (x * 23 + seed * 40) % 200, 20 + (y * 37 + seed * 10) % 200,
                                      20 + (x * y * 11 + seed) % 200));
    return image;
}

// A larger picture of at most 256 colours, none of them white.
inline QImage PalettedTestPicture(int width, int height, int seed)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int i = (x * 7 + y * 13 + seed * 31) % 256;
            image.setPixel(x, y, qRgb(20 + (i * 23) % 200, 20 + (i * 37) % 200, 20 + (i * 11) % 200));
        }
    return image;
}

struct TestPage {
    // Where the pictures go, at whole factors or reduced, so every renderer places them alike.
    std::vector<QRect> pictures;
    // A picture enlarged at least four times in each direction (pdftoppm does not smooth it).
    QRect bigPicture;
    QRect guideLines; // the box whose top and left edges carry the guide lines
    QRect filled;     // a rectangle filled with the brush and outlined with the pen
    QRect text;       // the text's cell: text may differ between the backends
};

// The guide-line pattern: 10 of every 30 positions set, black and white in turn, 2 pixels wide.
inline void GuideLines(gdi::Canvas& canvas, const QRect& box)
{
    int c = 0;
    bool white = false;
    auto step = [&]() {
        if (++c == 30) {
            c = 0;
            white = !white;
        }
        return c < 10;
    };
    const gdi::COLORREF black = gdi::RGB(0, 0, 0);
    const gdi::COLORREF whiteColor = gdi::RGB(255, 255, 255);
    for (int x = box.left(); x <= box.right(); ++x)
        if (step()) {
            canvas.SetPixel(x, box.top(), white ? whiteColor : black);
            canvas.SetPixel(x, box.top() + 1, white ? whiteColor : black);
        }
    for (int y = box.top(); y <= box.bottom(); ++y)
        if (step()) {
            canvas.SetPixel(box.left(), y, white ? whiteColor : black);
            canvas.SetPixel(box.left() + 1, y, white ? whiteColor : black);
        }
}

// Draws page `page` (0 or 1) of the test job on the canvas of a page at least pageSize big.
inline TestPage DrawTestPage(gdi::Canvas& canvas, int page, const QSize& pageSize)
{
    TestPage layout;
    const gdi::HDC dc = canvas.Handle();
    const TestDib small(TestPicture(16, 12, page), 8);
    const TestDib large(PalettedTestPicture(120, 90, page + 1), 8);
    const int o = 40 * page; // the second page is laid out a little lower

    layout.bigPicture = QRect(100, 100 + o, 16 * 5, 12 * 6);
    layout.pictures = {layout.bigPicture, QRect(300, 100 + o, 32, 36), QRect(400, 100 + o, 16, 12),
                       QRect(500, 100 + o, 50, 40), QRect(600, 100 + o, 120, 45)};
    small.draw(dc, layout.pictures[0]);
    small.draw(dc, layout.pictures[1]);
    small.draw(dc, layout.pictures[2]);
    large.draw(dc, layout.pictures[3]);
    large.draw(dc, layout.pictures[4]);
    // Reduced and cut by the left edge of the page, enlarged and cut by the right edge.
    large.draw(dc, QRect(-17, 300 + o, 61, 50));
    small.draw(dc, QRect(pageSize.width() - 30, 300 + o, 64, 48));
    layout.pictures.push_back(QRect(0, 300 + o, 44, 50));
    layout.pictures.push_back(QRect(pageSize.width() - 30, 300 + o, 30, 48));

    layout.guideLines = QRect(100, 500 + o, 700, 400);
    GuideLines(canvas, layout.guideLines);

    layout.filled = QRect(300, 600 + o, 200, 100);
    canvas.Pen.Color = gdi::RGB(0, 0, 160);
    canvas.Brush.Color = gdi::RGB(200, 230, 0);
    canvas.Rectangle(layout.filled.left(), layout.filled.top(), layout.filled.right() + 1,
                     layout.filled.bottom() + 1);
    canvas.Pen.Color = gdi::RGB(160, 0, 0);
    canvas.MoveTo(600, 650 + o);
    canvas.LineTo(900, 650 + o);
    // Guide-line pixels over a picture, as on a sheet.
    GuideLines(canvas, QRect(300, 100 + o, 32, 36));

    canvas.Font.Height = 40;
    const QString note = QStringLiteral("Rand für Klebstoff, NICHT abschneiden");
    layout.text = QRect(100, 1000 + o, canvas.TextWidth(note), canvas.TextHeight(note));
    canvas.TextOut(layout.text.left(), layout.text.top(), note);
    return layout;
}

// A job of two test pages on the printer; the layouts of its pages.
inline std::vector<TestPage> PrintTestJob(printer::TPrinter& p)
{
    std::vector<TestPage> layouts;
    const QSize page(p.PageWidth(), p.PageHeight());
    p.BeginDoc();
    layouts.push_back(DrawTestPage(p.Canvas(), 0, page));
    p.NewPage();
    layouts.push_back(DrawTestPage(p.Canvas(), 1, page));
    p.EndDoc();
    return layouts;
}

} // namespace printtest
