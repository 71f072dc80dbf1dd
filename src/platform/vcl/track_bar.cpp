#include "platform/vcl/track_bar.h"

namespace vcl {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent)
{
    // The arrow keys move by one, page keys and clicks beside the knob by two.
    setSingleStep(1);
    setPageStep(2);
    connect(this, &QSlider::valueChanged, this, [this] { emit Change(); });
}

} // namespace vcl
