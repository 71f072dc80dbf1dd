// Copying one listed file: blocks, bars, failures, times and permission bits.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "installer/copy_install_file.h"
#include "installer/folder_root.h"
#include "recording_view.h"
#include "support/fifo_guard.h"
#include "support/open_watch.h"

using namespace quillset;

namespace {

// Each test gets a fresh temporary folder, a RecordingView that keeps what the copy reports, and
// counters; Copy uses that folder as both source and target root, so names are relative to it.
class CopyInstallFileTest : public ::testing::Test {
protected:
    QString Path(const QString& name) const { return dir.filePath(name); }
    // Copies a file of the folder to another name beneath it; a failure is what the view was told.
    void Copy(const QString& source, const QString& dest, const QString& shown)
    {
        // The result is thrown away, so tests built on this helper check the outcome only through
        // the view and the files left in the folder.
        static_cast<void>(
            CopyInstallFile(FolderRoot(dir.path()), source, FolderRoot(dir.path()), dest, shown, counters, view));
    }

    // A failed ASSERT_TRUE here returns from this helper only; the calling test goes on.
    void Write(const QString& name, const QByteArray& bytes)
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // An unopenable file reads as "<missing>", so comparing it with expected contents, even empty
    // ones, fails instead of matching.
    QByteArray Read(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    QTemporaryDir dir;
    RecordingView view;
    InstallCounters counters;
};

TEST_F(CopyInstallFileTest, CopiesInBlocksWithRisingFilePercentages)
{
    QByteArray bytes(5000, '\0');
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 7);
    Write("a", bytes);
    // The extra 1 keeps the total bar below 100: 5000 * 100 / 5001 = 99.98, truncated to 99.
    counters.TotalSize = 1 + 5000;
    Copy("a", "b", "shown/a");

    EXPECT_EQ(Read("b"), bytes);
    EXPECT_EQ(view.names, QStringList{"shown/a"});
    // 2048, 4096, 5000 bytes, then the empty read; after that the bar goes back to 0.
    EXPECT_EQ(view.fileProgress, (std::vector<int>{40, 81, 100, 100, 0}));
    // Like BarAcrossChunks, pending is one less than the number of bar values (five values here).
    EXPECT_EQ(view.pending, 4);
    EXPECT_EQ(view.totalProgress, std::vector<int>{99});
    EXPECT_EQ(counters.TotalCopied, 5000);
    EXPECT_EQ(view.failures, 0);
}

TEST_F(CopyInstallFileTest, EmptyFileIsCopiedAndItsBarReaches100)
{
    Write("empty", {});
    Copy("empty", "copy", "empty");
    EXPECT_TRUE(QFile::exists(Path("copy")));
    EXPECT_EQ(Read("copy"), QByteArray());
    // With a size of 0 the single empty read shows 100 rather than dividing by zero; then the bar
    // resets to 0.
    EXPECT_EQ(view.fileProgress, (std::vector<int>{100, 0}));
    EXPECT_EQ(view.totalProgress, std::vector<int>{0});
    EXPECT_EQ(view.failures, 0);
}

TEST_F(CopyInstallFileTest, PercentagesOfALargeFileRiseTo100)
{
    // 24 MiB x 100 no longer fits in 32 bits; the file is sparse, so it costs no disk.
    const qint64 size = qint64(24) << 20;
    {
        QFile file(Path("gross"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Resizing a new file leaves a hole, so the 24 MiB copy reads zeros without writing them
        // first.
        ASSERT_TRUE(file.resize(size));
    }
    counters.TotalSize = 1 + size;
    Copy("gross", "kopie", "gross");
    // 24 MiB / 2048 = 12288 block reads, plus the empty read and the final reset to 0, gives 12290
    // values.
    ASSERT_EQ(view.fileProgress.size(), std::size_t(size / 2048 + 2));
    // The loop stops before the last value, because the reset to 0 would break the rising order.
    for (std::size_t i = 1; i + 1 < view.fileProgress.size(); ++i) {
        ASSERT_GE(view.fileProgress[i], view.fileProgress[i - 1]);
        ASSERT_LE(view.fileProgress[i], 100);
    }
    // The first block alone is 2048 * 100 / 25165824 = 0.008, so 0.
    EXPECT_EQ(view.fileProgress[0], 0);
    // Index 6145 is the 6146th block: 6146 * 100 / 12288 = 50.02, so 50.
    EXPECT_EQ(view.fileProgress[view.fileProgress.size() / 2], 50);
    // The value before the reset belongs to the empty read, by then 100.
    EXPECT_EQ(view.fileProgress[view.fileProgress.size() - 2], 100);
    EXPECT_EQ(view.totalProgress, std::vector<int>{99});
    EXPECT_EQ(QFileInfo(Path("kopie")).size(), size);
}

// What a copy of one 2048-byte block at a time shows: the percentage after every block read,
// the empty read at the end, then 0.
std::vector<int> BlockByBlockBar(std::int64_t size)
{
    // Each pass copies min(2048, rest); the pass with n == 0 records the empty read and ends the
    // loop. For 2049 bytes: 2048 * 100 / 2049 = 99, then 100, 100 for the empty read, then 0.
    std::vector<int> values;
    for (std::int64_t copied = 0;;) {
        const std::int64_t n = std::min<std::int64_t>(2048, size - copied);
        copied += n;
        values.push_back(size == 0 ? 100 : int(copied * 100 / size));
        if (n == 0)
            break;
    }
    values.push_back(0);
    return values;
}

class BarAcrossChunks : public ::testing::TestWithParam<std::int64_t> {};

TEST_P(BarAcrossChunks, ShowsTheValuesOfABlockByBlockCopy)
{
    QTemporaryDir dir;
    const std::int64_t size = GetParam();
    QByteArray bytes(qsizetype(size), '\0');
    // The i >> 11 term changes the pattern in every 2048-byte block, so a block copied twice or
    // out of order would not match.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31 + (i >> 11));
    {
        QFile file(dir.filePath("src"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    RecordingView view;
    InstallCounters counters;
    // As above, the added 1 keeps the total percentage below 100 once all bytes are copied.
    counters.TotalSize = 1 + size;
    EXPECT_TRUE(CopyInstallFile(FolderRoot(dir.path()), "src", FolderRoot(dir.path()), "dst", "src", counters, view));

    const std::vector<int> expected = BlockByBlockBar(size);
    EXPECT_EQ(view.fileProgress, expected);
    EXPECT_EQ(view.pending, int(expected.size()) - 1);
    EXPECT_EQ(counters.TotalCopied, size);
    EXPECT_EQ(view.failures, 0);
    QFile copy(dir.filePath("dst"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_TRUE(copy.readAll() == bytes);
}

constexpr std::int64_t kChunk = std::int64_t(kCopyChunkSize);
// The sizes sit on both sides of the 2048-byte block and of kCopyChunkSize, and 3 * kChunk - 5
// ends partway through a chunk.
INSTANTIATE_TEST_SUITE_P(Sizes, BarAcrossChunks,
                         ::testing::Values(0, 1, 2047, 2048, 2049, kChunk - 1, kChunk, kChunk + 1, kChunk + 2048,
                                           3 * kChunk - 5));

// The new contents are shorter than the 10000 bytes already there, so any leftover tail would show
// in the read.
TEST_F(CopyInstallFileTest, ExistingDestinationIsOverwritten)
{
    Write("new", "short");
    Write("old", QByteArray(10000, 'x'));
    Copy("new", "old", "old");
    EXPECT_EQ(Read("old"), "short");
    EXPECT_EQ(view.failures, 0);
}

TEST_F(CopyInstallFileTest, SourceTimesAndPermissionBitsAreKept)
{
    Write("prog", "#!/bin/sh\nexit 0\n");
    ASSERT_EQ(::chmod(QFile::encodeName(Path("prog")).constData(), 0751), 0);
    // For utimensat, times[0] is the access time and times[1] the modification time; both carry
    // nanoseconds, so the test sees whether the copy keeps sub-second parts.
    const struct timespec times[2] = {{1000000000, 123456789}, {900000000, 987654321}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(Path("prog")).constData(), times, 0), 0);

    Copy("prog", "installed", "prog");
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(Path("installed")).constData(), &info), 0);
    // Masking with 07777 compares the setuid, setgid and sticky bits as well as the rwx bits.
    EXPECT_EQ(info.st_mode & 07777, 0751u);
    EXPECT_EQ(info.st_atim.tv_sec, 1000000000);
    EXPECT_EQ(info.st_atim.tv_nsec, 123456789);
    EXPECT_EQ(info.st_mtim.tv_sec, 900000000);
    EXPECT_EQ(info.st_mtim.tv_nsec, 987654321);
}

struct FailureCase {
    const char* name;
    std::function<void(const QTemporaryDir&)> prepare; // makes "src" and the place of "dst"
    const char* dest;
    // True only where a folder named like the destination is already there, or appears, before the
    // copy ends.
    bool destExistsAfter;
    CopyFailure reason;
    // Runs inside the first file-progress report, so it changes the folder while the copy is in
    // progress.
    std::function<void(const QTemporaryDir&)> meanwhile = {}; // once the first block is copied
};

// gtest prints a parameter with this function, so failing cases show their name.
void PrintTo(const FailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class CopyFailures : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CopyFailures, ReportOnceWithTheirStepAndLeaveNoDestinationBehind)
{
    QTemporaryDir dir;
    GetParam().prepare(dir);
    RecordingView view;
    InstallCounters counters;
    // Ensures meanwhile runs only at the first progress report, not at every block.
    bool changed = false;
    view.onFileProgress = [&] {
        if (GetParam().meanwhile && !changed) {
            GetParam().meanwhile(dir);
            changed = true;
        }
    };
    const rtl::Expected<void, CopyFailure> copied = CopyInstallFile(
        FolderRoot(dir.path()), "src", FolderRoot(dir.path()), GetParam().dest, "src", counters, view);
    ASSERT_FALSE(copied);
    EXPECT_EQ(copied.error(), GetParam().reason);
    // The view must get exactly one failure, with the same step and errno as the returned error.
    EXPECT_EQ(view.reasons, std::vector<CopyFailure>{GetParam().reason});
    EXPECT_EQ(view.failures, 1);
    EXPECT_EQ(view.failedNames, QStringList{"src"});
    // Even a failed copy ends with the file bar set back to 0.
    EXPECT_EQ(view.fileProgress.back(), 0);
    EXPECT_EQ(view.totalProgress.size(), 1u);
    EXPECT_EQ(QFileInfo::exists(dir.filePath(GetParam().dest)), GetParam().destExistsAfter);
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Three chunks and a bit, so that the copy is under way when something changes.
void WriteLargeSource(const QTemporaryDir& d)
{
    // 3 * kCopyChunkSize + 100 bytes gives several reads, so the change in meanwhile lands between
    // two of them.
    WriteFile(d.filePath("src"), QByteArray(3 * qsizetype(kCopyChunkSize) + 100, 's'));
}

INSTANTIATE_TEST_SUITE_P(
    Copies, CopyFailures,
    ::testing::Values(
        FailureCase{"MissingSource", [](const QTemporaryDir&) {}, "dst", false, {CopyStep::SourceOpen, ENOENT}},
        FailureCase{"FolderAsSource",
                    [](const QTemporaryDir& d) { QDir(d.path()).mkdir("src"); },
                    "dst",
                    false,
                    {CopyStep::SourceOpen, EISDIR}},
        FailureCase{"FifoAsSource",
                    [](const QTemporaryDir& d) { ::mkfifo(QFile::encodeName(d.filePath("src")).constData(), 0600); },
                    "dst",
                    false,
                    {CopyStep::SourceOpen, ENOTSUP}},
        FailureCase{"SourceLinkedOutOfTheFolder",
                    [](const QTemporaryDir& d) {
                        // The link leads out of the temporary folder; opening it through the root
                        // is expected to fail with EXDEV.
                        ASSERT_EQ(::symlink("../anderswo", QFile::encodeName(d.filePath("src")).constData()), 0);
                    },
                    "dst",
                    false,
                    {CopyStep::SourceOpen, EXDEV}},
        FailureCase{"MissingTargetSubfolder",
                    [](const QTemporaryDir& d) { WriteFile(d.filePath("src"), "x"); },
                    "missing/dst",
                    false,
                    {CopyStep::FolderOpen, ENOENT}},
        FailureCase{"FileAsTargetSubfolder",
                    [](const QTemporaryDir& d) {
                        // "datei" is an ordinary file, so "datei/dst" asks for a folder where a
                        // file is, giving ENOTDIR.
                        WriteFile(d.filePath("src"), "x");
                        WriteFile(d.filePath("datei"), "x");
                    },
                    "datei/dst",
                    false,
                    {CopyStep::FolderOpen, ENOTDIR}},
        FailureCase{"FolderAsDestination",
                    [](const QTemporaryDir& d) {
                        // The folder named "dst" stays in place after the failure, hence
                        // destExistsAfter is true.
                        WriteFile(d.filePath("src"), "x");
                        QDir(d.path()).mkdir("dst");
                    },
                    "dst",
                    true,
                    {CopyStep::ReplaceCheck, EISDIR}},
        FailureCase{"SourceCutDuringTheCopy",
                    WriteLargeSource,
                    "dst",
                    false,
                    {CopyStep::ReadWrite, ENODATA},
                    [](const QTemporaryDir& d) {
                        // Cutting the source to 1000 bytes after the first block has been copied
                        // makes the remaining reads come up short, giving ENODATA at ReadWrite.
                        ASSERT_EQ(::truncate(QFile::encodeName(d.filePath("src")).constData(), 1000), 0);
                    }},
        // A folder made in the name's place while the copy ran: renaming a file over it fails.
        FailureCase{"FolderMadeAtTheDestinationDuringTheCopy",
                    WriteLargeSource,
                    "dst",
                    true,
                    {CopyStep::Rename, EISDIR},
                    [](const QTemporaryDir& d) { QDir(d.path()).mkdir("dst"); }}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// A listed name may lead to a device, whose mere opening can act (a watchdog that then resets
// the machine, a tape that rewinds); a FIFO is watched in its place.
TEST_F(CopyInstallFileTest, ASourceThatIsNoRegularFileIsNeverOpened)
{
    // The FIFO plays the part of the device: opening it could block or act, and OpenWatch reports
    // any open.
    const std::string fifo = QFile::encodeName(Path("device")).toStdString();
    testsupport::MakeFifo(fifo);
    // The relative link "listed" points to the FIFO, so the name looks ordinary but leads to a
    // file that is not regular.
    ASSERT_EQ(::symlink("device", QFile::encodeName(Path("listed")).constData()), 0);
    const testsupport::OpenWatch watch(fifo);
    // Even asking for the size must fail for a file that is not regular.
    EXPECT_FALSE(installFileSize(FolderRoot(dir.path()), "listed"));
    Copy("listed", "installed", "listed");
    EXPECT_FALSE(watch.Opened());
    EXPECT_EQ(view.failures, 1);
    EXPECT_EQ(view.reasons, (std::vector<CopyFailure>{{CopyStep::SourceOpen, ENOTSUP}}));
    EXPECT_FALSE(QFileInfo::exists(Path("installed")));
}

TEST_F(CopyInstallFileTest, CopyOntoItselfFailsAndKeepsTheFile)
{
    Write("same", "precious");
    // "./same" spells the source under another name; the replace check must see that both are one
    // file and leave its contents as they are.
    Copy("same", "./same", "same");
    EXPECT_EQ(view.failures, 1);
    EXPECT_EQ(view.reasons, (std::vector<CopyFailure>{{CopyStep::ReplaceCheck, EINVAL}}));
    EXPECT_EQ(Read("same"), "precious");
}

TEST_F(CopyInstallFileTest, ReadOnlyDestinationFailsUnlessRoot)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes read-only files";
    Write("src", "new");
    Write("ro", "old");
    // Mode 0444 makes the existing destination unwritable; its old contents must survive the
    // refused copy.
    ASSERT_EQ(::chmod(QFile::encodeName(Path("ro")).constData(), 0444), 0);
    Copy("src", "ro", "ro");
    EXPECT_EQ(view.failures, 1);
    EXPECT_EQ(view.reasons, (std::vector<CopyFailure>{{CopyStep::ReplaceCheck, EACCES}}));
    EXPECT_EQ(Read("ro"), "old");
}

TEST_F(CopyInstallFileTest, UnreadableSourceFailsUnlessRoot)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads files without read permission";
    Write("geheim", "x");
    // Mode 0 removes read permission, so the source fails to open and no copy is made.
    ASSERT_EQ(::chmod(QFile::encodeName(Path("geheim")).constData(), 0), 0);
    Copy("geheim", "kopie", "geheim");
    EXPECT_EQ(view.failures, 1);
    EXPECT_EQ(view.reasons, (std::vector<CopyFailure>{{CopyStep::SourceOpen, EACCES}}));
    EXPECT_FALSE(QFile::exists(Path("kopie")));
}

// A target folder removed after the run opened it takes no new file, whoever runs the copy.
TEST_F(CopyInstallFileTest, TargetFolderRemovedMeanwhileFailsAtTheTemporaryFile)
{
    Write("src", "x");
    ASSERT_TRUE(QDir(dir.path()).mkdir("weg"));
    // The root is opened while "weg" exists; after rmdir it refers to a removed folder, where no
    // temporary file can be created, whoever runs the copy.
    const FolderRoot target(Path("weg"));
    ASSERT_TRUE(QDir(dir.path()).rmdir("weg"));
    const rtl::Expected<void, CopyFailure> copied = CopyInstallFile(FolderRoot(dir.path()), "src", target, "dst", "src",
                                                                    counters, view);
    ASSERT_FALSE(copied);
    EXPECT_EQ(copied.error(), (CopyFailure{CopyStep::TemporaryFile, ENOENT}));
    EXPECT_EQ(view.failures, 1);
}

TEST_F(CopyInstallFileTest, RefusedFileIsReportedWithItsName)
{
    // 50 * 100 / 101 = 49.5, truncated to the 49 reported when the name is refused.
    counters.TotalCopied = 50;
    counters.TotalSize = 101;
    // A name leading out of the folder is refused at NameCheck with EINVAL, and the total bar is
    // still reported.
    refuseInstallFile("../etc/passwd", counters, view);
    EXPECT_EQ(view.failedNames, QStringList{"../etc/passwd"});
    EXPECT_EQ(view.reasons, (std::vector<CopyFailure>{{CopyStep::NameCheck, EINVAL}}));
    EXPECT_EQ(view.totalProgress, std::vector<int>{49});
}

TEST(InstallCountersTest, LargeTotalsUse64BitPercentages)
{
    // 3 GiB copied of 4 GiB: a 32-bit product would overflow.
    RecordingView view;
    // 3 GiB * 100 is about 3.2e11, well beyond 32 bits; 3221225472 * 100 / 4294967297 falls just
    // short of 75, so 74.
    InstallCounters counters{(std::int64_t(4) << 30) + 1, std::int64_t(3) << 30};
    refuseInstallFile("x", counters, view);
    EXPECT_EQ(view.totalProgress, std::vector<int>{74});
}

} // namespace
