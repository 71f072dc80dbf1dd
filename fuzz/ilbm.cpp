// The IFF (ILBM and PBM) reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "run_reader.h"
#include "platform/zelbrix/formats/ilbm_format.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return fuzzing::run(zelbrix::readIlbm, data, size);
}
