#include "platform/vcl/group_box_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QPainter>
#include <qdrawutil.h>
#include <QStyleOptionGroupBox>

namespace vcl {

namespace {
constexpr int kCaptionIndent = 6;
} // namespace

CaptionOnFrameStyle::CaptionOnFrameStyle() : QProxyStyle(QApplication::style()->name()) {}

QRect CaptionOnFrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                                          const QWidget* widget) const
{
    const QRect rect = QProxyStyle::subControlRect(control, option, sub, widget);
    // The caption stands on the frame line a little in from its left end.
    if (control == CC_GroupBox && sub == SC_GroupBoxLabel)
        return rect.translated(kCaptionIndent, 0);
    return rect;
}

void CaptionOnFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                             QPainter* painter, const QWidget* widget) const
{
    const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    if (control != CC_GroupBox || group == nullptr || group->text.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The frame from the caption's middle down, with a gap where the caption goes; then the
    // caption (and check box) as the style draws them.
    const QRect label = subControlRect(control, option, SC_GroupBoxLabel, widget);
    if (group->subControls & SC_GroupBoxFrame) {
        // The etched line of the designed group box.
        const QRect frame = option->rect.adjusted(0, label.center().y() - option->rect.top(), 0, 0);
        painter->save();
        painter->setClipRegion(QRegion(option->rect).subtracted(QRegion(label.adjusted(-2, 0, 2, 0))));
        qDrawShadeRect(painter, frame, option->palette, true, 1, 0);
        painter->restore();
    }
    QStyleOptionGroupBox rest(*group);
    rest.subControls = group->subControls & ~SC_GroupBoxFrame;
    QProxyStyle::drawComplexControl(control, &rest, painter, widget);
}

void PutCaptionOnFrame(QGroupBox& box)
{
    static CaptionOnFrameStyle* style = [] {
        auto* s = new CaptionOnFrameStyle();
        s->setParent(qApp);
        return s;
    }();
    box.setStyle(style);
}

} // namespace vcl
