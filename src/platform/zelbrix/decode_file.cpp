/*
 * Picks a reader for a file held in memory and runs it into a DibBuilder, so the caller gets the
 * finished picture only when decoding succeeds. A format whose sniffer accepts the bytes is chosen
 * first. Otherwise the name's extension decides, compared without regard to case. A reader
 * failure, a reader that never created a picture, or running out of memory leaves `out` zeroed,
 * and the builder frees whatever it made.
 */
#include "platform/zelbrix/decode_file.h"

#include <algorithm>
#include <cstring>

#include "platform/zelbrix/dib_builder.h"

namespace zelbrix {

namespace {

bool endsWithExtension(const std::string& name, const char* extension)
{
    const std::size_t n = std::strlen(extension);
    // A name shorter than the extension is refused here, before end() - n could step before
    // begin().
    if (name.size() < n)
        return false;
    return std::equal(name.end() - std::ptrdiff_t(n), name.end(), extension, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// Content beats the name: a format whose sniffer matches wins even when the name carries another
// format's extension. Formats with a null sniffer are reached only by extension.
ReadFn chooseReader(std::span<const std::uint8_t> file, const std::string& name)
{
    const auto formats = readFormats();
    for (const Format& f : formats)
        if (f.sniff && f.sniff(file))
            return f.read;
    for (const Format& f : formats)
        if (endsWithExtension(name, f.extension))
            return f.read;
    return nullptr;
}

} // namespace

bool decodeFile(std::span<const std::uint8_t> file, const std::string& name, TDib& out,
                const Progress& progress)
{
    // Zeroed first so that every early return leaves Bits null.
    std::memset(&out, 0, sizeof out);
    const ReadFn read = chooseReader(file, name);
    if (!read)
        return false;
    DibBuilder builder(progress);
    try {
        // A reader that returns true without ever calling create still counts as a failure.
        if (!read(file, builder) || !builder.created())
            return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
    // After release the builder holds nothing, so its destructor frees nothing handed out here.
    out = builder.release();
    return true;
}

} // namespace zelbrix
