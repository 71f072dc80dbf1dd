#pragma once
// Reads until the buffer is full or the file ends, going on after short reads and interrupted
// calls.
#include <cstddef>
#include <sys/types.h>

namespace files {

// The bytes read, fewer than `size` only where the file ended; -1 on a read error.
ssize_t readAll(int fd, void* data, std::size_t size);

} // namespace files
