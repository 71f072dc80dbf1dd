// The list reader on byte strings as they stand in a list file.
#include "installer/install_log.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/case_names.h"
#include "support/fifo_guard.h"
#include "support/scoped_current_folder.h"

#include <string>

using namespace quillset;

namespace {

// Both header lines end in CR LF and must match byte for byte: the cases below refuse a trailing
// blank, another letter case, and the same second line written as UTF-8 or with other single bytes
// for its umlauts.
const std::string kHeader = "VARNOLT (De)Install 2.0 - Install.log\r\nNicht ver\xE4ndern, nicht l\xF6schen!\r\n";

// A list with the usual five text lines before the entries.
std::string List(const std::string& count, const std::string& entries)
{
    // The four text lines (program name, default target folder, group, notice) come before the
    // count line, so List("2", kTwoEntries + "\r\n") gives two name and title pairs and then the
    // further line that the reader needs after the last title.
    return kHeader + "Prog\r\nC:\\Ziel\r\nGruppe\r\nHinweis\r\n" + count + "\r\n" + entries;
}

// One whole list as bytes and whether parseInstallLog accepts it; count is compared with
// EntryCount only when valid is true, so refused cases carry 0 there.
struct Case {
    const char* name;
    std::string bytes;
    bool valid;
    std::int32_t count; // when valid
};

class ReaderCases : public ::testing::TestWithParam<Case> {};

TEST_P(ReaderCases, ValidatesAsTheListSays)
{
    InstallLogState state;
    const Case& c = GetParam();
    // parseInstallLog fills state as it reads, so only an accepted list has its count checked.
    EXPECT_EQ(parseInstallLog(c.bytes, state), c.valid);
    if (c.valid) {
        EXPECT_EQ(state.EntryCount, c.count);
    }
}

// Two pairs, a.exe titled A and b.dat titled NEIN!, which the reader turns into kNoItemTitle.
const std::string kTwoEntries = "a.exe\r\nA\r\nb.dat\r\nNEIN!\r\n";

// The cases pin the edges: after the last title one more line must begin (an empty line or any
// character will do), a count of zero accepts the file whatever follows, and a negative count is
// taken as it stands. A bare LF is no line end but a lone CR is, and CR CR is an empty line.
// Ctrl-Z ends the text wherever it stands, even before the count line.
INSTANTIATE_TEST_SUITE_P(
    Lists, ReaderCases,
    ::testing::Values(
        Case{"EmptyLineAfterLastTitle", List("2", kTwoEntries + "\r\n"), true, 2},
        Case{"AnyCharacterAfterLastTitle", List("2", kTwoEntries + "x"), true, 2},
        Case{"LastTitleEndsTheFile", List("2", kTwoEntries), false, 0},
        Case{"LastTitleWithoutLineEnd", List("1", "a.exe\r\nA"), false, 0},
        Case{"FewerPairsThanCount", List("3", kTwoEntries + "\r\n"), false, 0},
        Case{"CountZeroEndsWithoutLineEnd", kHeader + "P\r\nT\r\nG\r\nN\r\n0", true, 0},
        Case{"CountZeroIgnoresTheRest", List("0", "\x01\x02 junk"), true, 0},
        Case{"NegativeCount", List("-5", ""), true, -5},
        Case{"HexMinusOne", List("$FFFFFFFF", ""), true, -1},
        Case{"HexTopBitNegative", List("$80000000", ""), true, INT32_MIN},
        Case{"HexCountNeedsItsPairs", List("$0a", "a\r\nb\r\n\r\n"), false, 0},
        Case{"LfOnlyLineEnds",
             "VARNOLT (De)Install 2.0 - Install.log\nNicht ver\xE4ndern, nicht l\xF6schen!\nP\nT\nG\nN\n0\n", false, 0},
        Case{"CrOnlyLineEnds", "VARNOLT (De)Install 2.0 - Install.log\rNicht ver\xE4ndern, nicht l\xF6schen!\rP\rT\rG\rN\r1\ra\rb\r\r",
             true, 1},
        Case{"CrCrIsAnEmptyLine", List("1", "\r\rtitle\r\n\r\n"), true, 1},
        Case{"CtrlZEndsTheText", List("1", "a.exe\r\nA\r\n\x1A\r\nrest"), false, 0},
        Case{"CtrlZBeforeCountLine", kHeader + "P\r\nT\x1A\r\nG\r\nN\r\n0\r\n", false, 0},
        Case{"EndBeforeCountLine", kHeader + "P\r\nT\r\n", false, 0},
        Case{"EmptyTextLines", kHeader + "\r\n\r\n\r\n\r\n0\r\n", true, 0},
        Case{"FirstHeaderTrailingBlank",
             "VARNOLT (De)Install 2.0 - Install.log \r\nNicht ver\xE4ndern, nicht l\xF6schen!\r\nP\r\nT\r\nG\r\nN\r\n0\r\n",
             false, 0},
        Case{"FirstHeaderOtherCase",
             "Varnolt (De)Install 2.0 - Install.log\r\nNicht ver\xE4ndern, nicht l\xF6schen!\r\nP\r\nT\r\nG\r\nN\r\n0\r\n",
             false, 0},
        Case{"SecondHeaderInUtf8",
             "VARNOLT (De)Install 2.0 - Install.log\r\nNicht ver\xC3\xA4ndern, nicht l\xC3\xB6schen!\r\nP\r\nT\r\nG\r\nN\r\n0\r\n",
             false, 0},
        Case{"SecondHeaderInDosCodePage",
             "VARNOLT (De)Install 2.0 - Install.log\r\nNicht ver\x84ndern, nicht l\x94schen!\r\nP\r\nT\r\nG\r\nN\r\n0\r\n",
             false, 0},
        Case{"EmptyFile", "", false, 0},
        Case{"HundredEntries",
             [] {
                 // Exactly 100 pairs, each name made distinct by its index, then the empty line
                 // after the last title; this list is accepted with count 100.
                 std::string e;
                 for (int i = 0; i < 100; ++i)
                     e += "f" + std::to_string(i) + "\r\nt\r\n";
                 return List("100", e + "\r\n");
             }(),
             true, 100},
        Case{"MoreThanHundredEntriesRefused",
             [] {
                 // 101 pairs built the same way are refused, so 100 is the most entries a list may
                 // hold.
                 std::string e;
                 for (int i = 0; i < 101; ++i)
                     e += "f" + std::to_string(i) + "\r\nt\r\n";
                 return List("101", e + "\r\n");
             }(),
             false, 0}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A count line without its line end, and what parseEntryCount gives for it, or nullopt when it
// refuses the line.
struct CountCase {
    const char* line;
    std::optional<std::int32_t> value;
};

class CountSyntax : public ::testing::TestWithParam<CountCase> {};

TEST_P(CountSyntax, ParsesTheWholeLine)
{
    // The whole line must be the number: leading blanks are allowed, but a trailing blank, a tab,
    // a newline or a second sign makes it fail.
    EXPECT_EQ(parseEntryCount(GetParam().line), GetParam().value) << '"' << GetParam().line << '"';
}

// Decimal takes one optional sign and any number of leading zeros within the int32 range. "$"
// starts hex digits whose value must fit in 32 bits, with the top bit as the sign, so $FFFFFFFF is
// -1, $000000000001 is 1 and $100000000 is refused. Neither "0x" nor a sign after "$" counts as
// hex.
INSTANTIATE_TEST_SUITE_P(
    Counts, CountSyntax,
    ::testing::Values(CountCase{" 3", 3}, CountCase{"+3", 3}, CountCase{"003", 3}, CountCase{"$03", 3},
                      CountCase{"   -12", -12}, CountCase{"$FFFFFFFF", -1}, CountCase{"$ffffffff", -1},
                      CountCase{"$7FFFFFFF", INT32_MAX}, CountCase{"$000000000001", 1},
                      CountCase{"2147483647", INT32_MAX}, CountCase{"-2147483648", INT32_MIN},
                      CountCase{"0000000000000000000007", 7}, CountCase{"3 ", std::nullopt},
                      CountCase{"3a", std::nullopt}, CountCase{"", std::nullopt}, CountCase{"   ", std::nullopt},
                      CountCase{"-", std::nullopt}, CountCase{"+", std::nullopt}, CountCase{"$", std::nullopt},
                      CountCase{"- 3", std::nullopt}, CountCase{"2147483648", std::nullopt},
                      CountCase{"-2147483649", std::nullopt}, CountCase{"99999999999999999999", std::nullopt},
                      CountCase{"$100000000", std::nullopt}, CountCase{"$-1", std::nullopt},
                      CountCase{"-$1", std::nullopt}, CountCase{"\t3", std::nullopt}, CountCase{"0x10", std::nullopt},
                      CountCase{"$G", std::nullopt}, CountCase{"3\n", std::nullopt}, CountCase{"++3", std::nullopt}),
    testsupport::CaseNumber());

TEST(InstallLogReader, FillsTheTextsAndEntries)
{
    InstallLogState state;
    // Two entries; the second title NEIN! becomes kNoItemTitle, and the trailing empty line lets
    // the last title end.
    const std::string bytes = kHeader + "Murvello 2.1\r\n/opt/murvello\r\nMurvello\r\nZeile 1\nZeile 2\r\n2\r\n"
                              "murvel2\r\nMurvello 2.1\r\nlies mich.txt\r\nNEIN!\r\n\r\n";
    ASSERT_TRUE(parseInstallLog(bytes, state));
    EXPECT_EQ(state.ProgramName, "Murvello 2.1");
    EXPECT_EQ(state.DefaultTargetDir, "/opt/murvello");
    EXPECT_EQ(state.GroupName, "Murvello");
    EXPECT_EQ(state.NoticeText, "Zeile 1\nZeile 2"); // a bare LF stays in the line
    EXPECT_EQ(state.EntryCount, 2);
    EXPECT_EQ(state.Entries[0].EntryFileName, "murvel2");
    EXPECT_EQ(state.Entries[0].ItemTitle, "Murvello 2.1");
    EXPECT_EQ(state.Entries[1].EntryFileName, "lies mich.txt");
    EXPECT_EQ(state.Entries[1].ItemTitle, kNoItemTitle);
}

TEST(InstallLogReader, DecodesWindows1252)
{
    InstallLogState state;
    // The literal is split after \xDF because a hex escape would otherwise take the following e as
    // one more digit; the bytes are read as Windows-1252 and compared with their UTF-8 form.
    const std::string bytes = kHeader + "Gr\xFC\xDF" "e \x80 \x93zitiert\x94\r\nT\r\nG\r\nN\r\n1\r\n\xE4rger.txt\r\n\x9A\r\n\r\n";
    ASSERT_TRUE(parseInstallLog(bytes, state));
    EXPECT_EQ(state.ProgramName, QString::fromUtf8("Grüße € “zitiert”"));
    EXPECT_EQ(state.Entries[0].EntryFileName, QString::fromUtf8("ärger.txt"));
    EXPECT_EQ(state.Entries[0].ItemTitle, QString::fromUtf8("š"));
}

TEST(InstallLogReader, EntryTextsKeep255CharactersOtherTextsStayWhole)
{
    InstallLogState state;
    const std::string longName(300, 'n');
    // 254 t's and one single-byte umlaut make 255 characters, so the cut at 255 keeps the decoded
    // umlaut and drops xyz; the 300-character name likewise keeps 255, while the 5000-character
    // notice stays whole.
    const std::string longTitle = std::string(254, 't') + "\xE4" + "xyz";
    const std::string notice(5000, 'i');
    ASSERT_TRUE(parseInstallLog(kHeader + "P\r\nT\r\nG\r\n" + notice + "\r\n1\r\n" + longName + "\r\n" + longTitle + "\r\n\r\n", state));
    EXPECT_EQ(state.Entries[0].EntryFileName, QString(255, u'n'));
    EXPECT_EQ(state.Entries[0].ItemTitle, QString(254, u't') + QString::fromUtf8("ä"));
    EXPECT_EQ(state.NoticeText.size(), 5000);
}

TEST(InstallLogReader, CtrlZMakesTheRestEmptyLines)
{
    // The text ends inside the group line: group and notice read empty, and so does the count.
    InstallLogState state;
    // The parse is refused, yet state keeps what was read up to that point, so GroupName holds the
    // bytes before the Ctrl-Z.
    EXPECT_FALSE(parseInstallLog(kHeader + "P\r\nT\r\nGr\x1Aup\r\nN\r\n0\r\n", state));
    EXPECT_EQ(state.GroupName, "Gr");
    EXPECT_EQ(state.NoticeText, "");
}

TEST(InstallLogReader, NeinOnlyInExactlyThatSpelling)
{
    InstallLogState state;
    // Only exactly NEIN! maps to kNoItemTitle; lower case and a trailing blank are kept as
    // ordinary titles.
    ASSERT_TRUE(parseInstallLog(List("3", "a\r\nNEIN!\r\nb\r\nnein!\r\nc\r\nNEIN! \r\n\r\n"), state));
    EXPECT_EQ(state.Entries[0].ItemTitle, kNoItemTitle);
    EXPECT_NE(state.Entries[1].ItemTitle, kNoItemTitle);
    EXPECT_EQ(state.Entries[2].ItemTitle, "NEIN! ");
}

TEST(InstallLogReader, ReadsInstallLogFromTheCurrentFolder)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // ReadInstallLog looks for Install.log in the current folder and returns false when there is
    // none.
    EXPECT_FALSE(ReadInstallLog()); // missing

    QFile file(dir.filePath("Install.log"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string bytes = List("1", "x.bin\r\nX\r\n\r\n");
    file.write(bytes.data(), qint64(bytes.size()));
    file.close();
    // The parsed list is then available through installLog().
    EXPECT_TRUE(ReadInstallLog());
    EXPECT_EQ(installLog().EntryCount, 1);
    EXPECT_EQ(installLog().Entries[0].EntryFileName, "x.bin");
    QDir::setCurrent(previous);
}

TEST(InstallLogReader, AFolderNamedInstallLogIsDamaged)
{
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir(dir.path()).mkdir("Install.log"));
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    // A folder with the list's name is refused as damaged, not read.
    EXPECT_FALSE(ReadInstallLog());
    QDir::setCurrent(previous);
}

// Lists that are no files of ours: the reader must neither wait for a FIFO's writer nor read
// without end. Each is damaged.
class SpecialInstallLog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }

    QTemporaryDir dir;
    testsupport::ScopedCurrentFolder currentFolder;
};

TEST_F(SpecialInstallLog, AFifoIsDamagedWithoutWaitingForItsWriter)
{
    testsupport::MakeFifo("Install.log");
    bool valid = true;
    // valid starts true, so the check that follows passes only if ReadInstallLog actually ran and
    // returned false, and ReturnsWithoutAWriter reports whether the read came back while no writer
    // had opened the FIFO.
    EXPECT_TRUE(testsupport::ReturnsWithoutAWriter("Install.log", [&] { valid = ReadInstallLog(); }));
    EXPECT_FALSE(valid);
}

TEST_F(SpecialInstallLog, AFileBeyondTheSizeLimitIsDamagedThoughItsTextIsValid)
{
    // The text ends at the Ctrl-Z; what follows only makes the file too large to be a list.
    std::string bytes = List("1", "x.bin\r\nX\r\n\r\n") + '\x1A';
    // text is the length up to and including the Ctrl-Z; the last check keeps it below the limit,
    // so the refusal at one byte over comes from the size alone.
    const std::size_t text = bytes.size();
    // A file of exactly kMaxListBytes is read as valid and one byte more is damaged; resize pads
    // with blanks after the Ctrl-Z.
    for (const std::size_t size : {std::size_t(kMaxListBytes), std::size_t(kMaxListBytes) + 1}) {
        bytes.resize(size, ' ');
        QFile file("Install.log");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes.data(), qint64(bytes.size()));
        file.close();
        EXPECT_EQ(ReadInstallLog(), size == std::size_t(kMaxListBytes)) << size;
    }
    EXPECT_LT(text, std::size_t(kMaxListBytes));
}

} // namespace
