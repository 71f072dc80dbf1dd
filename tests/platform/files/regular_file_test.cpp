// Opening a file from outside: only a regular file is opened; anything else is left unopened.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cerrno>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/files/regular_file.h"
#include "support/fifo_guard.h"
#include "support/open_watch.h"

namespace {

struct OpenCase {
    const char* name;
    // Makes what stands at `path`; the watched file is `path` + ".real".
    void (*make)(const std::string& path);
    // Whether openRegularFile returns a valid descriptor and, with it, whether the watched target
    // is opened at all.
    bool opens;
};

void PrintTo(const OpenCase& c, std::ostream* os)
{
    *os << c.name;
}

class OpenRegularFile : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenRegularFile, OpensRegularFilesAndLeavesAllElseUnopened)
{
    const OpenCase& c = GetParam();
    QTemporaryDir dir;
    const std::string path = dir.filePath("file").toStdString();
    c.make(path);
    // In every case the watched name is the link's target, so the watch tells whether the call
    // went through the link to open it.
    const testsupport::OpenWatch watch(path + ".real");
    struct stat info {};
    bool opened = false;
    // Opening a FIFO blocks until its other end is opened, so the call runs under
    // ReturnsWithoutAWriter, which must report true.
    EXPECT_TRUE(testsupport::ReturnsWithoutAWriter(path + ".real", [&] {
        opened = files::openRegularFile(path.c_str(), info).valid();
    }));
    EXPECT_EQ(opened, c.opens);
    EXPECT_EQ(watch.Opened(), c.opens);
    // info is only checked when the call opened the file; it then describes the target, a regular
    // file, not the link in front of it.
    if (c.opens) {
        EXPECT_TRUE(S_ISREG(info.st_mode));
    }
}

// Each test file keeps its own copy of this helper in its anonymous namespace.
void linkTo(const std::string& path)
{
    ASSERT_EQ(::symlink((path + ".real").c_str(), path.c_str()), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Files, OpenRegularFile,
    ::testing::Values(OpenCase{"LinkToARegularFile",
                               [](const std::string& p) {
                                   std::ofstream(p + ".real") << "x";
                                   linkTo(p);
                               },
                               true},
                      // A FIFO stands in for a device: both open without being regular files,
                      // and opening either may have effects of its own.
                      OpenCase{"LinkToAFifo",
                               [](const std::string& p) {
                                   testsupport::MakeFifo(p + ".real");
                                   linkTo(p);
                               },
                               false},
                      OpenCase{"LinkToAFolder",
                               [](const std::string& p) {
                                   ASSERT_EQ(::mkdir((p + ".real").c_str(), 0700), 0);
                                   linkTo(p);
                               },
                               false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenRegularFile, AMissingNameSaysSo)
{
    QTemporaryDir dir;
    struct stat info {};
    // errno is cleared first, so an ENOENT seen afterwards can only have been set by this call.
    errno = 0;
    // The UTF-8 buffer lives until the end of the full expression, which covers the call that
    // reads the name.
    EXPECT_FALSE(files::openRegularFile(dir.filePath("missing").toUtf8().constData(), info).valid());
    EXPECT_EQ(errno, ENOENT);
}

} // namespace
