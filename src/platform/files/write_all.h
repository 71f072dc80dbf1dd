#pragma once
// Writes the whole buffer, going on after short writes and interrupted calls.
#include <cstddef>

namespace files {

// False on any write error, or when the file takes no more bytes (errno ENOSPC); errno tells why.
bool writeAll(int fd, const void* data, std::size_t size);

} // namespace files
