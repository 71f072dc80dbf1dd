#include "platform/zelbrix/formats/tiff_memory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <string_view>

#include "platform/zelbrix/codec.h"

namespace zelbrix {
namespace {

TiffStream& streamOf(thandle_t handle) { return *static_cast<TiffStream*>(handle); }

std::uint64_t length(const TiffStream& s) { return s.out ? s.out->size() : s.in.size(); }

tmsize_t readBytes(thandle_t handle, void* into, tmsize_t count)
{
    TiffStream& s = streamOf(handle);
    if (s.out || count < 0 || s.pos >= s.in.size())
        return 0;
    const auto n = std::min<std::uint64_t>(std::uint64_t(count), s.in.size() - s.pos);
    std::memcpy(into, s.in.data() + s.pos, n);
    s.pos += n;
    return tmsize_t(n);
}

tmsize_t writeBytes(thandle_t handle, void* from, tmsize_t count)
{
    TiffStream& s = streamOf(handle);
    if (!s.out || count < 0)
        return 0;
    try {
        if (s.pos + std::uint64_t(count) > s.out->size())
            s.out->resize(s.pos + std::uint64_t(count));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (count > 0)
        std::memcpy(s.out->data() + s.pos, from, std::size_t(count));
    s.pos += std::uint64_t(count);
    return count;
}

toff_t seekTo(thandle_t handle, toff_t offset, int whence)
{
    TiffStream& s = streamOf(handle);
    std::uint64_t base = 0;
    if (whence == SEEK_CUR)
        base = s.pos;
    else if (whence == SEEK_END)
        base = length(s);
    s.pos = base + offset;
    return s.pos;
}

int closeStream(thandle_t) { return 0; }
toff_t sizeOf(thandle_t handle) { return length(streamOf(handle)); }

int mapFile(thandle_t handle, void** base, toff_t* size)
{
    TiffStream& s = streamOf(handle);
    if (s.out)
        return 0;
    *base = const_cast<std::uint8_t*>(s.in.data());
    *size = s.in.size();
    return 1;
}
void unmapFile(thandle_t, void*, toff_t) {}

int onError(TIFF*, void* user, const char*, const char*, va_list)
{
    static_cast<TiffStream*>(user)->failed = true;
    return 1;
}

// libjpeg's warnings about markers only, which the JPEG reader lets pass as well.
bool aboutMarkersOnly(std::string_view module, const char* format, va_list args)
{
    if (module != "JPEGLib" && module != "LibJpeg")
        return false;
    char text[256];
    std::vsnprintf(text, sizeof text, format, args);
    const std::string_view message(text);
    for (std::string_view marker : {"Unknown Adobe color transform", "unknown JFIF revision", "bad ICC marker",
                                    "extraneous bytes before marker"})
        if (message.find(marker) != std::string_view::npos)
            return true;
    return false;
}

// While strips and tiles decode, libtiff warns where their data ends before the rows or is
// corrupt, and goes on with rows it invents: such a picture is damaged. The warnings that leave
// the picture whole say that a strip holds more than its rows ("exceeds expected"), that a tag
// is taken from the data ("assuming"), or are libjpeg's about markers.
int onWarning(TIFF*, void* user, const char* module, const char* format, va_list args)
{
    TiffStream& s = *static_cast<TiffStream*>(user);
    const std::string_view f(format);
    if (s.decoding && f.find("exceeds expected") == std::string_view::npos &&
        f.find("assuming") == std::string_view::npos && !aboutMarkersOnly(module ? module : "", format, args))
        s.failed = true;
    return 1;
}

} // namespace

TiffHandle openTiff(TiffStream& stream)
{
    std::unique_ptr<TIFFOpenOptions, void (*)(TIFFOpenOptions*)> options(TIFFOpenOptionsAlloc(),
                                                                         TIFFOpenOptionsFree);
    if (!options)
        return nullptr;
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), tmsize_t(kMaxImageBytes));
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), onError, &stream);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), onWarning, &stream);
    return TiffHandle(TIFFClientOpenExt("memory", stream.out ? "w" : "r", &stream, readBytes, writeBytes,
                                        seekTo, closeStream, sizeOf, mapFile, unmapFile, options.get()));
}

} // namespace zelbrix
