// The lock that programs take around replacing a file: held while its descriptor is open, and
// taken only on a regular file of its own.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <chrono>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/lock_file.h"
#include "support/fifo_guard.h"
#include "support/open_watch.h"

using namespace std::chrono_literals;

namespace {

TEST(LockFile, IsHeldUntilItsDescriptorClosesAndIsMadeForItsOwnerAlone)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("store.lock").toStdString();
    // With no wait the lock is taken at once or not at all; the file is new here, so it must be
    // Locked.
    files::FileLock first = files::lockFile(path.c_str(), 0ms);
    ASSERT_EQ(first.status, files::LockStatus::Locked);
    EXPECT_TRUE(first.fd.valid());
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The 07777 mask keeps only the permission bits; the lock file is made 0600, readable and
    // writable by its owner alone.
    EXPECT_EQ(st.st_mode & 07777, 0600u);

    // While the first descriptor stays open, a second attempt is Busy even when given 30 ms, and
    // hands back no descriptor.
    const files::FileLock second = files::lockFile(path.c_str(), 30ms);
    EXPECT_EQ(second.status, files::LockStatus::Busy);
    EXPECT_FALSE(second.fd.valid());

    // Closing the first descriptor releases the lock, so a new attempt without waiting succeeds on
    // the same file.
    ASSERT_TRUE(first.fd.close());
    EXPECT_EQ(files::lockFile(path.c_str(), 0ms).status, files::LockStatus::Locked);
}

struct Occupied {
    const char* name;
    // Makes what stands at `path`; `watched` names the file that must not be opened.
    void (*make)(const std::string& path);
    // A suffix appended to the lock path: empty watches the name itself, ".real" the link's
    // target.
    const char* watched;
};

void PrintTo(const Occupied& c, std::ostream* os)
{
    *os << c.name;
}

void linkTo(const std::string& path)
{
    // The link points at path + ".real" whether or not that exists; the dangling link test relies
    // on it not existing.
    ASSERT_EQ(::symlink((path + ".real").c_str(), path.c_str()), 0);
}

class LockFileName : public ::testing::TestWithParam<Occupied> {};

TEST_P(LockFileName, HoldingAnythingButARegularFileIsRefusedUnopened)
{
    const Occupied& c = GetParam();
    QTemporaryDir dir;
    const std::string path = dir.filePath("store.lock").toStdString();
    c.make(path);
    const std::string watched = path + c.watched;
    const testsupport::OpenWatch watch(watched);
    files::FileLock lock;
    // Opening a FIFO blocks until its other end is opened, so the lock call runs under
    // ReturnsWithoutAWriter, which must report true.
    EXPECT_TRUE(testsupport::ReturnsWithoutAWriter(watched, [&] { lock = files::lockFile(path.c_str(), 0ms); }));
    EXPECT_EQ(lock.status, files::LockStatus::Refused);
    EXPECT_FALSE(lock.fd.valid());
    // The refusal must come before any open: the watched name is never opened.
    EXPECT_FALSE(watch.Opened());
}

INSTANTIATE_TEST_SUITE_P(
    Names, LockFileName,
    ::testing::Values(Occupied{"LinkToARegularFile",
                               [](const std::string& p) {
                                   std::ofstream(p + ".real") << "x";
                                   linkTo(p);
                               },
                               ".real"},
                      Occupied{"Fifo", [](const std::string& p) { testsupport::MakeFifo(p); }, ""},
                      Occupied{"Folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LockFile, ALinkToNothingIsNotFollowedToMakeAFileElsewhere)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("store.lock").toStdString();
    // Only the link is made, so its target ".real" does not exist; creating through the link would
    // make that file, which the last check rules out.
    linkTo(path);
    EXPECT_EQ(files::lockFile(path.c_str(), 0ms).status, files::LockStatus::Refused);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path + ".real")));
}

} // namespace
