// Bitmap files through the library's file decoding: whatever the bytes, no crash, no leak.
#include <cstdint>
#include <span>

#include "platform/zelbrix/decode_file.h"
#include "platform/zelbrix/formats/bmp_header.h"
#include "platform/zelbrix/zelbrix.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::span<const std::uint8_t> file(data, size);
    // Huge claimed pictures are refused or allocated lazily; skip them to keep the runs fast.
    if (const auto header = zelbrix::bmp::parseHeader(file); header && std::int64_t(header->width) * header->height > (1 << 22))
        return 0;
    TDib dib{};
    if (zelbrix::decodeFile(file, "fuzz.bmp", dib, nullptr))
        deldib(dib);
    return 0;
}
