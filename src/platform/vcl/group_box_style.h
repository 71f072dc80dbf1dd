#pragma once
// Group boxes whose frame runs through the middle of their caption, as the designed dialogs have
// them. The desktop style draws the frame below the caption, some 10 pixels lower, so controls
// placed at the designed top of a group (16) sat on its frame line.
#include <QProxyStyle>

class QGroupBox;

namespace vcl {

class CaptionOnFrameStyle : public QProxyStyle {
public:
    CaptionOnFrameStyle();
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                         const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// Gives the group box that frame (one style for the whole program, made at first use).
void PutCaptionOnFrame(QGroupBox& box);

} // namespace vcl
