#pragma once
// A piece of a test that runs where the disk says no: a child process of the test, with a mount
// namespace of its own, in which a folder of the test is a small tmpfs that is full, or a
// read-only one, and which may run as an ordinary user. The child is a fork, so
// the piece sees what the test made and may use its windows; it hands a text back. Making the
// namespace and mounting take root; where that is not possible the test skips.
#include <gtest/gtest.h>

#include <QThreadPool>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

enum class Disk {
    AsItIs,   // the folder stays as it is
    Full,     // a tmpfs of 64 KiB, filled by a file "voll" before the piece runs
    ReadOnly, // an empty read-only tmpfs
};

enum class User {
    Root,     // the test's own user
    Ordinary, // nobody (65534), who may write only where anybody may
};

struct PieceResult {
    bool ran = false; // false: the machine could not give the piece its disk or user
    std::string text; // what the piece returned, or why it could not run
};

// The folder "platte" in `parent`, ready to be a disk: anybody may write in it, and an ordinary
// user can reach it. Empty when it cannot be made.
inline std::string MakeDiskFolder(const std::string& parent)
{
    const std::string disk = parent + "/platte";
    if (::chmod(parent.c_str(), 0755) != 0 || ::mkdir(disk.c_str(), 0777) != 0 || ::chmod(disk.c_str(), 0777) != 0)
        return {};
    return disk;
}

// Writes a file "voll" into the folder until the disk takes no more.
inline void FillDisk(const std::string& folder)
{
    const int fd = ::open((folder + "/voll").c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const std::string block(4096, 'x');
    while (fd >= 0 && ::write(fd, block.data(), block.size()) > 0) {
    }
    if (fd >= 0)
        ::close(fd);
}

// The threads of this process.
inline int ThreadCount()
{
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks)
        return -1;
    int count = 0;
    while (const dirent* entry = ::readdir(tasks))
        count += entry->d_name[0] != '.';
    ::closedir(tasks);
    return count;
}

// Runs `piece` in the child process, on `disk` at `folder`, as `user`. A test skips when the
// result did not run.
inline PieceResult RunOnDisk(const std::string& folder, Disk disk, User user, const std::function<std::string()>& piece)
{
    // The child is a fork, which must be made while no other thread runs: one that holds a lock
    // (of the allocator, say) would hold it in the child for ever. Waiting for the thread pool
    // ends its threads; they may take a moment to be gone.
    QThreadPool::globalInstance()->waitForDone();
    for (int wait = 0; ThreadCount() > 1; ++wait) {
        if (wait == 1000)
            return {false, "other threads run; a fork could inherit their locks"};
        ::usleep(10000);
    }
    int channel[2];
    if (::pipe(channel) != 0)
        return {false, "no pipe"};
    const pid_t child = ::fork();
    if (child < 0)
        return {false, "no child process"};
    if (child == 0) {
        ::close(channel[0]);
        const auto answer = [&](int code, const std::string& text) {
            std::size_t done = 0;
            while (done < text.size()) {
                const ssize_t n = ::write(channel[1], text.data() + done, text.size() - done);
                if (n <= 0)
                    break;
                done += std::size_t(n);
            }
            ::_exit(code);
        };
        if (disk != Disk::AsItIs) {
            // Private mounts: nothing mounted here reaches the test's own namespace.
            if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
                answer(77, std::string("no mount namespace: ") + std::strerror(errno));
            const unsigned long flags = disk == Disk::ReadOnly ? MS_RDONLY : 0;
            if (::mount("tmpfs", folder.c_str(), "tmpfs", flags, "size=64k,mode=0777") != 0)
                answer(77, std::string("no tmpfs: ") + std::strerror(errno));
            if (disk == Disk::Full)
                FillDisk(folder);
        }
        if (user == User::Ordinary && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            answer(77, std::string("cannot become an ordinary user: ") + std::strerror(errno));
        answer(0, piece());
    }
    ::close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        text.append(buffer, std::size_t(n));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 77)
        return {false, text};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {true, "the piece did not end normally: " + text};
    return {true, text};
}

} // namespace testsupport
