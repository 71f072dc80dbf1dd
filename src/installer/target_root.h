#pragma once
// The target folder of a run, opened once. Installed files are looked up beneath it, and no
// symlink that lies in it leads a copy out of it. The folder itself is the user's choice, so
// symlinks in its own text are followed.
#include "platform/files/file_descriptor.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace quillset {

class TargetRoot {
public:
    // "" stands for the root. Not open when the folder is missing or no folder.
    explicit TargetRoot(const QString& folder);

    bool IsOpen() const { return bool(fd_); }
    // The folder that holds `name` (relative, "/" between its parts), opened beneath the target;
    // its last part goes to `leaf`. Not open when that folder is missing, is no folder or lies
    // outside the target, or when the last part names no file ("", "." or "..").
    files::FileDescriptor OpenParentOf(const QString& name, QByteArray& leaf) const;

private:
    files::FileDescriptor fd_;
};

// Opens the folder `relative` ("" for `root` itself) beneath the folder `root` for lookups only,
// following a symlink only where it stays beneath `root`; -1 otherwise.
int OpenFolderBeneath(int root, const QByteArray& relative);
// The same walked part by part, refusing every symlink and "..": where the kernel cannot
// resolve beneath a folder.
int OpenFolderByParts(int root, const QByteArray& relative);

} // namespace quillset
