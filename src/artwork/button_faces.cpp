/*
 * Builds the main window's button pictures. faceSpec maps each Face to its text lines, ink and
 * pixel size. buttonFace paints a plate with drawPlate, then sets the lines in boxes stacked from
 * the top with drawEdgedText. The pressed flag changes the plate colour and adds an edge around
 * the letters. Each call paints a fresh transparent image, so no state is shared between faces.
 */
#include "artwork/button_faces.h"

#include <QLinearGradient>

#include "artwork/painting.h"

namespace artwork {

namespace {

const QColor kBeige(238, 224, 186);
const QColor kPressedGrey(178, 178, 178);
const QColor kDarkRed(128, 0, 0);
const QColor kDarkBlue(0, 0, 128);
const QColor kLightCyan(150, 255, 255);
const QColor kYellow(255, 255, 0);

// A plate with a soft light from the top left and a dark rim.
void drawPlate(QPainter& p, QSize size, const QColor& colour)
{
    // The half-pixel offsets put the one-pixel rim on pixel centres.
    const QRectF plate(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    // The radius is a third of the height, capped at 9. A 30-pixel plate gets 9 rather than 10,
    // and a 35-pixel one also gets 9.
    const qreal radius = qMin(size.height() / 3.0, 9.0);
    QLinearGradient shade(plate.topLeft(), plate.bottomLeft());
    shade.setColorAt(0, colour.lighter(112));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1, colour.darker(115));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour.darker(185), 1));
    p.setBrush(shade);
    p.drawRoundedRect(plate, radius, radius);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.setBrush(Qt::NoBrush);
    // An inner highlight line, inset 1.5 on each side with its radius shrunk to match, lies just
    // inside the dark rim.
    p.drawRoundedRect(plate.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1.5, radius - 1.5);
}

} // namespace

FaceSpec faceSpec(Face face)
{
    switch (face) {
    case Face::Ende: return {{"Ende"}, Ink::Blue, {101, 30}};
    case Face::Hilfe: return {{"Hilfe"}, Ink::Blue, {101, 30}};
    case Face::Ueber: return {{"Ueber"}, Ink::Blue, {101, 30}};
    case Face::Go: return {{"Go!"}, Ink::Red, {101, 30}};
    case Face::DruckerEinrichten: return {{"Drucker", "Einrichten"}, Ink::Red, {82, 35}};
    case Face::TwainQuelleAuswahl: return {{"Twain Quelle", "Auswahl"}, Ink::Red, {115, 35}, true};
    case Face::GoScan: return {{"Go scan!"}, Ink::Red, {115, 35}};
    }
    // This is reached only for a value outside the enum, and it returns an empty spec.
    return {};
}

QPixmap buttonFace(const FaceSpec& spec, bool pressed)
{
    QImage image = blankImage(spec.size);
    QPainter p(&image);
    drawPlate(p, spec.size, pressed ? kPressedGrey : kBeige);

    const QColor ink = spec.ink == Ink::Red ? kDarkRed : kDarkBlue;
    const QColor edge = spec.ink == Ink::Red ? kLightCyan : kYellow;
    const int n = int(spec.lines.size());
    const qreal inner = spec.size.height() - 4.0;
    // One line fills the plate; two share it, a small first line taking less.
    const qreal firstShare = n < 2 ? 1.0 : (spec.smallFirstLine ? 0.42 : 0.5);
    // The text boxes start 2 pixels down and share the height less 4, which leaves 2-pixel margins
    // above and below.
    qreal top = 2.0;
    for (int i = 0; i < n; ++i) {
        const qreal share = i == 0 ? firstShare : (1.0 - firstShare) / (n - 1);
        const qreal lineHeight = inner * share;
        // A single line is sized at 60 percent of the whole height, which gives 18 pixels at 30
        // high. For two lines, "Twain Quelle" at 35 high has an inner height of 31. Its first
        // share of 0.42 gives a box 13.02 high, set at 12 pixels (factor 0.95). The second box is
        // 17.98 high, set at 16 pixels (factor 0.9).
        const int pixels = n < 2 ? int(spec.size.height() * 0.6) : int(lineHeight * (i == 0 && spec.smallFirstLine ? 0.95 : 0.9));
        const QRectF box(0, top, spec.size.width(), lineHeight);
        drawEdgedText(p, box, spec.lines[i], serifFont(pixels), ink, pressed ? &edge : nullptr,
                      n < 2 ? 2.0 : 1.4);
        top += lineHeight;
    }
    p.end();
    return QPixmap::fromImage(image);
}

} // namespace artwork
