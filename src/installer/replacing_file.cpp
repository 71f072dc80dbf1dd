#include "installer/replacing_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/random.h>

namespace quillset {

namespace {

// Hidden, and unlikely to be taken; O_EXCL refuses a name that is.
QByteArray TemporaryName()
{
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static unsigned counter = 0;
    unsigned char random[8] = {};
    if (::getrandom(random, sizeof random, GRND_NONBLOCK) != ssize_t(sizeof random))
        return ".Quillset-" + QByteArray::number(::getpid()) + '-' + QByteArray::number(++counter);
    QByteArray name(".Quillset-");
    for (unsigned char byte : random)
        name += kLetters[byte % (sizeof kLetters - 1)];
    return name;
}

} // namespace

ReplacingFile::ReplacingFile(int folder, const QByteArray& name) : folder_(folder), name_(name)
{
    for (int attempt = 0; attempt < 32 && !fd_; ++attempt) {
        temp_ = TemporaryName();
        fd_ = UniqueFd(::openat(folder_, temp_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!fd_ && errno != EEXIST)
            break;
    }
    if (!fd_)
        temp_.clear();
}

ReplacingFile::~ReplacingFile()
{
    fd_.Close();
    if (!temp_.isEmpty())
        ::unlinkat(folder_, temp_.constData(), 0);
}

bool ReplacingFile::Commit(const struct stat& source)
{
    const struct timespec times[2] = {source.st_atim, source.st_mtim};
    ::futimens(fd_.get(), times);
    ::fchmod(fd_.get(), source.st_mode & 0777);
    // No fsync: every failure that write or close reports leaves the earlier file as it was, and
    // a flush per file would cost several times the copy itself for many small files. Only a
    // crash right after the rename can find the new file not yet written out.
    if (!fd_.Close() || ::renameat(folder_, temp_.constData(), folder_, name_.constData()) != 0)
        return false;
    temp_.clear();
    return true;
}

} // namespace quillset
