// Loading a picture file as the programs do: OpenDib on a file whose name ends in the extension
// the first byte picks, so recognition by content and by extension both run, through the same
// file reading. A picture it loads must be a sound one.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "platform/zelbrix/picture_info.h"
#include "platform/zelbrix/zelbrix.h"
#include "scratch_folder.h"

namespace {

// Every extension the library reads, a few in capitals, and names it does not know.
const char* const kNames[] = {
    "in.bmp", "in.dib", "in.gif", "in.iff", "in.jif", "in.jpg", "in.lbm", "in.pcx", "in.rle",
    "in.tga", "in.tif", "in.png", "IN.TGA", "In.Pcx", "in.dat", "in",
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string path = fuzzing::scratchPath(kNames[data[0] % std::size(kNames)]);
    fuzzing::writeFile(path, std::span<const std::uint8_t>(data + 1, size - 1));
    TDib dib{};
    if (OpenDib(dib, path.c_str(), 0, 0)) {
        if (!zelbrix::pictureInfo(dib))
            __builtin_trap();
        deldib(dib);
    } else if (dib.Bits || dib.BitmapInfo) {
        __builtin_trap(); // a failed load hands nothing over
    }
    std::remove(path.c_str());
    return 0;
}
