#pragma once
// libtiff on a file in memory: reading from the caller's bytes or writing into a vector, with
// libtiff's messages kept from the terminal and its allocations capped.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <tiffio.h>

namespace zelbrix {

struct TiffStream {
    std::span<const std::uint8_t> in;
    std::vector<std::uint8_t>* out = nullptr;
    std::uint64_t pos = 0;
    bool failed = false;   // set by libtiff's error handler, and by its warnings on damaged data
    bool decoding = false; // set while strips and tiles decode: from then on a warning tells of damage
};

struct CloseTiff {
    void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};
using TiffHandle = std::unique_ptr<TIFF, CloseTiff>;

// Opens for reading when stream.out is null, else for writing; null on failure.
TiffHandle openTiff(TiffStream& stream);

} // namespace zelbrix
