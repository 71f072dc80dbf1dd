/*
 * Builds the values that store a window's placement and reads its show command back from stored
 * values. Each of the two positions is written twice, once under its plain name and once under the
 * name that carries the screen size.
 */
#include "platform/registry/window_placement.h"

namespace registry {

Values PlacementValues(const WindowPlacement& p)
{
    const QRect& r = p.normalPosition;
    const QString minMax = QStringLiteral("%1,%2,%3,%4")
                               .arg(p.minPosition.x()).arg(p.minPosition.y())
                               .arg(p.maxPosition.x()).arg(p.maxPosition.y());
    // QRect's right() is the last pixel inside the frame, so right and bottom are computed as left
    // plus width: a frame at 10,20 of 100 by 50 is written "10,20,110,70".
    const QString normal = QStringLiteral("%1,%2,%3,%4")
                               .arg(r.left()).arg(r.top())
                               .arg(r.left() + r.width()).arg(r.top() + r.height());
    const QString screen = QStringLiteral("(%1x%2)").arg(p.screen.width()).arg(p.screen.height());
    return {
        {QStringLiteral("Flags"), QString::number(p.flags)},
        {QStringLiteral("ShowCmd"), QString::number(p.showCmd)},
        {QStringLiteral("MinMaxPos"), minMax},
        {QStringLiteral("MinMaxPos") + screen, minMax},
        {QStringLiteral("NormPos"), normal},
        {QStringLiteral("NormPos") + screen, normal},
        {QStringLiteral("PixelsPerInch"), QString::number(p.pixelsPerInch)},
        {QStringLiteral("Visible"), p.visible ? QStringLiteral("1") : QStringLiteral("0")},
    };
}

std::optional<int> StoredShowCmd(const Values& values)
{
    const Value* v = FindValue(values, QStringLiteral("ShowCmd"));
    if (!v)
        return std::nullopt;
    bool ok = false;
    const int cmd = v->data.trimmed().toInt(&ok);
    return ok ? std::optional<int>(cmd) : std::nullopt;
}

} // namespace registry
