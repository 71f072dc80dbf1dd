// What the run may touch: nothing outside the target folder, whatever lies in it, and no file
// lost when a copy fails part way.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "installer/install_run.h"
#include "platform/progman/dde_client.h"
#include "recording_view.h"

using namespace quillset;

namespace {

// A distribution folder, a target folder and a folder beside them that the run must not touch.
class InstalledFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath("dist"));
        ASSERT_TRUE(QDir(root.path()).mkpath("ziel"));
        ASSERT_TRUE(QDir(root.path()).mkpath("draussen"));
    }

    QString Dist(const QString& name) const { return root.filePath("dist/" + name); }
    QString Target(const QString& name = {}) const { return root.filePath("ziel") + (name.isEmpty() ? "" : "/" + name); }
    QString Outside(const QString& name = {}) const
    {
        return root.filePath("draussen") + (name.isEmpty() ? "" : "/" + name);
    }

    // Runs a list of the given names from the distribution into `target`.
    void Install(const QStringList& names, const QString& target)
    {
        InstallLogState log;
        log.EntryCount = std::int32_t(names.size());
        for (int i = 0; i < names.size(); ++i)
            log.Entries[std::size_t(i)] = {names[i], kNoItemTitle};
        progman::DdeClientConv conversation("NoMenuInTests", QString());
        runInstallation(root.filePath("dist"), target, log, view, conversation);
    }

    QTemporaryDir root;
    RecordingView view;
};

void WriteFile(const QString& path, const QByteArray& bytes, mode_t mode = 0644)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

mode_t ModeOf(const QString& path)
{
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

void Symlink(const QString& to, const QString& at)
{
    ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(at).constData()), 0);
}

QStringList Listing(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

struct InTheFilesPlace {
    const char* name;
    // Puts something at "ziel/prog.txt" that reaches into "draussen".
    std::function<void(const QString& target, const QString& outside)> prepare;
};

void PrintTo(const InTheFilesPlace& c, std::ostream* os)
{
    *os << c.name;
}

class FileInTheTarget : public InstalledFiles, public ::testing::WithParamInterface<InTheFilesPlace> {};

TEST_P(FileInTheTarget, IsReplacedAndNothingOutsideChanges)
{
    WriteFile(Dist("prog.txt"), "neu", 0755);
    WriteFile(Outside("fremd.txt"), "fremd", 0600);
    GetParam().prepare(Target(), Outside());
    const QStringList outsideBefore = Listing(Outside());

    Install({"prog.txt"}, Target());

    EXPECT_EQ(view.failures, 0);
    EXPECT_TRUE(S_ISREG(ModeOf(Target("prog.txt"))));
    EXPECT_EQ(ReadFile(Target("prog.txt")), "neu");
    EXPECT_EQ(ModeOf(Target("prog.txt")) & 0777, 0755u);
    EXPECT_EQ(ReadFile(Outside("fremd.txt")), "fremd");
    EXPECT_EQ(ModeOf(Outside("fremd.txt")) & 0777, 0600u);
    EXPECT_EQ(Listing(Outside()), outsideBefore);
    EXPECT_EQ(Listing(Target()), QStringList{"prog.txt"});
}

INSTANTIATE_TEST_SUITE_P(
    Installs, FileInTheTarget,
    ::testing::Values(
        InTheFilesPlace{"SymlinkToAFileOutside",
                        [](const QString& t, const QString& o) { Symlink(o + "/fremd.txt", t + "/prog.txt"); }},
        InTheFilesPlace{"RelativeSymlinkToAFileOutside",
                        [](const QString& t, const QString&) { Symlink("../draussen/fremd.txt", t + "/prog.txt"); }},
        InTheFilesPlace{"DanglingSymlinkIntoTheOutsideFolder",
                        [](const QString& t, const QString& o) { Symlink(o + "/neu.txt", t + "/prog.txt"); }},
        InTheFilesPlace{"HardLinkToAFileOutside",
                        [](const QString& t, const QString& o) {
                            ASSERT_EQ(::link(QFile::encodeName(o + "/fremd.txt").constData(),
                                             QFile::encodeName(t + "/prog.txt").constData()),
                                      0);
                        }}),
    [](const ::testing::TestParamInfo<InTheFilesPlace>& info) { return std::string(info.param.name); });

struct FolderInTheTarget {
    const char* name;
    const char* folder; // the listed names lie in this subfolder
    // Puts a symlink on the way to "ziel/<folder>" that leads out of the target.
    std::function<void(const QString& target, const QString& outside)> prepare;
};

void PrintTo(const FolderInTheTarget& c, std::ostream* os)
{
    *os << c.name;
}

class SubfolderOutside : public InstalledFiles, public ::testing::WithParamInterface<FolderInTheTarget> {};

TEST_P(SubfolderOutside, IsRefusedAsAFailedCopyAndTheRunGoesOn)
{
    const QString folder = GetParam().folder;
    ASSERT_TRUE(QDir(root.path()).mkpath("dist/" + folder));
    WriteFile(Dist(folder + "/neu.txt"), "neu", 0755);
    WriteFile(Dist(folder + "/da.txt"), "neu", 0755);
    WriteFile(Dist("danach.txt"), "danach");
    WriteFile(Outside("da.txt"), "fremd", 0600);
    GetParam().prepare(Target(), Outside());
    const QStringList outsideBefore = Listing(Outside());

    Install({folder + "/neu.txt", folder + "/da.txt", "danach.txt"}, Target());

    EXPECT_EQ(view.failedNames, (QStringList{folder + "/neu.txt", folder + "/da.txt"}));
    EXPECT_EQ(Listing(Outside()), outsideBefore);
    EXPECT_EQ(ReadFile(Outside("da.txt")), "fremd");
    EXPECT_EQ(ModeOf(Outside("da.txt")) & 0777, 0600u);
    EXPECT_EQ(ReadFile(Target("danach.txt")), "danach");
}

INSTANTIATE_TEST_SUITE_P(
    Installs, SubfolderOutside,
    ::testing::Values(FolderInTheTarget{"AbsoluteSymlink", "sub",
                                        [](const QString& t, const QString& o) { Symlink(o, t + "/sub"); }},
                      FolderInTheTarget{"RelativeSymlink", "sub",
                                        [](const QString& t, const QString&) { Symlink("../draussen", t + "/sub"); }},
                      FolderInTheTarget{"SymlinkDeeperDown", "sub/tief",
                                        [](const QString& t, const QString& o) {
                                            ASSERT_TRUE(QDir(t).mkpath("sub"));
                                            Symlink(o, t + "/sub/tief");
                                        }},
                      FolderInTheTarget{"SymlinkUpAndOut", "sub",
                                        [](const QString& t, const QString&) {
                                            ASSERT_TRUE(QDir(t).mkpath("echt"));
                                            Symlink("echt/../../draussen", t + "/sub");
                                        }}),
    [](const ::testing::TestParamInfo<FolderInTheTarget>& info) { return std::string(info.param.name); });

TEST_F(InstalledFiles, SymlinksThatStayInsideTheTargetAreFollowed)
{
    // The target folder itself is the user's choice, and a link within it stays within it.
    ASSERT_TRUE(QDir(root.path()).mkpath("echt/programm"));
    Symlink(root.filePath("echt"), root.filePath("verweis"));
    Symlink("programm", root.filePath("echt/sub"));
    ASSERT_TRUE(QDir(root.path()).mkpath("dist/sub"));
    WriteFile(Dist("sub/a.txt"), "a");
    WriteFile(Dist("b.txt"), "b");

    Install({"sub/a.txt", "b.txt"}, root.filePath("verweis"));

    EXPECT_EQ(view.failures, 0);
    EXPECT_EQ(ReadFile(root.filePath("echt/programm/a.txt")), "a");
    EXPECT_EQ(ReadFile(root.filePath("echt/b.txt")), "b");
}

// A distribution is outside input: a link in it must not bring a file from elsewhere into the
// target (a secret of the installing user's, /etc/shadow for the superuser), where the target
// folder's group or a later change of mode could expose it.
TEST_F(InstalledFiles, SourceLinksLeadingOutOfTheDistributionAreRefused)
{
    WriteFile(Outside("geheim.txt"), "geheim", 0600);
    WriteFile(Dist("echt.txt"), "echt");
    ASSERT_TRUE(QDir(root.path()).mkpath("dist/echt"));
    WriteFile(Dist("echt/innen.txt"), "innen");
    Symlink(Outside("geheim.txt"), Dist("absolut.txt"));
    Symlink("../draussen/geheim.txt", Dist("relativ.txt"));
    Symlink("../draussen", Dist("ordner"));
    Symlink("echt.txt", Dist("verweis.txt"));
    Symlink("echt", Dist("unterordner"));
    ASSERT_TRUE(QDir(Target()).mkpath("unterordner"));

    Install({"absolut.txt", "relativ.txt", "ordner/geheim.txt", "verweis.txt", "unterordner/innen.txt"}, Target());

    EXPECT_EQ(view.failedNames, (QStringList{"absolut.txt", "relativ.txt", "ordner/geheim.txt"}));
    EXPECT_EQ(Listing(Target()), (QStringList{"unterordner", "verweis.txt"}));
    EXPECT_EQ(Listing(Target("unterordner")), QStringList{"innen.txt"});
    EXPECT_EQ(ReadFile(Target("verweis.txt")), "echt");
    EXPECT_EQ(ReadFile(Target("unterordner/innen.txt")), "innen");
}

// Lowers the largest file this process may write, so that writes beyond it fail as on a full
// disk (EFBIG instead of the signal that would end the process).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        const struct rlimit limit = {bytes, previous_.rlim_max};
        ok_ = ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool ok() const { return ok_; }

private:
    struct rlimit previous_ {};
    void (*previousHandler_)(int) = nullptr;
    bool ok_ = false;
};

TEST_F(InstalledFiles, FullDiskKeepsTheEarlierFileWholeAndLeavesNothingBeside)
{
    WriteFile(Dist("gross.bin"), QByteArray(600 * 1024, 'n'));
    WriteFile(Dist("klein.txt"), "klein");
    WriteFile(Target("gross.bin"), QByteArray(100 * 1024, 'a'), 0640);
    {
        const FileSizeLimit limit(300 * 1024);
        ASSERT_TRUE(limit.ok());
        Install({"gross.bin", "klein.txt"}, Target());
    }
    EXPECT_EQ(view.failedNames, QStringList{"gross.bin"});
    EXPECT_EQ(view.reasons, (std::vector<CopyFailure>{{CopyStep::ReadWrite, EFBIG}}));
    EXPECT_EQ(ReadFile(Target("gross.bin")), QByteArray(100 * 1024, 'a'));
    EXPECT_EQ(ModeOf(Target("gross.bin")) & 0777, 0640u);
    EXPECT_EQ(ReadFile(Target("klein.txt")), "klein");
    EXPECT_EQ(Listing(Target()), (QStringList{"gross.bin", "klein.txt"}));
}

TEST_F(InstalledFiles, SourceCutDuringItsCopyIsAFailedCopy)
{
    // Three chunks and a bit; the source is cut to 1000 bytes once the first block is shown.
    WriteFile(Dist("schrumpft.bin"), QByteArray(3 * 256 * 1024 + 100, 's'));
    WriteFile(Target("schrumpft.bin"), "alt");
    bool cut = false;
    view.onFileProgress = [&] {
        if (!cut)
            cut = ::truncate(QFile::encodeName(Dist("schrumpft.bin")).constData(), 1000) == 0;
    };
    Install({"schrumpft.bin"}, Target());
    ASSERT_TRUE(cut);
    EXPECT_EQ(view.failures, 1);
    EXPECT_EQ(view.reasons, (std::vector<CopyFailure>{{CopyStep::ReadWrite, ENODATA}}));
    EXPECT_EQ(ReadFile(Target("schrumpft.bin")), "alt");
    EXPECT_EQ(Listing(Target()), QStringList{"schrumpft.bin"});
}

} // namespace
