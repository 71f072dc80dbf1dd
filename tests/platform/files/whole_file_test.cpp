// Reading files whole or their start: what is read, and what is refused before it is read.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/whole_file.h"
#include "support/fifo_guard.h"

namespace {

void writeText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

struct ReadCase {
    const char* name;
    // Makes what stands at `path` in an empty folder.
    void (*make)(const std::string& path);
    // The most bytes a reader accepts: readWholeFile refuses a larger file, readFileStart reads
    // only that many.
    std::int64_t maxBytes;
    files::ReadStatus status;
    std::string bytes; // when read
};

void PrintTo(const ReadCase& c, std::ostream* os)
{
    *os << c.name;
}

using Reader = files::ReadResult (*)(const char* path, std::int64_t maxBytes);

// Shared by both readers: each case runs in its own empty temporary folder and compares the status
// and the bytes together.
void expectRead(Reader reader, const ReadCase& c)
{
    QTemporaryDir dir;
    const std::string path = dir.filePath("file").toStdString();
    c.make(path);
    files::ReadResult result;
    // Opening a FIFO blocks until its other end is opened, so the read runs under
    // ReturnsWithoutAWriter, which must report true.
    EXPECT_TRUE(testsupport::ReturnsWithoutAWriter(path, [&] { result = reader(path.c_str(), c.maxBytes); }));
    EXPECT_EQ(result.status, c.status);
    const auto bytes = result.file.bytes();
    // Compared as a std::string of the given length, so zero bytes inside the content count too.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()), c.bytes);
}

class ReadWholeFile : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadWholeFile, ReadsRegularFilesUpToTheCapAndRefusesTheRest)
{
    expectRead(files::readWholeFile, GetParam());
}

// The cap is inclusive: five bytes under a cap of 5 are read, six are refused whole. A dangling
// link is Missing like an absent name, while folders, FIFOs and devices are Refused. The binary
// case spells out its length of 4, since the literal would otherwise end at its zero byte.
INSTANTIATE_TEST_SUITE_P(
    Files, ReadWholeFile,
    ::testing::Values(
        ReadCase{"Regular", [](const std::string& p) { writeText(p, "abc\r\n"); }, 100, files::ReadStatus::Read, "abc\r\n"},
        ReadCase{"Binary", [](const std::string& p) { writeText(p, std::string("a\0b\xff", 4)); }, 100,
                 files::ReadStatus::Read, std::string("a\0b\xff", 4)},
        ReadCase{"Empty", [](const std::string& p) { writeText(p, ""); }, 100, files::ReadStatus::Read, ""},
        ReadCase{"AtTheCap", [](const std::string& p) { writeText(p, "12345"); }, 5, files::ReadStatus::Read, "12345"},
        ReadCase{"PastTheCap", [](const std::string& p) { writeText(p, "123456"); }, 5, files::ReadStatus::Refused, ""},
        ReadCase{"SparsePastTheCap",
                 [](const std::string& p) {
                     writeText(p, "");
                     // Truncating to 3 << 30 bytes, 3 GiB, makes a sparse file without writing its
                     // content; with a cap of 2 << 30, 2 GiB, the refusal has to come from the
                     // size before any reading.
                     ASSERT_EQ(::truncate(p.c_str(), std::int64_t(3) << 30), 0);
                 },
                 std::int64_t(2) << 30, files::ReadStatus::Refused, ""},
        ReadCase{"LinkToARegularFile",
                 [](const std::string& p) {
                     writeText(p + ".target", "linked");
                     ASSERT_EQ(::symlink((p + ".target").c_str(), p.c_str()), 0);
                 },
                 100, files::ReadStatus::Read, "linked"},
        ReadCase{"Missing", [](const std::string&) {}, 100, files::ReadStatus::Missing, ""},
        ReadCase{"DanglingLink", [](const std::string& p) { ASSERT_EQ(::symlink((p + ".gone").c_str(), p.c_str()), 0); },
                 100, files::ReadStatus::Missing, ""},
        ReadCase{"Folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }, 100,
                 files::ReadStatus::Refused, ""},
        ReadCase{"FifoWithoutWriter", [](const std::string& p) { testsupport::MakeFifo(p); }, 100,
                 files::ReadStatus::Refused, ""},
        // A device that never ends: reading it would fill the memory however small the cap.
        ReadCase{"LinkToDevZero", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }, 100,
                 files::ReadStatus::Refused, ""},
        ReadCase{"LinkToDevNull", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/null", p.c_str()), 0); }, 100,
                 files::ReadStatus::Refused, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs the same cases as readWholeFile, but a file larger than the cap yields its first maxBytes
// bytes instead of a refusal.
class ReadFileStart : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadFileStart, ReadsTheStartOfALargerRegularFileAndRefusesWhatIsNone)
{
    expectRead(files::readFileStart, GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadFileStart,
    ::testing::Values(
        ReadCase{"Smaller", [](const std::string& p) { writeText(p, "abc"); }, 5, files::ReadStatus::Read, "abc"},
        ReadCase{"AtTheCap", [](const std::string& p) { writeText(p, "12345"); }, 5, files::ReadStatus::Read, "12345"},
        ReadCase{"PastTheCap", [](const std::string& p) { writeText(p, "123456789"); }, 5, files::ReadStatus::Read,
                 "12345"},
        ReadCase{"SparsePastTheCap",
                 [](const std::string& p) {
                     writeText(p, "ab");
                     // The 3 GiB file begins with "ab" and the rest is a hole that reads as zero
                     // bytes, so a cap of 4 gives "ab" and two zeros.
                     ASSERT_EQ(::truncate(p.c_str(), std::int64_t(3) << 30), 0);
                 },
                 4, files::ReadStatus::Read, std::string("ab\0\0", 4)},
        ReadCase{"Missing", [](const std::string&) {}, 5, files::ReadStatus::Missing, ""},
        ReadCase{"Folder", [](const std::string& p) { ASSERT_EQ(::mkdir(p.c_str(), 0700), 0); }, 5,
                 files::ReadStatus::Refused, ""},
        ReadCase{"FifoWithoutWriter", [](const std::string& p) { testsupport::MakeFifo(p); }, 5,
                 files::ReadStatus::Refused, ""},
        ReadCase{"LinkToDevZero", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/zero", p.c_str()), 0); }, 5,
                 files::ReadStatus::Refused, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadWholeFile, AFileWithoutReadPermissionIsRefusedNotMissing)
{
    // The superuser reads any file regardless of its permissions, so the refusal cannot be seen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads any file";
    QTemporaryDir dir;
    const std::string path = dir.filePath("locked").toStdString();
    writeText(path, "secret");
    // Mode 0 takes every right away: the name still exists, so the result is Refused and not
    // Missing.
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    EXPECT_EQ(files::readWholeFile(path.c_str(), 100).status, files::ReadStatus::Refused);
}

} // namespace
