#pragma once
// The resample fallback's sampling: fills a picture of DestW x DestH pixels made by newdib (all
// pixels 0, the source's depth) from the source rectangle by nearest-neighbour sampling, stored
// rows counted from the bottom in both pictures. The first and last rows and columns of the
// target take exactly the first and last ones of the source rectangle.
#include <cstdint>

#include "platform/zelbrix/tdib.h"

void ResampleDibRect(const TDib& source, std::int32_t SrcX, std::int32_t SrcY, std::int32_t SrcW,
                     std::int32_t SrcH, TDib& target);
