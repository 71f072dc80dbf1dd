#pragma once
// Saving a picture file with the reason when it fails: what SaveDib does, for the window that
// tells the user why a save went wrong.
#include "platform/files/write_failure.h"
#include "platform/gdi/gdi_types.h"
#include "platform/zelbrix/tdib.h"

namespace zelbrix {

enum class SaveFailure {
    None,       // saved
    Unwritable, // no such format, or the format cannot hold this picture
    NoMemory,   // the file's bytes do not fit into memory
    File,       // the file could not be written: `file` says why
};

struct SaveResult {
    SaveFailure failure = SaveFailure::None;
    files::WriteResult file;
    bool saved() const { return failure == SaveFailure::None; }
};

// Saves in the format of `formatCode` (the save filter's index + 2); progress goes to `window`.
SaveResult savePicture(TDib dib, const char* fileName, int formatCode, gdi::HWND window);

} // namespace zelbrix
