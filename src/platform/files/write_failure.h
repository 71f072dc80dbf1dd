#pragma once
// Why a file could not be written, as the system call that failed told it (its errno), so that
// the window that reports the failure can say what the user can do about it.
namespace files {

enum class WriteFailure {
    None,           // written
    ReadOnly,       // the file system is mounted read-only (EROFS)
    NoSpace,        // the disk or the user's quota is full (ENOSPC, EDQUOT)
    NoPermission,   // the folder or the file may not be written (EACCES, EPERM)
    FolderInTheWay, // a folder stands under the file's name (EISDIR)
    NotAFile,       // something that is no regular file stands there (a FIFO, a device)
    NotAFolder,     // a file stands where the path needs a folder (ENOTDIR)
    FolderMissing,  // a folder of the path does not exist (ENOENT)
    Other,          // any other error; `error` holds it
};

struct WriteResult {
    WriteFailure failure = WriteFailure::None;
    int error = 0; // the errno behind the failure; 0 when it had none
    bool written() const { return failure == WriteFailure::None; }
};

// The reason behind an errno that a write, a create or a rename set.
WriteResult writeFailureOf(int error);

} // namespace files
