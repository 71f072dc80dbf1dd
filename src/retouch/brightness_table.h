#pragma once
// The brightness table: every channel moved by the same signed amount, held within 0..255.
#include "retouch/brightness_channels.h"

ChannelTable BrightnessTable(int change);
