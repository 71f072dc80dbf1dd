#include "installer/replacing_file.h"

#include "platform/files/temporary_file.h"

#include <cerrno>
#include <fcntl.h>

namespace quillset {

ReplacingFile::ReplacingFile(int folder, const QByteArray& name) : folder_(folder), name_(name)
{
    // Hidden, so that a run killed midway leaves no file a user takes for an installed one.
    fd_ = files::FileDescriptor(files::createTemporaryFile(folder_, ".Quillset-", 0600, temp_));
}

ReplacingFile::~ReplacingFile()
{
    fd_.close();
    if (!temp_.empty())
        ::unlinkat(folder_, temp_.c_str(), 0);
}

bool ReplacingFile::Commit(const struct stat& source)
{
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    ::futimens(fd_.get(), times);
    ::fchmod(fd_.get(), source.st_mode & 0777);
    // No fsync: every failure that write or close reports leaves the earlier file as it was, and
    // a flush per file would cost several times the copy itself for many small files. Only a
    // crash right after the rename can find the new file not yet written out.
    if (!fd_.close() || ::renameat(folder_, temp_.c_str(), folder_, name_.constData()) != 0)
        return false;
    temp_.clear();
    return true;
}

} // namespace quillset
