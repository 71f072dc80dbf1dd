/*
 * Sets the tabs' horizontal space to 6; every other metric comes from the wrapped style.
 */
#include "mainwindow/narrow_tab_style.h"

int NarrowTabStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    if (metric == PM_TabBarTabHSpace)
        return 6;
    return QProxyStyle::pixelMetric(metric, option, widget);
}
