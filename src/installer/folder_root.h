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

namespace quillset {

class FolderRoot {
public:
    // "" stands for the root. Not open when the folder is missing or no folder.
    explicit FolderRoot(const QString& folder);

    bool isOpen() const { return bool(fd_); }
    // The folder that holds `name` (relative, "/" between its parts), opened beneath the root;
    // its last part goes to `leaf`. Not open when that folder is missing, is no folder or lies
    // outside the root, or when the last part names no file ("", "." or "..").
    files::FileDescriptor openParentOf(const QString& name, QByteArray& leaf) const;
    // The regular file `name` beneath the root, opened for reading, and its status in `info`.
    // Not open when it is missing, lies outside the root or is no regular file; anything else
    // (a device, a FIFO) is looked at without being opened, since opening some has effects.
    files::FileDescriptor openFile(const QString& name, struct stat& info) const;
    // Whether `name` beneath the root leads to a regular file; nothing is opened.
    bool holdsFile(const QString& name) const;

private:
    // The status of what `path` beneath the root leads to, looked at without opening it; false
    // when it is missing or lies outside the root.
    bool lookAt(const QByteArray& path, struct stat& info) const;

    files::FileDescriptor fd_;
};

// Opens `relative` ("" for `root` itself) beneath the folder `root` with `flags`, following a
// symlink only where it stays beneath `root`; not open otherwise.
files::FileDescriptor openBeneath(int root, const QByteArray& relative, int flags);
// The same walked part by part, refusing every symlink and "..": where the kernel cannot
// resolve beneath a folder.
files::FileDescriptor openByParts(int root, const QByteArray& relative, int flags);
// openBeneath and openByParts for a folder, opened for lookups only.
files::FileDescriptor openFolderBeneath(int root, const QByteArray& relative);
files::FileDescriptor openFolderByParts(int root, const QByteArray& relative);

} // namespace quillset
