// Bitmap files through the library's file decoding: whatever the bytes, no crash, no leak.
#include <cstdint>
#include <span>

#include "platform/zelbrix/decode_file.h"
#include "platform/zelbrix/zelbrix.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TDib dib{};
    if (zelbrix::decodeFile(std::span<const std::uint8_t>(data, size), "fuzz.bmp", dib, nullptr))
        deldib(dib);
    return 0;
}
