#pragma once
// A folder of a run, opened once: the source folder the listed files come from and the target
// folder they go to. Listed names are looked up beneath it, and no symlink that lies in it leads
// a lookup out of it: a distribution cannot have the run read files outside it, nor a target
// have it write outside. The folder itself is the user's choice, so symlinks in its own text are
// followed.
#include <QByteArray>
#include <QList>
#include <QString>
#include <sys/stat.h>

#include "platform/files/file_descriptor.h"
#include "platform/rtl/expected.h"

namespace quillset {

// A descriptor opened beneath a folder, or the errno that says why it was not: the kernel's, or
// EXDEV for a name that would lead out of the folder, EISDIR for a name that stands for a folder
// where a file is asked for, ENOTSUP for something that is neither folder nor regular file, and
// EAGAIN for a file that was replaced between being looked at and being opened.
using Opened = rtl::Expected<files::FileDescriptor, int>;

class FolderRoot {
public:
    // "" stands for the root. Not open when the folder is missing or no folder.
    explicit FolderRoot(const QString& folder);

    bool isOpen() const { return bool(fd_); }
    // The folder that holds `name` (relative, "/" between its parts), opened beneath the root;
    // its last part goes to `leaf`. Refused when that folder is missing, is no folder or lies
    // outside the root, or when the last part names no file ("", "." or "..": EISDIR). Every
    // lookup in a folder that is not open fails with the errno of its own opening.
    Opened openParentOf(const QString& name, QByteArray& leaf) const;
    // The regular file `name` beneath the root, opened for reading, and its status in `info`.
    // Refused when it is missing, lies outside the root or is no regular file; anything else
    // (a device, a FIFO) is looked at without being opened, since opening some has effects.
    Opened openFile(const QString& name, struct stat& info) const;
    // Whether `name` beneath the root leads to a regular file; nothing is opened.
    bool holdsFile(const QString& name) const;

private:
    // The status of what `path` beneath the root leads to, looked at without opening it; refused
    // when it is missing or lies outside the root.
    rtl::Expected<struct stat, int> lookAt(const QByteArray& path) const;

    files::FileDescriptor fd_;
    int openError_ = 0; // why fd_ is not open
};

// Opens `relative` ("" for `root` itself) beneath the folder `root` with `flags`, following a
// symlink only where it stays beneath `root`; refused otherwise.
Opened openBeneath(int root, const QByteArray& relative, int flags);
// The same walked part by part, refusing every symlink and "..": where the kernel cannot
// resolve beneath a folder.
Opened openByParts(int root, const QByteArray& relative, int flags);
// openBeneath and openByParts for a folder, opened for lookups only.
Opened openFolderBeneath(int root, const QByteArray& relative);
Opened openFolderByParts(int root, const QByteArray& relative);

} // namespace quillset
