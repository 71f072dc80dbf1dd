// The PDF file printer's own file: what readers find in it, that it appears under its name only
// once complete, that nothing leaves the printable area, and that photographs keep their block
// grid and transparent pixels leave the page as it was.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "platform/gdi/gdi.h"
#include "platform/printer/pdf_structure.h"
#include "platform/printer/print_fixture.h"
#include "platform/printer/printer.h"
#include "platform/printer/test_page.h"
#include "support/case_names.h"

namespace {

using printer::TPrinter;
using printtest::PdfStructure;

// A smooth picture with grain, as photographs are.
QImage GrainyPhoto(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::uint32_t seed = 7;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = int(seed >> 28) - 8;
            image.setPixel(x, y, qRgb(std::clamp(60 + 2 * x + grain, 0, 255), std::clamp(90 + y + grain, 0, 255),
                                      std::clamp(200 - x - y + grain, 0, 255)));
        }
    return image;
}

// The picture as a JPEG file of quality 90 shows it, as a photo from a camera or our own files.
QImage AsJpegFile(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(90);
    EXPECT_TRUE(writer.write(image));
    return QImage::fromData(data, "JPEG").convertToFormat(QImage::Format_RGB32);
}

int ChannelDistance(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

// The XObjects a page names in its resources.
std::vector<int> PageXObjects(const PdfStructure& pdf, int page)
{
    std::vector<int> ids;
    const QString resources = QString::fromLatin1(pdf.objects.at(page).dictionary);
    auto it = QRegularExpression(QStringLiteral("/X\\d+ (\\d+) 0 R")).globalMatch(resources);
    while (it.hasNext())
        ids.push_back(it.next().captured(1).toInt());
    return ids;
}

class PdfFileOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(out.isValid());
        p.UsePdfFile(out.path());
    }

    PdfStructure structure() const { return printtest::ReadPdfStructure(p.PdfFilePath()); }

    QTemporaryDir out;
    TPrinter p;
};

TEST_F(PdfFileOutput, ReadersFindEveryObjectAndEveryPictureUnsmoothed)
{
    p.Title = QStringLiteral("Prüfung");
    printtest::PrintTestJob(p);
    const PdfStructure pdf = structure();
    ASSERT_TRUE(pdf.problem.isEmpty()) << pdf.problem.toStdString();
    EXPECT_EQ(printtest::ReaderComplaints(p.PdfFilePath()), QString());
    EXPECT_TRUE(printtest::RunTool(QStringLiteral("pdfinfo"), {p.PdfFilePath()}).contains(QStringLiteral("Prüfung")));

    const std::vector<int> images = pdf.having("/Subtype /Image");
    EXPECT_EQ(images.size(), 2u * 7u); // seven paletted pictures on each page
    for (const int image : images) {
        const QByteArray& d = pdf.objects.at(image).dictionary;
        EXPECT_TRUE(d.contains("/Interpolate false")) << d.toStdString();
        EXPECT_TRUE(d.contains("/FlateDecode")) << "paletted pictures stay exact: " << d.toStdString();
    }
}

TEST_F(PdfFileOutput, AGlyphIsWrittenOnceHoweverManyPagesShowIt)
{
    printtest::PrintTestJob(p); // the same note on both pages
    const PdfStructure pdf = structure();
    ASSERT_TRUE(pdf.problem.isEmpty()) << pdf.problem.toStdString();
    const std::vector<int> pages = pdf.having("/Type /Page ");
    ASSERT_EQ(pages.size(), 2u);
    auto glyphsOf = [&](int page) {
        QSet<int> glyphs;
        for (const int id : PageXObjects(pdf, page))
            if (pdf.objects.at(id).dictionary.contains("/Subtype /Form"))
                glyphs.insert(id);
        return glyphs;
    };
    const QSet<int> first = glyphsOf(pages[0]);
    EXPECT_GE(first.size(), 15); // the note's letters, the blank needs none
    EXPECT_EQ(glyphsOf(pages[1]), first);
    EXPECT_EQ(pdf.having("/Subtype /Form").size(), std::size_t(first.size()));
}

TEST_F(PdfFileOutput, NothingStandsUnderTheFileNameUntilTheJobHasEnded)
{
    p.Title = QStringLiteral("Poster");
    p.BeginDoc();
    p.Canvas().SetPixel(10, 10, gdi::RGB(0, 0, 0));
    p.NewPage();
    EXPECT_FALSE(QFileInfo::exists(p.PdfFilePath()));
    p.EndDoc();
    EXPECT_TRUE(QFileInfo::exists(p.PdfFilePath()));
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Poster.pdf")});
    EXPECT_TRUE(structure().problem.isEmpty());
}

TEST_F(PdfFileOutput, AFileThatCannotBePutInPlaceFailsTheJobAndLeavesNoTrace)
{
    p.Title = QStringLiteral("Poster");
    p.BeginDoc();
    p.Canvas().Rectangle(10, 10, 100, 100);
    // Something else takes the name while the job runs.
    ASSERT_TRUE(QDir().mkdir(p.PdfFilePath()));
    EXPECT_THROW(p.EndDoc(), printer::PrinterError);
    EXPECT_FALSE(p.Printing());
    EXPECT_TRUE(QFileInfo(p.PdfFilePath()).isDir());
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty());
}

TEST_F(PdfFileOutput, NothingLeavesThePrintableArea)
{
    // 72 points = 300 dots on the left and right, 36 points = 150 dots at the top.
    p.QtPrinter()->setPageMargins(QMarginsF(72, 36, 72, 72), QPageLayout::Point);
    const QRect area(300, 150, p.PageWidth(), p.PageHeight());
    const int w = area.width();
    const int h = area.height();
    const printtest::TestDib drawing(printtest::PalettedTestPicture(40, 30, 2), 8);
    const printtest::TestDib photo(GrainyPhoto(48, 36), 24);
    p.BeginDoc();
    gdi::Canvas& canvas = p.Canvas();
    drawing.draw(canvas.Handle(), QRect(w - 60, 200, 160, 120));              // over the right edge
    photo.drawPart(canvas.Handle(), QRect(-50, -40, 160, 120), QRect(5, 3, 40, 30)); // over the top-left corner
    canvas.Brush.Color = gdi::RGB(200, 230, 0);
    canvas.Rectangle(100, h - 20, 300, h + 50);                               // over the bottom edge
    p.EndDoc();

    const std::vector<QImage> sheets = printtest::RenderPdf(p.PdfFilePath(), 300);
    ASSERT_EQ(sheets.size(), 1u);
    const QImage& sheet = sheets[0];
    int outside = 0;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x)
            if (!area.contains(x, y) && sheet.pixel(x, y) != qRgb(255, 255, 255))
                ++outside;
    EXPECT_EQ(outside, 0);
    // Each drawing reaches the edge from inside.
    EXPECT_NE(sheet.pixel(area.left() + w - 1, area.top() + 230), qRgb(255, 255, 255));
    EXPECT_NE(sheet.pixel(area.left(), area.top()), qRgb(255, 255, 255));
    EXPECT_EQ(sheet.pixel(area.left() + 150, area.top() + h - 1), qRgb(200, 230, 0));
}

TEST_F(PdfFileOutput, APhotoSliceKeepsItsBlockGridAndPaintsOnlyItsDestination)
{
    const QImage photo = AsJpegFile(GrainyPhoto(96, 80));
    const printtest::TestDib dib(photo, 24);
    // A slice that starts off the photo's 16-pixel grid (and ends on it, where the photo's blocks
    // end too), enlarged four times, away from the page's edges.
    const QRect source(21, 37, 43, 43);
    const QRect dest(400, 300, 4 * 43, 4 * 43);
    p.BeginDoc();
    dib.drawPart(p.Canvas().Handle(), dest, source);
    p.EndDoc();

    // Coded again on the photo's own grid, the slice comes out almost exactly as the file had it.
    const PdfStructure pdf = structure();
    ASSERT_TRUE(pdf.problem.isEmpty()) << pdf.problem.toStdString();
    const std::vector<int> images = pdf.having("/DCTDecode");
    ASSERT_EQ(images.size(), 1u);
    const QImage coded = QImage::fromData(pdf.objects.at(images[0]).stream, "JPEG").convertToFormat(QImage::Format_RGB32);
    ASSERT_GE(coded.width(), source.width());
    ASSERT_GE(coded.height(), source.height());
    const QPoint lead(coded.width() - source.width(), coded.height() - source.height());
    int worst = 0;
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < source.width(); ++x)
            worst = std::max(worst, ChannelDistance(coded.pixel(lead + QPoint(x, y)), photo.pixel(source.topLeft() + QPoint(x, y))));
    EXPECT_LE(worst, 2);

    const std::vector<QImage> pages = printtest::RenderPdf(p.PdfFilePath(), 300);
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages[0];
    for (int i = -1; i <= dest.width(); ++i) {
        EXPECT_EQ(page.pixel(dest.left() + i, dest.top() - 1), qRgb(255, 255, 255)) << "above, at " << i;
        EXPECT_EQ(page.pixel(dest.left() + i, dest.bottom() + 1), qRgb(255, 255, 255)) << "below, at " << i;
    }
    for (int j = 0; j < dest.height(); ++j) {
        EXPECT_EQ(page.pixel(dest.left() - 1, dest.top() + j), qRgb(255, 255, 255)) << "left, at " << j;
        EXPECT_EQ(page.pixel(dest.right() + 1, dest.top() + j), qRgb(255, 255, 255)) << "right, at " << j;
    }
    for (const QPoint at : {QPoint(0, 0), QPoint(42, 0), QPoint(0, 42), QPoint(42, 42), QPoint(20, 17)})
        EXPECT_LE(ChannelDistance(page.pixel(dest.topLeft() + at * 4 + QPoint(2, 2)), photo.pixel(source.topLeft() + at)), 4)
            << at.x() << ", " << at.y();
}

TEST_F(PdfFileOutput, EachPhotographLandsWhereItWasDrawnThoughTheyAreCompressedTogether)
{
    // More photographs than there are worker threads, each of its own colour, over two pages.
    std::vector<QImage> photos;
    for (int i = 0; i < 24; ++i) {
        QImage photo(64, 48, QImage::Format_RGB32);
        photo.fill(qRgb(20 + 9 * i, 230 - 8 * i, (i % 3) * 110));
        photos.push_back(photo);
    }
    auto place = [](std::size_t i) { return QRect(100 + int(i % 12) * 150, 200 + int(i % 12 / 4) * 300, 128, 96); };
    p.BeginDoc();
    for (std::size_t i = 0; i < photos.size(); ++i) {
        if (i == 12)
            p.NewPage();
        printtest::TestDib(photos[i], 24).draw(p.Canvas().Handle(), place(i));
    }
    p.EndDoc();

    const std::vector<QImage> pages = printtest::RenderPdf(p.PdfFilePath(), 300);
    ASSERT_EQ(pages.size(), 2u);
    for (std::size_t i = 0; i < photos.size(); ++i)
        EXPECT_LE(ChannelDistance(pages[i / 12].pixel(place(i).center()), photos[i].pixel(0, 0)), 3) << "photo " << i;
}

// Where a slice reaches outside its picture, the page keeps what it had: the red under it.
class PdfFileOutsideThePicture : public PdfFileOutput, public ::testing::WithParamInterface<int> {};

TEST_P(PdfFileOutsideThePicture, LeavesThePageAsItWas)
{
    const int bitCount = GetParam();
    const QImage picture = bitCount == 8 ? printtest::PalettedTestPicture(16, 12, 1) : GrainyPhoto(16, 12);
    const printtest::TestDib dib(picture, bitCount);
    const QRect dest(100, 100, 160, 120);
    p.BeginDoc();
    gdi::Canvas& canvas = p.Canvas();
    canvas.Pen.Color = canvas.Brush.Color = gdi::RGB(255, 0, 0);
    canvas.Rectangle(50, 50, 400, 400);
    // The slice's left half and top half lie outside the 16 x 12 picture.
    dib.drawPart(canvas.Handle(), dest, QRect(-8, -6, 16, 12));
    p.EndDoc();

    const std::vector<QImage> pages = printtest::RenderPdf(p.PdfFilePath(), 300);
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages[0];
    for (const QPoint at : {QPoint(2, 2), QPoint(78, 58), QPoint(158, 2), QPoint(2, 118)})
        EXPECT_EQ(page.pixel(dest.topLeft() + at), qRgb(255, 0, 0)) << at.x() << ", " << at.y();
    const int tolerance = bitCount == 8 ? 0 : 8;
    for (const QPoint source : {QPoint(0, 0), QPoint(7, 5), QPoint(3, 2)})
        EXPECT_LE(ChannelDistance(page.pixel(dest.topLeft() + (source + QPoint(8, 6)) * 10 + QPoint(5, 5)), picture.pixel(source)),
                  tolerance)
            << source.x() << ", " << source.y();
}

INSTANTIATE_TEST_SUITE_P(Depths, PdfFileOutsideThePicture, ::testing::Values(8, 24), testsupport::CaseNumber());

} // namespace
