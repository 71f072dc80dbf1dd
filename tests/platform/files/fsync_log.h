#pragma once
// What the files library flushes. This test program is linked with the linker's --wrap=fsync, so
// each fsync of the library passes through the log on its way to the system.
#include <string>
#include <sys/types.h>
#include <vector>

namespace testsupport {

struct FsyncCall {
    ino_t synced;   // the file or folder flushed
    ino_t nameHeld; // what the watched name held at that moment; 0 when nothing
    bool operator==(const FsyncCall&) const = default;
};

// Records the flushes while it lives, and what `watched` named at each.
class FsyncLog {
public:
    explicit FsyncLog(std::string watched);
    ~FsyncLog();
    FsyncLog(const FsyncLog&) = delete;
    FsyncLog& operator=(const FsyncLog&) = delete;

    const std::vector<FsyncCall>& calls() const { return calls_; }
    void record(int fd);

private:
    std::string watched_;
    std::vector<FsyncCall> calls_;
};

} // namespace testsupport
