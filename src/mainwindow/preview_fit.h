#pragma once
// The size a picture of W x H pixels is shown at in a box of w x h pixels: as wide as the box
// unless that makes it too high, in truncating integer arithmetic. When the heights are equal the
// width limits. W and H are at least 1.
#include <QSize>

QSize PreviewFit(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight);
