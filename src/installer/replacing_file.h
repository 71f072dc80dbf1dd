#pragma once
// An installed file takes its name only when it is complete: it is written under a temporary
// name in the same folder and renamed over the name at the end. A failed copy so leaves what
// was there as it was, and a symlink in the name's place is replaced, never written through.
#include "platform/files/file_descriptor.h"

#include <QByteArray>
#include <string>
#include <sys/stat.h>

namespace quillset {

class ReplacingFile {
public:
    // Creates the temporary file in the open folder `folder`, which must outlive this object.
    ReplacingFile(int folder, const QByteArray& name);
    // Removes the temporary file unless it has taken the name.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool IsOpen() const { return bool(fd_); }
    int fd() const { return fd_.get(); }
    // Gives the open file the access and modification times and the permission bits of `source`
    // (a failure there passes, as the file counts as copied), closes it and renames it over the
    // name. False when the close or the rename fails.
    bool Commit(const struct stat& source);

private:
    int folder_;
    QByteArray name_;
    std::string temp_;
    files::FileDescriptor fd_;
};

} // namespace quillset
