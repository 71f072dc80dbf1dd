#pragma once
// The graphics read/write library: makes, frees, reads and halftones pictures, and reads and
// writes picture files. Every call on a picture takes the record as a copy (header, pixels and
// palette handle are shared through it); the calls that make a picture fill a record given by
// reference. Pixel x counts from the left, y from the top row.
#include <cstdint>

#include "platform/gdi/gdi_types.h"
#include "platform/zelbrix/pixel_access.h"
#include "platform/zelbrix/tdib.h"

// Makes a picture with all pixels 0. paletteSource (a header with its colour table, or null)
// gives the first `entries` colours; a 1-bit picture without a source gets black and white.
void newdib(TDib& out, int width, int height, int bitCount, const gdi::BITMAPINFO* paletteSource,
            int entries);
// Frees header, pixels and the palette handle the record holds.
void deldib(TDib dib);
// getpixel and setpixel are in pixel_access.h: a palette index (1, 4, 8 bits) or a packed
// colour (24 bits: blue in bits 0-7, green 8-15, red 16-23).

// Paletted copies of a 24-bit picture for 8-bit screens; the second scales first.
void DIBHalftoneDIB(TDib& out, TDib source);
void DIBHalftoneDIBXY(TDib& out, TDib source, int width, int height);
// Loads a file; success when out.Bits is non-null. Progress goes to `window` as WM_USER.
int OpenDib(TDib& out, const char* fileName, int reserved, gdi::HWND window);
// Saves in the format of `formatCode` (the save filter's index + 2); nonzero on success.
int SaveDib(TDib dib, const char* fileName, int formatCode, gdi::HWND window);
// File-dialog filter texts ("Description|*.ext;*.ext|..."), zero-terminated.
const char* GetDIBOpenFilter();
const char* GetDIBSaveFilter();
