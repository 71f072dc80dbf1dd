/*
 * Tries up to 100 random eight-letter suffixes after the prefix and creates each one with O_EXCL,
 * so an existing file is never taken over. A collision or an interrupted call moves on to the next
 * name, and any other error stops at once.
 */
#include "platform/files/temporary_file.h"

#include <cerrno>
#include <fcntl.h>
#include <random>

namespace files {

FileDescriptor createTemporaryFile(int folder, const std::string& prefix, mode_t mode, std::string& name)
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937 random{std::random_device{}()};
    std::uniform_int_distribution<std::size_t> letter(0, sizeof kLetters - 2);
    int fd = -1;
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = prefix;
        for (int i = 0; i < 8; ++i)
            name += kLetters[letter(random)];
        fd = ::openat(folder, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, mode);
        if (fd >= 0 || (errno != EEXIST && errno != EINTR))
            break;
    }
    // An empty name tells the ReplacingFile destructor there is nothing to remove.
    if (fd < 0)
        name.clear();
    return FileDescriptor(fd);
}

} // namespace files
