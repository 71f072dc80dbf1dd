#pragma once
// The contrast table for a percentage of 0 to 200 (100 changes nothing). Up to 100 the channels
// are drawn toward 127; above it, b = 200 - percent, a channel below 128 becomes c * b / 100 and
// the others 255 - (255 - c) * b / 100, so they spread toward 0 and 255. Divisions truncate
// toward zero. A percentage outside 0..200 counts as the nearer bound.
#include "retouch/brightness_channels.h"

ChannelTable ContrastTable(int percent);
