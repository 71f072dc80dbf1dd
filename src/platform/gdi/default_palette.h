#pragma once
// The palette a device context holds before the program selects one, and that a palette device
// shows before one is realised: the sixteen standard colours, black first and white last.
#include <vector>

#include "platform/gdi/gdi_types.h"

namespace gdi {

const std::vector<PALETTEENTRY>& defaultPaletteEntries();

} // namespace gdi
