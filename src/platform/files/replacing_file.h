#pragma once
// A file that takes its name only when it is complete: it is written under a temporary name in
// the same folder and renamed over the name at the end. A failed write so leaves what was there
// as it was, a reader never sees half of a file, and a symlink in the name's place is replaced,
// never written through.
#include <string>
#include <sys/types.h>

#include "platform/files/file_descriptor.h"

namespace files {

// How far the new file is on the disk when the rename has put it in place.
enum class Durability {
    // The file's bytes are flushed before the rename and the folder after it, so that a crash
    // after a successful call finds the new file, never an empty one: for a picture the user
    // saved or settings the user made.
    Synced,
    // Nothing is flushed. Every failure that a write or the close reports still leaves the old
    // file whole; only a crash right after the rename can find the new file not yet written out.
    // For copies of many files, where a flush per file would cost several times the copy.
    Unsynced,
};

class ReplacingFile {
public:
    // Creates the temporary file, `prefix` and random letters, with `mode` in the open folder
    // `folder` (which may be opened for lookups only, and must outlive this object). When it is
    // not open, errno tells why.
    ReplacingFile(int folder, std::string name, const std::string& prefix, mode_t mode);
    // Removes the temporary file unless it has taken the name.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    bool isOpen() const { return fd_.valid(); }
    int fd() const { return fd_.get(); }
    // Closes the file and renames it over the name, flushed as `durability` says. False when a
    // flush, the close or the rename fails, with errno telling why; a failed flush of the folder
    // comes after the rename.
    bool commit(Durability durability);

private:
    int folder_;
    std::string name_;
    std::string temp_;
    FileDescriptor fd_;
};

} // namespace files
