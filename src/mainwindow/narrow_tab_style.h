#pragma once
// The style of the main window's tab bar: narrower tabs than the desktop style draws, as the
// designed tab control has them, so that all seven tabs fit the designed width.
#include <QProxyStyle>

class NarrowTabStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
};
