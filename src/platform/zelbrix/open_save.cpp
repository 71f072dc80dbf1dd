// Loading and saving picture files.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/dib_builder.h"
#include "platform/zelbrix/file_io.h"
#include "platform/zelbrix/picture_info.h"
#include "platform/zelbrix/window_progress.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

bool endsWithExtension(const std::string& name, const char* extension)
{
    const std::size_t n = std::strlen(extension);
    if (name.size() < n)
        return false;
    return std::equal(name.end() - std::ptrdiff_t(n), name.end(), extension, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

// The reader for a file: the first format that recognises the content, else the one of the
// file's extension.
zelbrix::ReadFn chooseReader(std::span<const std::uint8_t> file, const std::string& name)
{
    const auto formats = zelbrix::readFormats();
    for (const zelbrix::Format& f : formats)
        if (f.sniff && f.sniff(file))
            return f.read;
    for (const zelbrix::Format& f : formats)
        if (endsWithExtension(name, f.extension))
            return f.read;
    return nullptr;
}

} // namespace

int OpenDib(TDib& out, const char* fileName, int, gdi::HWND window)
{
    std::memset(&out, 0, sizeof out);
    if (!fileName)
        return 0;
    zelbrix::WindowProgress progress(window);
    progress.report(0);
    const auto file = zelbrix::readWholeFile(fileName);
    if (!file)
        return 0;
    const zelbrix::ReadFn read = chooseReader(*file, fileName);
    if (!read)
        return 0;
    zelbrix::DibBuilder builder([&progress](int percent) { progress.report(percent); });
    if (!read(*file, builder) || !builder.created())
        return 0;
    out = builder.release();
    progress.report(100);
    return 1;
}

int SaveDib(TDib dib, const char* fileName, int formatCode, gdi::HWND window)
{
    const auto formats = zelbrix::saveFormats();
    const int position = formatCode - 3;
    if (!fileName || position < 0 || position >= int(formats.size()) || !formats[position].write)
        return 0;
    if (!zelbrix::pictureInfo(dib))
        return 0;
    zelbrix::WindowProgress progress(window);
    progress.report(0);
    std::vector<std::uint8_t> bytes;
    try {
        if (!formats[position].write(dib, bytes, [&progress](int percent) { progress.report(percent); }))
            return 0;
    } catch (const std::bad_alloc&) {
        return 0;
    }
    if (!zelbrix::writeFileReplacing(fileName, bytes))
        return 0;
    progress.report(100);
    return 1;
}
