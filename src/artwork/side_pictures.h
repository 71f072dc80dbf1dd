#pragma once
// The 193 x 281 pictures at the left of four tabs: a cloudy red and grey ground with a red heading
// and an emblem. Labels and boxes of the tabs lie over their middle, so the emblem sits low.
#include <QPixmap>
#include <QSize>

namespace artwork {

enum class SidePicture { Scan, Size, Done, Passport };
constexpr QSize kSidePictureSize(193, 281);

QPixmap sidePicture(SidePicture picture);

} // namespace artwork
