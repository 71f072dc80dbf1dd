// Why a file or a folder could not be written, as the files library reports it: from the errno
// of the call that failed, on disks that are full or read-only, for users who may not write, and
// with other things in the way.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/stat.h>

#include "platform/files/make_folders.h"
#include "platform/files/replace_file.h"
#include "support/fifo_guard.h"
#include "support/private_disk.h"
#include "support/write_failure_name.h"

namespace {

using files::WriteFailure;
using testsupport::Disk;
using testsupport::User;
using testsupport::WriteFailureName;

// What the folder holds, hidden files too, so that a failure is seen to leave nothing behind.
std::string entriesOf(const std::string& folder)
{
    return QDir(QString::fromStdString(folder))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
        .join(QLatin1Char(' '))
        .toStdString();
}

// A folder "disk" in a temporary folder that an ordinary user can reach, set up by `prepare`;
// the case's disk is mounted over it, so that a prepared folder is only for disks as they are.
struct WriteCase {
    const char* name;
    Disk disk;
    User user;
    void (*prepare)(const std::string& disk);
    const char* target; // beneath the disk
    WriteFailure expected;
    const char* leftOver; // what the disk holds afterwards
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << c.name;
}

void nothing(const std::string&) {}

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class DiskCase : public ::testing::TestWithParam<WriteCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        disk = testsupport::MakeDiskFolder(dir.path().toStdString());
        ASSERT_FALSE(disk.empty());
    }

    // Writes the case's target on its disk: the reason, then what the disk holds afterwards.
    void expectOutcome(files::WriteResult (*write)(const std::string& path))
    {
        const WriteCase& c = GetParam();
        c.prepare(disk);
        const std::string path = disk + '/' + c.target;
        const auto result = testsupport::RunOnDisk(disk, c.disk, c.user, [&] {
            const files::WriteResult written = write(path);
            return WriteFailureName(written.failure) + " | " + entriesOf(disk);
        });
        if (!result.ran)
            GTEST_SKIP() << result.text;
        EXPECT_EQ(result.text, WriteFailureName(c.expected) + " | " + c.leftOver);
    }

    QTemporaryDir dir;
    std::string disk;
};

class ReplacingFailures : public DiskCase {};
class MakingFolders : public DiskCase {};

TEST_P(ReplacingFailures, TellWhyAndLeaveNothingBehind)
{
    expectOutcome([](const std::string& path) {
        return files::writeFileReplacing(path.c_str(), std::string("neu"), files::Durability::Synced);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplacingFailures,
    ::testing::Values(
        WriteCase{"ReadOnlyDisk", Disk::ReadOnly, User::Root, nothing, "bild.bmp", WriteFailure::ReadOnly, ""},
        WriteCase{"FullDisk", Disk::Full, User::Root, nothing, "bild.bmp", WriteFailure::NoSpace, "voll"},
        WriteCase{"ForeignFolder", Disk::AsItIs, User::Ordinary,
                  [](const std::string& d) { ASSERT_EQ(::chmod(d.c_str(), 0755), 0); }, "bild.bmp",
                  WriteFailure::NoPermission, ""},
        WriteCase{"WriteProtectedFile", Disk::AsItIs, User::Ordinary,
                  [](const std::string& d) {
                      writeText(d + "/bild.bmp", "alt");
                      ASSERT_EQ(::chmod((d + "/bild.bmp").c_str(), 0444), 0);
                  },
                  "bild.bmp", WriteFailure::NoPermission, "bild.bmp"},
        WriteCase{"FolderUnderTheName", Disk::AsItIs, User::Root,
                  [](const std::string& d) { ASSERT_EQ(::mkdir((d + "/bild.bmp").c_str(), 0755), 0); }, "bild.bmp",
                  WriteFailure::FolderInTheWay, "bild.bmp"},
        WriteCase{"NameEndingInASlash", Disk::AsItIs, User::Root, nothing, "bilder/", WriteFailure::FolderInTheWay, ""},
        WriteCase{"FifoUnderTheName", Disk::AsItIs, User::Root,
                  [](const std::string& d) { testsupport::MakeFifo(d + "/bild.bmp"); }, "bild.bmp",
                  WriteFailure::NotAFile, "bild.bmp"},
        WriteCase{"FileWhereAFolderShouldBe", Disk::AsItIs, User::Root,
                  [](const std::string& d) { writeText(d + "/bilder", "keine Mappe"); }, "bilder/bild.bmp",
                  WriteFailure::NotAFolder, "bilder"},
        WriteCase{"MissingFolder", Disk::AsItIs, User::Root, nothing, "fehlt/bild.bmp", WriteFailure::FolderMissing,
                  ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Making the PDF printer's folder: the reason when it cannot be made, and no complaint about
// folders that are there already, whatever mkdir says about them on a read-only disk.
TEST_P(MakingFolders, TellsWhyItCannot)
{
    expectOutcome([](const std::string& path) { return files::makeFolders(path.c_str()); });
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MakingFolders,
    ::testing::Values(
        WriteCase{"ReadOnlyDisk", Disk::ReadOnly, User::Root, nothing, "PDF/Poster", WriteFailure::ReadOnly, ""},
        WriteCase{"ThereOnAReadOnlyDisk", Disk::ReadOnly, User::Root, nothing, ".", WriteFailure::None, ""},
        WriteCase{"ForeignFolder", Disk::AsItIs, User::Ordinary,
                  [](const std::string& d) { ASSERT_EQ(::chmod(d.c_str(), 0755), 0); }, "PDF",
                  WriteFailure::NoPermission, ""},
        WriteCase{"FileWhereAFolderShouldBe", Disk::AsItIs, User::Root,
                  [](const std::string& d) { writeText(d + "/PDF", "keine Mappe"); }, "PDF/Poster",
                  WriteFailure::NotAFolder, "PDF"},
        WriteCase{"FileUnderTheName", Disk::AsItIs, User::Root,
                  [](const std::string& d) { writeText(d + "/PDF", "keine Mappe"); }, "PDF", WriteFailure::NotAFolder,
                  "PDF"},
        WriteCase{"SeveralMissing", Disk::AsItIs, User::Root, nothing, "PDF/Poster/2024/", WriteFailure::None, "PDF"}),
    [](const auto& info) { return std::string(info.param.name); });

// Reasons that no test disk gives: a full quota is a full disk, an operation the file system does
// not permit is no permission, and anything else keeps its errno for the message.
TEST(WriteFailureOf, GroupsTheErrorsAsTheUserSeesThem)
{
    struct Case {
        int error;
        WriteFailure expected;
    };
    for (const Case& c : {Case{EDQUOT, WriteFailure::NoSpace}, Case{EPERM, WriteFailure::NoPermission},
                          Case{EIO, WriteFailure::Other}}) {
        const files::WriteResult result = files::writeFailureOf(c.error);
        EXPECT_EQ(WriteFailureName(result.failure), WriteFailureName(c.expected)) << std::strerror(c.error);
        EXPECT_EQ(result.error, c.error);
    }
}

} // namespace
