#pragma once
// Why a listed file was not copied: the step that failed and the errno of its call. The message
// box keeps its one text; the step and the system's words go to standard error, so that a user's
// report says which of them it was.
#include <QString>

namespace quillset {

enum class CopyStep {
    NameCheck,     // the listed name would lead out of the source or the target folder
    SourceOpen,    // missing, unreadable, outside the source folder or no regular file
    FolderOpen,    // the target folder, or the subfolder the name lies in
    ReplaceCheck,  // the name holds a folder, the source itself or a file that may not be written
    TemporaryFile, // the copy's hidden file beside the name
    ReadWrite,     // also a source that ends short of the size it had when the copy began
    Close,         // of the source
    Rename,        // closing the finished copy and putting it in the name's place
};

struct CopyFailure {
    CopyStep step;
    int error; // errno

    friend bool operator==(const CopyFailure&, const CopyFailure&) = default;
};

// A short fixed English word for the step ("source open", "rename").
const char* copyStepName(CopyStep step);
// "copy failed at rename: Permission denied"
QString describeCopyFailure(const CopyFailure& failure);

} // namespace quillset
