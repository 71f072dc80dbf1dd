// Writing a file that replaces another: all or nothing, with the old file's permissions.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "fsync_log.h"
#include "platform/files/replace_file.h"
#include "support/fifo_guard.h"

namespace {

std::span<const std::uint8_t> bytesOf(const std::string& text)
{
    // The span only views the string's bytes, so the string must outlive its use; bytesOf("neu")
    // below builds a temporary that lasts until the end of that call's full expression.
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The callers that replace files by their path (saved pictures, the settings store, menu files)
// all ask for a synced file.
bool replaceWith(const std::string& path, const std::string& text)
{
    // written() is true only when the replacement succeeded; every test here goes through Synced,
    // as those callers do.
    return files::writeFileReplacing(path.c_str(), bytesOf(text), files::Durability::Synced).written();
}

std::string readText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    // Binary mode keeps the bytes as they are; a file that cannot be opened reads as an empty
    // string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

mode_t modeOf(const std::string& path)
{
    struct stat st {};
    ::stat(path.c_str(), &st);
    // The 07777 mask drops the file type bits; a failed stat leaves the zeroed struct, so the
    // result is 0.
    return st.st_mode & 07777;
}

QStringList entries(const QTemporaryDir& dir)
{
    // Hidden and system entries are listed too, so that a leftover temporary file is seen whatever
    // its name.
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

TEST(WriteFileReplacing, ANewFileGetsThePermissionsTheUmaskLeaves)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("new").toStdString();
    // Umask 027 takes group write and every right of others away, so a new file can end at most
    // 0640; the old umask is restored before any assertion can return.
    const mode_t previous = ::umask(027);
    const bool written = replaceWith(path, "neu");
    ::umask(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(readText(path), "neu");
    EXPECT_EQ(modeOf(path), 0640u);
    EXPECT_EQ(entries(dir), QStringList{"new"});
}

TEST(WriteFileReplacing, AnOldFileIsReplacedWholeAndKeepsItsPermissions)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("old").toStdString();
    // 100000 bytes replaced by 4: reading back exactly "kurz" shows that no tail of the old
    // content survives.
    writeText(path, std::string(100000, 'x'));
    ASSERT_EQ(::chmod(path.c_str(), 0604), 0);
    ASSERT_TRUE(replaceWith(path, "kurz"));
    EXPECT_EQ(readText(path), "kurz");
    EXPECT_EQ(modeOf(path), 0604u);
    // Only the one name remains, so no temporary file is left after a success.
    EXPECT_EQ(entries(dir), QStringList{"old"});
}

// The old file stays as it was when the new one cannot be written whole: here the process may
// not write files larger than a few bytes.
TEST(WriteFileReplacing, AWriteThatFailsHalfwayLeavesTheOldFileAndNoTemporary)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("kept").toStdString();
    writeText(path, "alt");
    rlimit previous {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &previous), 0);
    // Exceeding the file size limit raises SIGXFSZ, which ends the process by default; ignored,
    // the write fails with EFBIG instead.
    const auto signalBefore = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = previous;
    // A soft limit of 16 bytes: the 3 byte "alt" is already there, and the 4096 byte replacement
    // cannot be written.
    small.rlim_cur = 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = replaceWith(path, std::string(4096, 'n'));
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, signalBefore);
    EXPECT_FALSE(written);
    EXPECT_EQ(readText(path), "alt");
    EXPECT_EQ(entries(dir), QStringList{"kept"});
}

struct Obstacle {
    const char* name;
    void (*make)(const std::string& path);
};

void PrintTo(const Obstacle& o, std::ostream* os)
{
    *os << o.name;
}

class ReplacingObstacles : public ::testing::TestWithParam<Obstacle> {};

// Only a regular file is replaced: whatever else stands under the name stays, and nothing waits
// for a FIFO's reader.
TEST_P(ReplacingObstacles, FailAndStayAsTheyWere)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("target").toStdString();
    GetParam().make(path);
    struct stat before {};
    // lstat is used so that a link is compared as itself, not as the FIFO or device it points to.
    ASSERT_EQ(::lstat(path.c_str(), &before), 0);
    const QStringList was = entries(dir);
    bool written = true;
    EXPECT_TRUE(testsupport::ReturnsWithoutAWriter(path, [&] { written = replaceWith(path, "x"); }));
    EXPECT_FALSE(written);
    struct stat after {};
    ASSERT_EQ(::lstat(path.c_str(), &after), 0);
    // The same inode and mode afterwards show that the obstacle was neither replaced by a new file
    // nor changed.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(entries(dir), was);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, ReplacingObstacles,
    ::testing::Values(Obstacle{"EmptyFolder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }},
                      Obstacle{"Fifo", [](const std::string& p) { testsupport::MakeFifo(p); }},
                      Obstacle{"LinkToAFifo",
                               [](const std::string& p) {
                                   testsupport::MakeFifo(p + ".fifo");
                                   ASSERT_EQ(::symlink((p + ".fifo").c_str(), p.c_str()), 0);
                               }},
                      Obstacle{"LinkToDevNull", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/null", p.c_str()), 0); }}),
    [](const auto& info) { return std::string(info.param.name); });

// The folder lets anybody replace its files; the file itself is write protected. The superuser
// may write any file, so it tries as an ordinary user, in a child process.
TEST(WriteFileReplacing, AFileThatMayNotBeWrittenIsKept)
{
    QTemporaryDir dir;
    // With 0777 and no sticky bit anyone may create and rename entries in this folder, so only the
    // file's own 0444 stands in the way.
    ASSERT_EQ(::chmod(dir.path().toUtf8().constData(), 0777), 0);
    const std::string path = dir.filePath("geschuetzt").toStdString();
    writeText(path, "alt");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    const auto attempt = [&] { return replaceWith(path, "neu"); };
    bool written = true;
    // An ordinary user tries directly; the superuser forks a child to try without its rights.
    if (::geteuid() != 0) {
        written = attempt();
    } else {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            ::_exit(::setgid(65534) == 0 && ::setuid(65534) == 0 ? (attempt() ? 1 : 0) : 2);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        // Status 2 fails the test instead of taking the superuser's result for an ordinary user's.
        ASSERT_NE(WEXITSTATUS(status), 2) << "could not become an ordinary user";
        written = WEXITSTATUS(status) == 1;
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(readText(path), "alt");
    EXPECT_EQ(entries(dir), QStringList{"geschuetzt"});
}

ino_t inodeOf(const std::string& path)
{
    struct stat st {};
    // Unlike the log's lstat, stat follows links; a missing name gives 0.
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

struct DurabilityCase {
    const char* name;
    files::Durability durability;
    bool flushed;
};

void PrintTo(const DurabilityCase& c, std::ostream* os)
{
    *os << c.name;
}

class ReplacingDurability : public ::testing::TestWithParam<DurabilityCase> {};

// A synced file is flushed while the old one still holds the name, so that the rename can never
// reach the disk before the bytes; the folder is flushed after the rename, which it records.
TEST_P(ReplacingDurability, FlushesTheFileBeforeTheRenameAndTheFolderAfterIt)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("datei").toStdString();
    writeText(path, "alt");
    // The old file's inode, taken before the replacement, is what the name must still hold at the
    // first flush.
    const ino_t old = inodeOf(path);
    bool written = false;
    std::vector<testsupport::FsyncCall> calls;
    {
        // The log lives only around the write, and its calls are copied out before it is
        // destroyed, so only this write's flushes are recorded.
        const testsupport::FsyncLog log(path);
        written = files::writeFileReplacing(path.c_str(), bytesOf("neu"), GetParam().durability).written();
        calls = log.calls();
    }
    ASSERT_TRUE(written);
    EXPECT_EQ(readText(path), "neu");
    const ino_t replaced = inodeOf(path);
    // Two flushes in this order: the new file (replaced) while the name still holds old, that is
    // before the rename, then the folder once the name holds replaced.
    const std::vector<testsupport::FsyncCall> expected = {{replaced, old}, {inodeOf(dir.path().toStdString()), replaced}};
    // Unsynced must not flush anything, neither the file nor the folder.
    EXPECT_EQ(calls, GetParam().flushed ? expected : std::vector<testsupport::FsyncCall>{});
}

INSTANTIATE_TEST_SUITE_P(Durabilities, ReplacingDurability,
                         ::testing::Values(DurabilityCase{"Synced", files::Durability::Synced, true},
                                           DurabilityCase{"Unsynced", files::Durability::Unsynced, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WriteFileReplacing, AMissingFolderFails)
{
    QTemporaryDir dir;
    EXPECT_FALSE(replaceWith(dir.filePath("missing/file").toStdString(), "x"));
    // The failure creates nothing in the existing folder, not even a temporary file.
    EXPECT_TRUE(entries(dir).isEmpty());
}

TEST(WriteFileReplacing, ABareNameIsWrittenInTheCurrentFolder)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // A name without a slash resolves against the current folder, which is restored before the
    // assertion can return.
    const bool written = replaceWith("bare", "hier");
    QDir::setCurrent(previous);
    ASSERT_TRUE(written);
    EXPECT_EQ(readText(dir.filePath("bare").toStdString()), "hier");
    EXPECT_EQ(entries(dir), QStringList{"bare"});
}

} // namespace
