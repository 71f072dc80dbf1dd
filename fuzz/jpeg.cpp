// The JPEG reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "run_reader.h"
#include "platform/zelbrix/formats/jpeg_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzzing::run(zelbrix::readJpeg, data, size);
}
