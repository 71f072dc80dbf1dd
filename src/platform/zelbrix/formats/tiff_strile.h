#pragma once
// One strip or tile decoded whole, with memory that follows what its data has shown it holds
// rather than what the file claims.
#include <cstdint>
#include <vector>

#include <tiffio.h>

#include "platform/zelbrix/formats/tiff_memory.h"

namespace zelbrix {

// Decodes strip or tile `index` whole into `into`, sized to it. In a compression whose bytes have
// a bound (tiff_claims.h), the claims are checked already and it is decoded at once; in the
// others (JPEG, the fax codes, LZMA, ...) a few bytes can claim a gigabyte, so it is decoded from
// its start in pieces of whole rows that grow fourfold, each only once the one before decoded.
// False on an error or damage (the stream failed).
bool decodeStrile(TIFF* tiff, const TiffStream& stream, std::uint32_t index, std::vector<std::uint8_t>& into);

} // namespace zelbrix
