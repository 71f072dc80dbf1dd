#include "platform/vcl/group_box_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPixmap>
#include <gtest/gtest.h>

#include "platform/vcl/application.h"

namespace {

// The first row, from the top, where the column differs from the box's background.
int firstDrawnRow(const QImage& image, int x, QRgb background)
{
    for (int y = 0; y < image.height(); ++y)
        if (image.pixel(x, y) != background)
            return y;
    return -1;
}

// A dialog places its first radio button 16 pixels down a group box, as designed; the frame
// line has to run above it (through the caption), not across the button.
TEST(CaptionOnFrame, FrameRunsAboveControlsAtTheDesignedTop)
{
    QGroupBox box(QStringLiteral("Palette"));
    box.setFont(vcl::ClassicFont());
    box.setGeometry(0, 0, 145, 73);
    vcl::PutCaptionOnFrame(box);
    const QImage image = box.grab().toImage();
    const QRgb background = image.pixel(120, 0); // above the frame, right of the caption

    const int frameTop = firstDrawnRow(image, 120, background); // right of the caption
    ASSERT_GE(frameTop, 0);
    EXPECT_LT(frameTop, 16) << "the frame line crosses a control placed at the designed top";

    // The caption ("Palette", some 35 pixels from a little in from the left) stands in a gap of
    // the line, which runs on to the left of it.
    const QRgb line = image.pixel(120, frameTop);
    EXPECT_EQ(image.pixel(0, frameTop), line) << "left end of the line";
    bool lineUnderCaption = true;
    for (int x = 10; x <= 30; ++x)
        lineUnderCaption = lineUnderCaption && image.pixel(x, frameTop) == line;
    EXPECT_FALSE(lineUnderCaption) << "the line strikes through the caption";
}

} // namespace
