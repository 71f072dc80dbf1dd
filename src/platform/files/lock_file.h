#pragma once
// An advisory lock that programs take around reading, changing and replacing one file, so that
// none of them puts back a file read before another's change and loses that change. The lock is
// on a file of its own: a file that is replaced by renaming takes no lock with it, as the lock
// stays on the old file that the rename set aside. The lock file is left in place when the lock
// is let go, since removing it could let two programs lock two different files of that name.
#include <chrono>

#include "platform/files/file_descriptor.h"

namespace files {

enum class LockStatus {
    Locked,  // held until the descriptor closes
    Busy,    // another open file held it all the time waited
    Refused, // the lock file cannot be made or opened, or is no regular file (a symlink is not
             // followed), or the system takes no lock on it
};

struct FileLock {
    LockStatus status = LockStatus::Refused;
    FileDescriptor fd; // open only when Locked
};

// Takes the exclusive lock on the file at `path`, made when missing (readable and writable by
// its owner alone), and waits up to `wait` while another holds it.
FileLock lockFile(const char* path, std::chrono::milliseconds wait);

} // namespace files
