// Loading and saving picture files.
#include <cstring>

#include "platform/files/replace_file.h"
#include "platform/files/whole_file.h"
#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/decode_file.h"
#include "platform/zelbrix/picture_info.h"
#include "platform/zelbrix/picture_save.h"
#include "platform/zelbrix/window_progress.h"
#include "platform/zelbrix/zelbrix.h"

int OpenDib(TDib& out, const char* fileName, int, gdi::HWND window)
{
    // A failed load returns 0 with Bits null, as the header's success test expects.
    std::memset(&out, 0, sizeof out);
    if (!fileName)
        return 0;
    zelbrix::WindowProgress progress(window);
    progress.report(0);
    // Any status other than Read fails the load.
    const files::ReadResult file = files::readWholeFile(fileName, zelbrix::kMaxFileBytes);
    if (file.status != files::ReadStatus::Read ||
        !zelbrix::decodeFile(file.file.bytes(), fileName, out, [&progress](int percent) { progress.report(percent); }))
        return 0;
    // 100 is reported only after a successful decode.
    progress.report(100);
    return 1;
}

int SaveDib(TDib dib, const char* fileName, int formatCode, gdi::HWND window)
{
    return zelbrix::savePicture(dib, fileName, formatCode, window).saved() ? 1 : 0;
}

namespace zelbrix {

SaveResult savePicture(TDib dib, const char* fileName, int formatCode, gdi::HWND window)
{
    const auto formats = saveFormats();
    // Code 3, save filter index 1, maps to the first entry of saveFormats.
    const int position = formatCode - 3;
    if (!fileName || position < 0 || position >= int(formats.size()) || !formats[position].write)
        return {SaveFailure::Unwritable, {}};
    if (!pictureInfo(dib))
        return {SaveFailure::Unwritable, {}};
    WindowProgress progress(window);
    progress.report(0);
    std::vector<std::uint8_t> bytes;
    // Only bad_alloc becomes NoMemory; other exceptions from a writer pass to the caller.
    try {
        if (!formats[position].write(dib, bytes, [&progress](int percent) { progress.report(percent); }))
            return {SaveFailure::Unwritable, {}};
    } catch (const std::bad_alloc&) {
        return {SaveFailure::NoMemory, {}};
    }
    // The file is touched only after the whole image is encoded in memory, so an encoding failure
    // leaves an existing file as it was.
    const files::WriteResult written = files::writeFileReplacing(fileName, bytes, files::Durability::Synced);
    if (!written.written())
        return {SaveFailure::File, written};
    progress.report(100);
    // A default SaveResult has failure None.
    return {};
}

} // namespace zelbrix
