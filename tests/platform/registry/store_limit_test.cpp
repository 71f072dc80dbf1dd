// The store is read whole up to 1 MiB. A write must never make a store that reading would not
// take as written: one too large to be read whole would hide every key past its first MiB and
// refuse all later writes.
#include <gtest/gtest.h>

#include <QFile>
#include <sys/stat.h>

#include "platform/registry/registry.h"
#include "platform/registry/store_text.h"
#include "store_fixture.h"
#include "support/qstring_print.h"

namespace {

using registry::kMaxStoreBytes;

// A second key, so each test can check that a key it does not write survives.
const QString kOther = QStringLiteral("Software\\Other");

// Text of exactly `size` bytes: `start`, then ';' up to a line feed as the last byte.
std::string filledTo(const std::string& start, std::size_t size)
{
    std::string text = start;
    // resize pads with ';' up to one byte short, and the line feed makes exactly size bytes:
    // filledTo("[K]\nA=1\n", 10) gives "[K]\nA=1\n;\n". The padding lines start with ';', like the
    // comment in the hand-edited store.
    text.resize(size - 1, ';');
    return text + '\n';
}

struct Cut {
    const char* what;
    std::string text;
    bool whole;
    // whole tells whether ReadStoreText took the entire text; read is what section K should then
    // hold.
    registry::Values read; // of [K]
};

void PrintTo(const Cut& c, std::ostream* os)
{
    *os << c.what;
}

class StoreTextCut : public ::testing::TestWithParam<Cut> {};

TEST_P(StoreTextCut, ReadsOnlyTheLinesThatEndWithinTheLimit)
{
    const Cut& c = GetParam();
    const registry::StoreText read = registry::ReadStoreText(c.text);
    EXPECT_EQ(read.whole, c.whole);
    registry::Sections sections = read.sections;
    const registry::Section* k = registry::FindSection(sections, "K");
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->values, c.read);
}

const std::string kStart = "[K]\nA=1\n";

// Worked sizes: limit minus 3 plus "B=2" is exactly the limit, so all is read. Limit minus 4 plus
// "B=2\n" puts B's line feed on the last byte, so B stays and C is cut. Limit minus 3 plus "B=2\n"
// puts the line feed one byte past, so B is lost. A value longer than the limit loses itself and
// all after it, and CR LF ends count as line ends.
INSTANTIATE_TEST_SUITE_P(
    Texts, StoreTextCut,
    ::testing::Values(
        Cut{"AtTheLimitWithoutALastLineFeed",
            filledTo(kStart, kMaxStoreBytes - 3) + "B=2",
            true,
            {{"A", "1"}, {"B", "2"}}},
        Cut{"ALineEndingOnTheLimitsLastByte",
            filledTo(kStart, kMaxStoreBytes - 4) + "B=2\nC=3",
            false,
            {{"A", "1"}, {"B", "2"}}},
        Cut{"ALineWhoseLineFeedIsPastTheLimit", filledTo(kStart, kMaxStoreBytes - 3) + "B=2\n", false, {{"A", "1"}}},
        Cut{"AValueTheLimitCutsThrough",
            kStart + "B=" + std::string(kMaxStoreBytes, 'x') + "\nC=3\n",
            false,
            {{"A", "1"}}},
        Cut{"CRLFLineEnds", "[K]\r\nA=1\r\n" + std::string(kMaxStoreBytes, ';'), false, {{"A", "1"}}}),
    [](const auto& info) { return std::string(info.param.what); });

// What stands at `path`: its inode (a replacement is a new one) and its bytes.
std::pair<ino_t, QByteArray> standing(const QString& path)
{
    struct stat st {};
    // Inode 0 stands for nothing at the path; the bytes show any change in place.
    return {::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0, readFile(path)};
}

struct RefusedWrite {
    const char* what;
    QString key;
    registry::Values values;
    registry::WriteStatus status;
};

void PrintTo(const RefusedWrite& w, std::ostream* os)
{
    *os << w.what;
}

class WritesReadingWouldNotTake : public RegistryStore, public ::testing::WithParamInterface<RefusedWrite> {};

TEST_P(WritesReadingWouldNotTake, AreRefusedAndTheStoreStaysReadableAndWritable)
{
    const RefusedWrite& w = GetParam();
    // The store holds two keys before each refused write, so a loss of either would show.
    ASSERT_TRUE(registry::WriteKey(kOther, {{"A", "1"}}));
    ASSERT_TRUE(registry::WriteKey(kKey, {{"ShowCmd", "1"}}));
    const QString path = registry::StoreFile();
    const auto before = standing(path);

    EXPECT_EQ(registry::WriteKey(w.key, w.values).status, w.status);
    EXPECT_EQ(standing(path), before);
    EXPECT_EQ(folderEntries(path), (QStringList{"registry.ini", "registry.ini.lock"}));
    EXPECT_EQ(dataOf(registry::ReadKey(kOther), "A"), "1");
    EXPECT_EQ(dataOf(registry::ReadKey(kKey), "ShowCmd"), "1");
    // A refused write leaves the store able to take the next write.
    EXPECT_TRUE(registry::WriteKey(kKey, {{"ShowCmd", "3"}}));
    EXPECT_EQ(dataOf(registry::ReadKey(kKey), "ShowCmd"), "3");
}

// A lone high surrogate has no UTF-8 encoding, so text holding it cannot be stored.
const QString kLoneSurrogate(QChar(0xd800));
const qsizetype kLimit = qsizetype(kMaxStoreBytes);

// Worked sizes: half the limit plus one backslashes double to the limit plus 2 bytes, as do as
// many two-byte umlauts in UTF-8. Two halves together already fill the limit before the header,
// names and line ends are counted.
INSTANTIATE_TEST_SUITE_P(
    Writes, WritesReadingWouldNotTake,
    ::testing::Values(
        RefusedWrite{"AValueOfTheLimitsSize", kKey, {{"Gross", QString(kLimit, 'x')}}, registry::WriteStatus::TooLarge},
        RefusedWrite{"BackslashesThatTheEscapesDouble",
                     kKey,
                     {{"Pfad", QString(kLimit / 2 + 1, '\\')}},
                     registry::WriteStatus::TooLarge},
        RefusedWrite{"UmlautsThatTakeTwoBytesEach",
                     kOther,
                     {{"B", QString(kLimit / 2 + 1, QChar(0xe4))}},
                     registry::WriteStatus::TooLarge},
        RefusedWrite{"ValuesThatAreTooLargeOnlyTogether",
                     "Software\\Neu",
                     {{"A", QString(kLimit / 2, 'x')}, {"B", QString(kLimit / 2, 'x')}},
                     registry::WriteStatus::TooLarge},
        RefusedWrite{
            "ALoneSurrogateInAValue", kKey, {{"ShowCmd", "3" + kLoneSurrogate}}, registry::WriteStatus::Unstorable},
        RefusedWrite{
            "ALoneSurrogateInAName", kKey, {{"Wert" + kLoneSurrogate, "3"}}, registry::WriteStatus::Unstorable},
        RefusedWrite{
            "ALoneSurrogateInAKey", "Software\\" + kLoneSurrogate, {{"A", "1"}}, registry::WriteStatus::Unstorable}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(RegistryStore, AWriteThatFillsTheStoreToTheLimitIsKept)
{
    const std::string start = registry::FormatIniHeader(kKey) + "\nGross=";
    // The file is start, then fills, then a final line feed, so leaving one byte for that line
    // feed makes it exactly kLimit bytes; one more x makes the write TooLarge and leaves the
    // stored value as it was.
    const QString fills(kLimit - qsizetype(start.size()) - 1, 'x');
    ASSERT_TRUE(registry::WriteKey(kKey, {{"Gross", fills}}));
    EXPECT_EQ(QFileInfo(registry::StoreFile()).size(), kLimit);
    EXPECT_EQ(dataOf(registry::ReadKey(kKey), "Gross"), fills);
    EXPECT_EQ(registry::WriteKey(kKey, {{"Gross", fills + 'x'}}).status, registry::WriteStatus::TooLarge);
    EXPECT_EQ(dataOf(registry::ReadKey(kKey), "Gross"), fills);
}

// Older versions wrote a store of any size; it is read as far as it can be, and never written
// over, since a write would lose the keys past the limit.
TEST_F(RegistryStore, AnOversizedStoreIsReadAsFarAsItsLinesEndWithinTheLimitAndNotWrittenOver)
{
    // A=1 and ShowCmd=3 end within the limit, the limit cuts Gross's value, and Visible lies
    // wholly past it.
    const QByteArray big = "[Software\\Other]\nA=1\n"
                           "[Software\\murvel2\\TResizeForm]\nShowCmd=3\nGross=" +
                           QByteArray(kLimit, 'x') + "\nVisible=1\n";
    const QString path = registry::StoreFile();
    writeFile(path, big);
    const auto before = standing(path);

    EXPECT_EQ(registry::ReadKey(kOther), (registry::Values{{"A", "1"}}));
    EXPECT_EQ(registry::ReadKey(kKey), (registry::Values{{"ShowCmd", "3"}})) << "a cut value is no value";
    EXPECT_EQ(registry::WriteKey(kKey, {{"ShowCmd", "1"}}).status, registry::WriteStatus::TooLarge);
    // Even a write to a key wholly within the limit is refused, since rewriting the store would
    // drop the lines past it.
    EXPECT_EQ(registry::WriteKey(kOther, {{"A", "2"}}).status, registry::WriteStatus::TooLarge);
    EXPECT_EQ(standing(path), before);
    EXPECT_EQ(folderEntries(path), (QStringList{"registry.ini", "registry.ini.lock"}));
}

} // namespace
