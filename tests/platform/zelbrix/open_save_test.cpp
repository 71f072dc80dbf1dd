// Recognising files, and what a save may and may not do to files and pictures.
#include <gtest/gtest.h>

#include <QDir>
#include <cstring>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/gdi/gdi.h"
#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/dib_store.h"
#include "platform/zelbrix/decode_file.h"
#include "platform/zelbrix/zelbrix.h"
#include "bmp_fixture.h"
#include "support/fifo_guard.h"
#include "test_files.h"

namespace {

TEST(OpenDib, RecognisesTheContentWhateverTheName)
{
    fixture::TempDir dir;
    fixture::BmpSpec spec;
    spec.pixels = {1, 2, 3, 4, 5, 6, 7, 8};
    const std::string path = dir.path("really-a-bitmap.jpg");
    fixture::writeFile(path, fixture::makeBmp(spec));
    TDib dib{};
    // The file is a BMP named .jpg; a result of 1 shows the format is taken from the bytes, not
    // the name.
    ASSERT_EQ(OpenDib(dib, path.c_str(), 0, 0), 1);
    EXPECT_EQ(getpixel(dib, 0, 0), 5u); // the top row is stored second
    // The eight values make two rows of four, stored bottom row first, so row 1 is 1 2 3 4 and x =
    // 3 there is 4.
    EXPECT_EQ(getpixel(dib, 3, 1), 4u);
    deldib(dib);
}

TEST(OpenDib, HeaderlessDibFallsBackOnTheExtension)
{
    fixture::TempDir dir;
    fixture::BmpSpec spec;
    spec.pixels = {9, 8, 7, 6, 5, 4, 3, 2};
    auto file = fixture::makeBmp(spec);
    file.erase(file.begin(), file.begin() + 14); // a packed header, colour table and rows
    // With the 14-byte file header gone the bytes carry no signature, so only the .dib name lets
    // OpenDib take them, and .xyz gives 0.
    const std::string dib = dir.path("packed.dib"), unknown = dir.path("packed.xyz");
    fixture::writeFile(dib, file);
    fixture::writeFile(unknown, file);
    TDib picture{};
    ASSERT_EQ(OpenDib(picture, dib.c_str(), 0, 0), 1);
    // Row 1 is stored first here too, and starts with 9.
    EXPECT_EQ(getpixel(picture, 0, 1), 9u);
    EXPECT_EQ(picture.LogPalette.palPalEntry[1].peRed, 254);
    deldib(picture);
    // picture was freed above, so the checks after this failed open see only what OpenDib leaves
    // on failure.
    EXPECT_EQ(OpenDib(picture, unknown.c_str(), 0, 0), 0);
    EXPECT_EQ(picture.Bits, nullptr);
}

TEST(OpenDib, MissingFilesAndFoldersFail)
{
    fixture::TempDir dir;
    TDib dib{};
    // A missing file, a folder and a null path each return 0 and leave the record without pixels
    // or memory handle.
    EXPECT_EQ(OpenDib(dib, dir.path("nothing.bmp").c_str(), 0, 0), 0);
    EXPECT_EQ(dib.Bits, nullptr);
    EXPECT_EQ(OpenDib(dib, dir.root().c_str(), 0, 0), 0);
    EXPECT_EQ(OpenDib(dib, nullptr, 0, 0), 0);
    EXPECT_EQ(dib.MemHandle, 0u);
}

TEST(OpenDib, RefusesFilesPastTheSizeLimitBeforeReadingThem)
{
    fixture::TempDir dir;
    const std::string path = dir.path("huge.bmp");
    fixture::writeFile(path, fixture::makeBmp(fixture::BmpSpec{}));
    // A sparse file: its size costs no disk space.
    ASSERT_EQ(::truncate(path.c_str(), zelbrix::kMaxFileBytes + 1), 0);
    const int pictures = zelbrix::LivePictureCount();
    TDib dib{};
    // The file is one byte past kMaxFileBytes; the open fails and no picture is made, as the
    // unchanged live count shows.
    EXPECT_EQ(OpenDib(dib, path.c_str(), 0, 0), 0);
    EXPECT_EQ(dib.Bits, nullptr);
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);
}

// A FIFO listed under a picture's name has no writer: waiting for one would hang the program.
TEST(OpenDib, RefusesAFifoWithoutWaitingForItsWriter)
{
    fixture::TempDir dir;
    const std::string fifo = dir.path("x.bmp");
    testsupport::MakeFifo(fifo);
    TDib dib{};
    int result = -1;
    // The helper is given the FIFO and the call, and must report that the call came back while
    // nothing wrote to the FIFO.
    EXPECT_TRUE(testsupport::ReturnsWithoutAWriter(fifo, [&] { result = OpenDib(dib, fifo.c_str(), 0, 0); }));
    EXPECT_EQ(result, 0);
    EXPECT_EQ(dib.Bits, nullptr);
}

TEST(SaveDib, RefusesUnknownCodesAndFormatsWithoutWriter)
{
    fixture::TempDir dir;
    TDib dib = fixture::randomPicture(4, 4, 8, 3);
    const std::string path = dir.path("out");
    // Codes -1 to 2, 14 and 100 are refused; code i + 3 names entry i of saveFormats, so code 3 is
    // the first format.
    for (int code : {-1, 0, 1, 2, 14, 100})
        EXPECT_EQ(SaveDib(dib, path.c_str(), code, 0), 0) << code;
    const auto formats = zelbrix::saveFormats();
    for (std::size_t i = 0; i < formats.size(); ++i) {
        // A listed format without a writer must also refuse its code.
        if (!formats[i].write) {
            EXPECT_EQ(SaveDib(dib, path.c_str(), int(i) + 3, 0), 0) << formats[i].extension;
        }
    }
    // None of the refusals may create the file; neither may saving a record with no pixels.
    EXPECT_FALSE(std::filesystem::exists(path));
    TDib empty{};
    EXPECT_EQ(SaveDib(empty, path.c_str(), 3, 0), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    deldib(dib);
}

TEST(SaveDib, LeavesThePictureAsItWas)
{
    fixture::TempDir dir;
    TDib dib = fixture::randomPicture(21, 9, 4, 5);
    // 9 rows of BytesPerLine bytes; the header copy is 40 bytes plus 16 entries, the whole table
    // of a 4-bit picture.
    const std::vector<std::uint8_t> pixels(dib.Bits, dib.Bits + dib.BytesPerLine * 9);
    std::vector<std::uint8_t> header(40 + 16 * 4);
    std::memcpy(header.data(), dib.BitmapInfo, header.size());
    TDib copy = dib;
    // Three formats saved in turn; afterwards pixels, header and the record itself must match byte
    // for byte.
    for (int code : {3, 4, 11})
        ASSERT_TRUE(SaveDib(dib, dir.path("p" + std::to_string(code)).c_str(), code, 0));
    EXPECT_EQ(std::vector<std::uint8_t>(dib.Bits, dib.Bits + dib.BytesPerLine * 9), pixels);
    EXPECT_EQ(std::memcmp(dib.BitmapInfo, header.data(), header.size()), 0);
    EXPECT_EQ(std::memcmp(&copy, &dib, sizeof dib), 0);
    deldib(dib);
}

TEST(SaveDib, ReplacesAnExistingFileWhole)
{
    fixture::TempDir dir;
    const std::string path = dir.path("old.bmp");
    fixture::writeFile(path, std::vector<std::uint8_t>(100000, 0x55));
    ::chmod(path.c_str(), 0640);
    TDib dib = fixture::randomPicture(3, 3, 24, 7);
    ASSERT_TRUE(SaveDib(dib, path.c_str(), 3, 0));
    const auto written = fixture::readFile(path);
    // 3 pixels of 24 bits are 9 bytes, padded to 12, times 3 rows, after the 14-byte file header
    // and 40-byte info header: 90 bytes, so nothing of the 100000 old bytes stays.
    EXPECT_EQ(written.size(), 14u + 40 + 12 * 3);
    struct stat st {};
    ::stat(path.c_str(), &st);
    // The permission bits set before the save survive it.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    // Exactly one entry in the folder, so no temporary or backup file is left next to it.
    EXPECT_EQ(QDir(QString::fromStdString(dir.root())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 1);
    deldib(dib);
}

TEST(SaveDib, AFailedSaveDestroysNothing)
{
    fixture::TempDir dir;
    TDib dib = fixture::randomPicture(3, 3, 8, 9);
    // A target that cannot be replaced (a folder with content) and one in a missing folder.
    const std::string folder = dir.path("taken");
    std::filesystem::create_directory(folder);
    fixture::writeFile(folder + "/inside", {1, 2, 3});
    // The folder and its content survive the failed save.
    EXPECT_EQ(SaveDib(dib, folder.c_str(), 3, 0), 0);
    EXPECT_EQ(fixture::readFile(folder + "/inside"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(SaveDib(dib, dir.path("missing/x.bmp").c_str(), 3, 0), 0);
    // No temporary file is left behind.
    EXPECT_EQ(QDir(QString::fromStdString(dir.root())).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"taken"});
    deldib(dib);
}

// Something other than a picture file under the name is left in place, and the save fails.
TEST(SaveDib, FailsOnAFifoOrAnEmptyFolderAndLeavesItThere)
{
    fixture::TempDir dir;
    TDib dib = fixture::randomPicture(3, 3, 8, 9);
    const std::string fifo = dir.path("fifo.bmp"), folder = dir.path("folder.bmp");
    testsupport::MakeFifo(fifo);
    std::filesystem::create_directory(folder);
    for (const std::string& path : {fifo, folder}) {
        int result = -1;
        // The same check runs for both targets, so even the folder's save must return without
        // anyone writing to the FIFO.
        EXPECT_TRUE(testsupport::ReturnsWithoutAWriter(fifo, [&] { result = SaveDib(dib, path.c_str(), 3, 0); }));
        EXPECT_EQ(result, 0) << path;
    }
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // System is included so the FIFO is counted; two entries mean nothing was added beside them.
    EXPECT_EQ(QDir(QString::fromStdString(dir.root())).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size(), 2);
    deldib(dib);
}

} // namespace
