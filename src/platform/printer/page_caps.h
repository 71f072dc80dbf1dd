#pragma once
// The device capabilities of a printer page of the given geometry: a 24-bit device that
// stretches and copies device-independent bitmaps.
#include "platform/printer/printer.h"

namespace printer {

int PageCaps(const RasterPageSetup& page, int index);

} // namespace printer
