/*
 * Runs the temporary file's life. The constructor creates it beside the target. Commit flushes it
 * if asked, closes it, renames it over the name and then flushes the folder. The destructor
 * removes the temporary file unless commit has cleared its name.
 */
#include "platform/files/replacing_file.h"

#include <fcntl.h>
#include <utility>

#include "platform/files/temporary_file.h"

namespace files {

namespace {

// A folder opened for lookups only cannot be flushed: its "." is opened for reading instead.
bool syncFolder(int folder)
{
    const FileDescriptor readable(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return readable && ::fsync(readable.get()) == 0;
}

} // namespace

ReplacingFile::ReplacingFile(int folder, std::string name, const std::string& prefix, mode_t mode)
    : folder_(folder), name_(std::move(name)), fd_(createTemporaryFile(folder, prefix, mode, temp_))
{}

ReplacingFile::~ReplacingFile()
{
    fd_.close();
    if (!temp_.empty())
        ::unlinkat(folder_, temp_.c_str(), 0);
}

bool ReplacingFile::commit(Durability durability)
{
    const bool synced = durability == Durability::Synced;
    if ((synced && ::fsync(fd_.get()) != 0) || !fd_.close() ||
        ::renameat(folder_, temp_.c_str(), folder_, name_.c_str()) != 0)
        return false;
    // Clearing temp_ after the rename stops the destructor from unlinking a name that the rename
    // already moved.
    temp_.clear();
    return !synced || syncFolder(folder_);
}

} // namespace files
