// The file-dialog filter texts.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

// The filter is description|pattern pairs joined by '|', so eleven formats split into 22 parts,
// each pattern at an odd index.
TEST(Filters, SaveFilterListsTheElevenFormatsInOrder)
{
    const QStringList parts = QString::fromUtf8(GetDIBSaveFilter()).split('|');
    const char* expected[] = {".bmp", ".dib", ".gif", ".iff", ".jif", ".jpg", ".lbm", ".pcx", ".rle", ".tga", ".tif"};
    ASSERT_EQ(parts.size(), 22);
    for (int i = 0; i < 11; ++i) {
        EXPECT_EQ(parts[2 * i + 1], QString("*") + expected[i]) << i;
        EXPECT_TRUE(parts[2 * i].endsWith(QString(" (*") + expected[i] + ")")) << parts[2 * i].toStdString();
        // The save table must list its extensions in the same order as the filter.
        EXPECT_EQ(QString(zelbrix::saveFormats()[i].extension), QString(expected[i]));
    }
    // Description texts are compared exactly as stored, in German.
    EXPECT_EQ(parts[0], "Windows-Bitmap (*.bmp)");
    EXPECT_EQ(parts[16], "RLE-komprimierte Bitmap (*.rle)");
}

TEST(Filters, OpenFilterStartsWithAllPictureFiles)
{
    // The open filter starts with one pair whose pattern joins every readable extension with ';',
    // then one pair per reader format, hence 2 + 2 times the format count.
    const QStringList parts = QString::fromUtf8(GetDIBOpenFilter()).split('|');
    const auto formats = zelbrix::readFormats();
    ASSERT_EQ(parts.size(), 2 + 2 * int(formats.size()));
    EXPECT_EQ(parts[0], "Alle Bilddateien");
    EXPECT_TRUE(parts[1].startsWith("*.bmp;*.dib;"));
    const QStringList all = parts[1].split(';');
    ASSERT_EQ(all.size(), int(formats.size()));
    for (int i = 0; i < int(formats.size()); ++i) {
        EXPECT_EQ(all[i], QString("*") + formats[i].extension);
        // Format i's own pair follows the combined one: description at 2 + 2i, pattern at 3 + 2i,
        // so parts 2 and 3 for i = 0.
        EXPECT_EQ(parts[3 + 2 * i], all[i]);
        EXPECT_EQ(parts[2 + 2 * i], QString::fromUtf8(formats[i].description) + " (" + all[i] + ")");
    }
    EXPECT_TRUE(all.contains("*.rle"));
}

// A format in the save table that has a read function must also be openable.
TEST(Filters, EveryFormatOfTheSaveListWithAReaderIsInTheOpenList)
{
    const QString open = QString::fromUtf8(GetDIBOpenFilter()).split('|')[1];
    for (const zelbrix::Format& f : zelbrix::saveFormats()) {
        if (f.read) {
            EXPECT_TRUE(open.split(';').contains(QString("*") + f.extension)) << f.extension;
        }
    }
}

} // namespace
