#include <gtest/gtest.h>

#include <string>

#include "platform/zelbrix/zelbrix.h"
#include "retouch/save_file_name.h"
#include "support/case_names.h"

namespace {

struct NameCase {
    const char* typed;
    int filterIndex;
    const char* saved;
};

class SaveNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(SaveNames, AppendTheEntrysExtensionOnlyToABareName)
{
    const NameCase& c = GetParam();
    EXPECT_EQ(SaveFileName(QString::fromUtf8(c.typed), c.filterIndex).toStdString(), c.saved);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveNames,
    ::testing::Values(NameCase{"/home/u/bild", 10, "/home/u/bild.tga"}, NameCase{"/home/u/bild", 1, "/home/u/bild.bmp"},
                      NameCase{"/home/u/bild", 11, "/home/u/bild.tif"},
                      // An extension of any kind stays, whatever the entry.
                      NameCase{"/home/u/bild.jpg", 1, "/home/u/bild.jpg"}, NameCase{"/home/u/bild.xyz", 3, "/home/u/bild.xyz"},
                      NameCase{"/home/u/bild.", 6, "/home/u/bild."},
                      // A dot in a folder's name is not the file's extension.
                      NameCase{"/home/u/fotos.2024/bild", 3, "/home/u/fotos.2024/bild.gif"},
                      // An entry outside the list adds nothing.
                      NameCase{"/home/u/bild", 12, "/home/u/bild"}, NameCase{"/home/u/bild", 0, "/home/u/bild"}),
    testsupport::CaseNumber());

// The extension and the format code both follow from the entry's position, so the library's
// save filter must list these eleven formats in this order.
TEST(SaveFormats, LibraryFilterListsTheExtensionsInOrder)
{
    const std::string filter = GetDIBSaveFilter();
    std::string patterns;
    std::size_t start = 0;
    int field = 0;
    while (start <= filter.size()) {
        const std::size_t bar = std::min(filter.find('|', start), filter.size());
        if (field++ % 2 == 1)
            patterns += filter.substr(start, bar - start) + " ";
        start = bar + 1;
    }
    std::string expected;
    for (const char* ext : SaveExtensions)
        expected += std::string("*") + ext + " ";
    EXPECT_EQ(patterns, expected);
    EXPECT_EQ(SaveFormatCode(1), 3);
    EXPECT_EQ(SaveFormatCode(10), 12);
}

} // namespace
