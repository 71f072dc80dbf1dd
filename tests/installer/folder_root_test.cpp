// Looking up folders and files beneath a folder of the run: which names open which folder, and which are refused,
// with the kernel's lookup and with the walk part by part that stands in for it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#include "installer/folder_root.h"
#include "support/fifo_guard.h"

using namespace quillset;

namespace {

struct LookupCase {
    const char* relative;
    const char* beneath; // the folder the kernel's lookup opens, relative to the root; null: refused
    const char* byParts; // the same for the walk part by part, which takes no symlink at all
};

void PrintTo(const LookupCase& c, std::ostream* os)
{
    *os << '"' << c.relative << '"';
}

// A root "ziel" with folders, a file and links within and out of it, and "draussen" beside it.
class LookupFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QDir(dir.path()).mkpath("ziel/a/b"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("draussen"));
        QFile file(dir.filePath("ziel/datei"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        Link("a", "ziel/innen");
        Link(QFile::encodeName(dir.filePath("draussen")), "ziel/absolut");
        Link("..", "ziel/hoch");
        Link(QFile::encodeName(dir.filePath("ziel/a")), "ziel/absolut-innen");
        root = ::open(QFile::encodeName(dir.filePath("ziel")).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
        ASSERT_GE(root, 0);
    }
    void TearDown() override { ::close(root); }

    void Link(const QByteArray& to, const char* at)
    {
        ASSERT_EQ(::symlink(to.constData(), QFile::encodeName(dir.filePath(at)).constData()), 0);
    }

    // Checks that `fd` is the folder or file `expected` beneath the root, or not open when that is null.
    void ExpectOpened(const Opened& fd, const char* expected, const char* how)
    {
        if (!expected) {
            EXPECT_FALSE(fd) << how;
            return;
        }
        ASSERT_TRUE(fd) << how;
        struct stat opened {}, wanted {};
        ASSERT_EQ(::fstat(fd->get(), &opened), 0);
        ASSERT_EQ(::stat(QFile::encodeName(dir.filePath(QString("ziel/") + expected)).constData(), &wanted), 0);
        EXPECT_EQ(opened.st_ino, wanted.st_ino) << how;
    }

    QTemporaryDir dir;
    int root = -1;
};

class FolderLookup : public LookupFixture, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(FolderLookup, OpensOnlyFoldersBeneathTheRoot)
{
    const QByteArray relative(GetParam().relative);
    ExpectOpened(openFolderBeneath(root, relative), GetParam().beneath, "beneath");
    ExpectOpened(openFolderByParts(root, relative), GetParam().byParts, "by parts");
}

INSTANTIATE_TEST_SUITE_P(Names, FolderLookup,
                         ::testing::Values(LookupCase{"", ".", "."},
                                           LookupCase{"a/b", "a/b", "a/b"},
                                           LookupCase{"a//b/.", "a/b", "a/b"},
                                           LookupCase{"innen/b", "a/b", nullptr},
                                           LookupCase{"a/../a", "a", nullptr},
                                           LookupCase{"absolut", nullptr, nullptr},
                                           LookupCase{"absolut-innen", nullptr, nullptr},
                                           LookupCase{"hoch", nullptr, nullptr},
                                           LookupCase{"hoch/ziel", nullptr, nullptr},
                                           LookupCase{"..", nullptr, nullptr},
                                           LookupCase{"datei", nullptr, nullptr},
                                           LookupCase{"fehlt", nullptr, nullptr}));

struct RefusalCase {
    const char* relative;
    int beneath; // the errno of the kernel's lookup of the folder; 0: opened
    int byParts; // the same for the walk part by part
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << '"' << c.relative << '"';
}

class FolderRefusal : public LookupFixture, public ::testing::WithParamInterface<RefusalCase> {
protected:
    static void ExpectRefused(const Opened& fd, int error, const char* how)
    {
        if (error == 0) {
            EXPECT_TRUE(fd) << how;
            return;
        }
        ASSERT_FALSE(fd) << how;
        EXPECT_EQ(fd.error(), error) << how << ": " << std::strerror(fd.error());
    }
};

// The errno of a refused lookup is what the user is told of a copy that could not be made.
TEST_P(FolderRefusal, SaysWhy)
{
    const QByteArray relative(GetParam().relative);
    ExpectRefused(openFolderBeneath(root, relative), GetParam().beneath, "beneath");
    ExpectRefused(openFolderByParts(root, relative), GetParam().byParts, "by parts");
}

INSTANTIATE_TEST_SUITE_P(Names, FolderRefusal,
                         ::testing::Values(RefusalCase{"fehlt", ENOENT, ENOENT}, RefusalCase{"datei", ENOTDIR, ENOTDIR},
                                           RefusalCase{"innen/b", 0, ENOTDIR}, RefusalCase{"absolut", EXDEV, ENOTDIR},
                                           RefusalCase{"hoch", EXDEV, ENOTDIR}, RefusalCase{"..", EXDEV, EXDEV},
                                           RefusalCase{"a/../a", 0, EXDEV}));

struct FileCase {
    const char* relative;
    const char* beneath; // the file the kernel's lookup opens, relative to the root; null: refused
    const char* byParts; // the same for the walk part by part
};

void PrintTo(const FileCase& c, std::ostream* os)
{
    *os << '"' << c.relative << '"';
}

class FileLookup : public LookupFixture, public ::testing::WithParamInterface<FileCase> {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        QFile file(dir.filePath("draussen/geheim"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        Link("datei", "ziel/zur-datei");
        Link("../draussen/geheim", "ziel/hinaus");
        Link(QFile::encodeName(dir.filePath("draussen/geheim")), "ziel/absolut-hinaus");
    }
};

TEST_P(FileLookup, OpensOnlyFilesBeneathTheRoot)
{
    const QByteArray relative(GetParam().relative);
    ExpectOpened(openBeneath(root, relative, O_RDONLY | O_CLOEXEC), GetParam().beneath, "beneath");
    ExpectOpened(openByParts(root, relative, O_RDONLY | O_CLOEXEC), GetParam().byParts, "by parts");
    struct stat info {};
    ExpectOpened(FolderRoot(dir.filePath("ziel")).openFile(QString::fromUtf8(relative), info),
                 GetParam().beneath, "as a file of the root");
}

INSTANTIATE_TEST_SUITE_P(Names, FileLookup,
                         ::testing::Values(FileCase{"datei", "datei", "datei"},
                                           FileCase{"innen/../datei", "datei", nullptr},
                                           FileCase{"zur-datei", "datei", nullptr},
                                           FileCase{"hinaus", nullptr, nullptr},
                                           FileCase{"absolut-hinaus", nullptr, nullptr},
                                           FileCase{"absolut/../draussen/geheim", nullptr, nullptr},
                                           FileCase{"hoch/draussen/geheim", nullptr, nullptr},
                                           FileCase{"../draussen/geheim", nullptr, nullptr}));

TEST(FolderRootTest, LastPartMustNameAFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("sub"));
    const FolderRoot root(dir.path());
    ASSERT_TRUE(root.isOpen());
    QByteArray leaf;
    EXPECT_TRUE(root.openParentOf("sub/prog", leaf));
    EXPECT_EQ(leaf, "prog");
    EXPECT_TRUE(root.openParentOf("prog", leaf));
    EXPECT_EQ(leaf, "prog");
    for (const char* name : {"sub/", "sub/.", "sub/..", "", "fehlt/prog"})
        EXPECT_FALSE(root.openParentOf(name, leaf)) << name;
    EXPECT_FALSE(FolderRoot(dir.filePath("fehlt")).isOpen());
}

// What the copy learns of a source or target name that it cannot use.
TEST(FolderRootTest, RefusedNamesSayWhy)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("sub"));
    QFile file(dir.filePath("datei"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    testsupport::MakeFifo(QFile::encodeName(dir.filePath("fifo")).toStdString());
    ASSERT_EQ(::symlink("..", QFile::encodeName(dir.filePath("hoch")).constData()), 0);
    const FolderRoot root(dir.path());
    struct NameCase {
        const char* name;
        int error;
    };
    struct stat info;
    for (const NameCase& c : {NameCase{"fehlt", ENOENT}, NameCase{"sub", EISDIR}, NameCase{"fifo", ENOTSUP},
                              NameCase{"hoch/x", EXDEV}, NameCase{"datei/x", ENOTDIR}}) {
        const Opened opened = root.openFile(c.name, info);
        ASSERT_FALSE(opened) << c.name;
        EXPECT_EQ(opened.error(), c.error) << c.name << ": " << std::strerror(opened.error());
    }
    QByteArray leaf;
    for (const NameCase& c :
         {NameCase{"fehlt/prog", ENOENT}, NameCase{"datei/prog", ENOTDIR}, NameCase{"hoch/prog", EXDEV},
          NameCase{"sub/", EISDIR}, NameCase{"sub/..", EISDIR}, NameCase{"", EISDIR}}) {
        const Opened opened = root.openParentOf(c.name, leaf);
        ASSERT_FALSE(opened) << c.name;
        EXPECT_EQ(opened.error(), c.error) << c.name << ": " << std::strerror(opened.error());
    }
    // A folder that could not be opened passes on why to every lookup in it.
    const FolderRoot missing(dir.filePath("fehlt"));
    ASSERT_FALSE(missing.openFile("datei", info));
    EXPECT_EQ(missing.openFile("datei", info).error(), ENOENT);
    ASSERT_FALSE(missing.openParentOf("prog", leaf));
    EXPECT_EQ(missing.openParentOf("prog", leaf).error(), ENOENT);
}

} // namespace
