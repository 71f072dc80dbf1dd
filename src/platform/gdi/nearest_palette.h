#pragma once
// The nearest-colour search of the layer: GetNearestPaletteIndex, the palette devices and the
// colour reduction and error diffusion all measure with it.
#include "platform/gdi/gdi_types.h"

namespace gdi {

// The entry nearest to (r, g, b) by squared distance in RGB, red, green and blue weighted
// alike; of equally near entries the lowest index wins. count must be at least 1.
int nearestPaletteIndex(const PALETTEENTRY* entries, int count, int r, int g, int b);

} // namespace gdi
