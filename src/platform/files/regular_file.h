#pragma once
// Opening a file from outside for reading, when it is a regular file. Whatever else stands under
// the name, or behind a link of that name, is not opened at all: opening a device can have
// effects of its own (a tape rewinds, a watchdog starts counting down), and a FIFO could block.
#include <sys/stat.h>

#include "platform/files/file_descriptor.h"

namespace files {

// The open file and its status in `info`; not open when the name is missing (errno ENOENT),
// names no regular file, or cannot be opened.
FileDescriptor openRegularFile(const char* path, struct stat& info);

} // namespace files
