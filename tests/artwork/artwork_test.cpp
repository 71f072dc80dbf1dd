// Every picture of the artwork library has its size and shows something; a contact sheet of all
// of them is written to the build folder for a look.
#include <gtest/gtest.h>

#include <QPainter>
#include <QSet>
#include <vector>

#include "artwork/button_faces.h"
#include "artwork/installer_glyphs.h"
#include "artwork/program_icon.h"
#include "artwork/sheet_drawing.h"
#include "artwork/side_pictures.h"
#include "artwork/small_glyphs.h"
#include "artwork/tab_icons.h"

namespace {

// One picture under test: the name printed with a failure, the pixmap, and the size it must have.
struct Named {
    QString name;
    QPixmap picture;
    QSize size;
};

// Gathers each picture of the artwork library with its expected size; the size test and the
// contact sheet both walk this list, so a picture left out of it is neither checked nor shown.
std::vector<Named> allPictures()
{
    using namespace artwork;
    std::vector<Named> all;
    // Button faces paired with the size they must be drawn at; each face is taken both unpressed
    // and pressed.
    const std::pair<Face, QSize> faces[] = {
        {Face::Ende, {101, 30}}, {Face::Hilfe, {101, 30}}, {Face::Ueber, {101, 30}}, {Face::Go, {101, 30}},
        {Face::DruckerEinrichten, {82, 35}}, {Face::TwainQuelleAuswahl, {115, 35}}, {Face::GoScan, {115, 35}},
    };
    for (const auto& [face, size] : faces) {
        // The face's text lines joined by spaces name the entry in failure messages.
        const QString words = faceSpec(face).lines.join(' ');
        all.push_back({words, buttonFace(face, false), size});
        all.push_back({words + " pressed", buttonFace(face, true), size});
    }
    for (int i = 0; i < kTabIconCount; ++i)
        all.push_back({QString("tab icon %1").arg(i), tabIcon(i), {16, 16}});
    for (SidePicture s : {SidePicture::Scan, SidePicture::Size, SidePicture::Done, SidePicture::Passport})
        all.push_back({QString("side picture %1").arg(int(s)), sidePicture(s), {193, 281}});
    all.push_back({"sheet drawing", sheetDrawing(), {120, 150}});
    all.push_back({"program icon", programIcon(), {33, 33}});
    all.push_back({"resize glyph", resizeGlyph(), {18, 18}});
    all.push_back({"colour count glyph", colourCountGlyph(), {18, 18}});
    all.push_back({"check mark", checkMarkGlyph(), {32, 16}});
    all.push_back({"prohibition sign", prohibitionGlyph(), {32, 16}});
    all.push_back({"folder tree", folderTreeGlyph(), {32, 16}});
    return all;
}

// Counts distinct colours among pixels that are not fully transparent, so the colour values of
// transparent pixels never count.
int visibleColours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0)
                colours.insert(image.pixel(x, y));
    return int(colours.size());
}

TEST(Artwork, EveryPictureHasItsSizeAndIsNotBlank)
{
    for (const Named& n : allPictures()) {
        EXPECT_EQ(n.picture.size(), n.size) << n.name.toStdString();
        // A picture of one or two visible colours fails, so a plain fill or a fill with its
        // outline does not pass.
        EXPECT_GE(visibleColours(n.picture.toImage()), 3) << n.name.toStdString();
    }
}

TEST(Artwork, PressedFacesDifferAndAreDrawnTheSameEachTime)
{
    using namespace artwork;
    for (Face f : {Face::Ende, Face::Go, Face::TwainQuelleAuswahl}) {
        // Drawing the same face a second time must give an equal image, so nothing carried between
        // calls may change the drawing.
        const QImage normal = buttonFace(f, false).toImage(), pressed = buttonFace(f, true).toImage();
        EXPECT_NE(normal, pressed);
        EXPECT_EQ(normal, buttonFace(f, false).toImage());
    }
    EXPECT_EQ(sidePicture(SidePicture::Size).toImage(), sidePicture(SidePicture::Size).toImage());
}

TEST(Artwork, DisabledHalfOfInstallerGlyphsIsGrey)
{
    for (const QPixmap& glyph : {artwork::checkMarkGlyph(), artwork::prohibitionGlyph(), artwork::folderTreeGlyph()}) {
        // The glyphs are 32 wide: the right 16 by 16 half is the disabled look, and each visible
        // pixel in it must have equal red, green and blue.
        const QImage right = glyph.toImage().copy(16, 0, 16, 16);
        int shown = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const QRgb c = right.pixel(x, y);
                if (qAlpha(c) == 0)
                    continue;
                ++shown;
                EXPECT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c));
            }
        // More than ten visible pixels are required, so an empty right half does not pass as grey.
        EXPECT_GT(shown, 10);
    }
}

TEST(Artwork, ContactSheet)
{
    const auto all = allPictures();
    QImage sheet(900, 700, QImage::Format_RGB32);
    sheet.fill(QColor(212, 208, 200));
    QPainter p(&sheet);
    // Pictures go left to right with 8-pixel gaps; when the next would pass the right margin, a
    // new row starts 8 pixels below the tallest picture of the row before.
    int x = 8, y = 8, rowHeight = 0;
    for (const Named& n : all) {
        if (x + n.size.width() > sheet.width() - 8) {
            x = 8;
            y += rowHeight + 8;
            rowHeight = 0;
        }
        p.drawPixmap(x, y, n.picture);
        x += n.size.width() + 8;
        rowHeight = std::max(rowHeight, n.size.height());
    }
    p.end();
    // Nothing is compared with the sheet; the test fails only when the file cannot be written.
    EXPECT_TRUE(sheet.save(QString(MV_BINARY_DIR) + "/artwork-contact-sheet.png"));
}

} // namespace
