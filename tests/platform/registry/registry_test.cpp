/*
 * Tests the settings store, which keeps registry-style keys and named values in one INI-style file
 * under the XDG configuration folder. WriteKey returns a result that tests as true on success and
 * carries a status otherwise; ReadKey returns a key's values in stored order, or nothing. The
 * tests compare the file byte for byte after writes. They check that a write changes only the
 * lines of its own values, that names and keys the format cannot hold are refused whole, and that
 * missing, damaged, unwritable or unreadable stores neither lose other keys nor leave files
 * behind. The last tests pin the text formats of window placement values and stored properties.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/registry/registry.h"
#include "platform/registry/stored_properties.h"
#include "platform/registry/window_placement.h"
#include "support/case_names.h"
#include "support/fifo_guard.h"
#include "store_fixture.h"

// The dot in a property path becomes an underscore, booleans are written as True and False, and
// the key appears in the section header with its backslashes as given.
TEST_F(RegistryStore, LivesInTheConfigurationFolderWithKeysAndNamesAsGiven)
{
    EXPECT_EQ(registry::StoreFile(), config.path() + "/murvello/registry.ini");
    ASSERT_TRUE(registry::WriteKey(kKey, {registry::BoolProperty("SverhCheck.Checked", true),
                                          registry::BoolProperty("InterpolCheck.Checked", false)}));
    EXPECT_EQ(readFile(registry::StoreFile()),
              "[Software\\murvel2\\TResizeForm]\nSverhCheck_Checked=True\nInterpolCheck_Checked=False\n");
    const registry::Values back = registry::ReadKey(kKey);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(registry::StoredBoolProperty(back, "SverhCheck.Checked"), true);
    EXPECT_EQ(registry::StoredBoolProperty(back, "InterpolCheck.Checked"), false);
}

TEST_F(RegistryStore, TheProgramKeyIsTheProgramFileNameWithoutExtension)
{
    EXPECT_EQ(registry::ProgramKey(),
              "Software\\" + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    // This expectation holds only while the test binary is named test_registry.
    EXPECT_EQ(registry::ProgramKey(), "Software\\test_registry");
}

TEST_F(RegistryStore, ARelativeConfigurationFolderIsIgnored)
{
    const QByteArray home = qgetenv("HOME");
    qputenv("HOME", config.path().toUtf8());
    // A relative XDG_CONFIG_HOME is treated as unset, so both lookups fall back to HOME/.config.
    qputenv("XDG_CONFIG_HOME", "relative/config");
    EXPECT_EQ(registry::StoreFile(), config.path() + "/.config/murvello/registry.ini");
    qunsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(registry::StoreFile(), config.path() + "/.config/murvello/registry.ini");
    // HOME is restored by hand; EXPECT_EQ does not return early, so this line is always reached.
    qputenv("HOME", home);
}

TEST_F(RegistryStore, AWriteUpdatesItsValuesAndKeepsEverythingElse)
{
    ASSERT_TRUE(registry::WriteKey("Software\\other", {{"A", "1"}}));
    ASSERT_TRUE(registry::WriteKey(kKey, {{"SverhCheck_Checked", "True"}, {"ShowCmd", "1"}}));
    // Names compare without regard to case; the stored spelling stays.
    ASSERT_TRUE(registry::WriteKey("software\\MURVEL2\\tresizeform", {{"showcmd", "3"}, {"Visible", "0"}}));

    const registry::Values values = registry::ReadKey(kKey);
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].name, "SverhCheck_Checked");
    EXPECT_EQ(values[1].name, "ShowCmd");
    EXPECT_EQ(values[1].data, "3");
    // The lowercase lookup finds Visible because FindValue compares names without regard to case.
    EXPECT_EQ(dataOf(values, "visible"), "0");
    EXPECT_EQ(dataOf(registry::ReadKey("Software\\other"), "A"), "1");
    // Keys keep the order they were first written in, separated by a blank line.
    EXPECT_TRUE(readFile(registry::StoreFile()).startsWith("[Software\\other]\nA=1\n\n[Software\\murvel2\\TResizeForm]\n"));
}

TEST_F(RegistryStore, ValuesKeepSpacesBackslashesLineBreaksAndNul)
{
    // The text holds leading and trailing spaces, a literal backslash-n, a real LF, a CR, a
    // backslash before " =x" and a NUL, each of which must survive the round trip.
    const QString awkward = QStringLiteral(" C:\\Bilder\\n\nzweite Zeile\r\\ =x ") + QChar(0) +
                            QStringLiteral("nach NUL");
    ASSERT_TRUE(registry::WriteKey(kKey, {{"Pfad", awkward}, {"Leer", ""}}));
    const registry::Values values = registry::ReadKey(kKey);
    EXPECT_EQ(dataOf(values, "Pfad"), awkward);
    // The empty value reads back as empty rather than missing, which dataOf would show as
    // <missing>.
    EXPECT_EQ(dataOf(values, "Leer"), "");
    // Three line feeds are the header and the two value lines, so no raw line break of the value
    // reaches the file.
    EXPECT_EQ(readFile(registry::StoreFile()).count('\n'), 3) << "every value on one line";
}

// A hand-edited store: a Latin-1 byte, a CR inside a value, CR LF line ends, a comment, a line
// without '=', bytes that are no text, a blank line and no line end at the end.
const QByteArray kHandEdited = QByteArrayLiteral("; von Hand bearbeitet\n"
                                                "[Software\\other]\r\n"
                                                "V=caf\xe9\r\n"
                                                "Notiz=a\rb\n"
                                                "keine Zuweisung\n"
                                                "\n"
                                                "[Software\\murvel2\\TResizeForm]\n"
                                                "  showcmd = 1\r\n"
                                                "\xff\xfe\x00\n"
                                                "Visible=1");

struct HandEditedWrite {
    const char* what;
    QString key;
    registry::Values values;
    QByteArray from; // the part of the store the write changes, and what it becomes
    QByteArray to;
};

TEST_F(RegistryStore, AWriteLeavesEveryLineButThoseOfItsValuesByteForByte)
{
    const QByteArray end = "Visible=1";
    // In the first case the text up to and including '=' and the CR LF stay, and only the data
    // after '=' is replaced. The CR inside the second case's old value goes with it. A new value
    // follows its key's last line even when that line has no '='. Where the file has no final line
    // end, one is added before the new line. Of one name given twice the later data wins under the
    // first spelling, and a new key's backslash is doubled in the file.
    const std::vector<HandEditedWrite> writes = {
        {"a value on its own line, keeping the name's spelling and the line's CR LF", kKey,
         {{"ShowCmd", "3"}}, "  showcmd = 1\r\n", "  showcmd =3\r\n"},
        {"a value beside the Latin-1 line", "Software\\other", {{"Notiz", "neu"}}, "Notiz=a\rb\n", "Notiz=neu\n"},
        {"a new value after its key's last line", "Software\\other", {{"Neu", "1"}},
         "keine Zuweisung\n", "keine Zuweisung\nNeu=1\n"},
        {"a new value where the store has no line end", kKey, {{"SverhCheck_Checked", "True"}}, end,
         end + "\nSverhCheck_Checked=True\n"},
        {"one name twice: the later value", kKey, {{"Neu", "1"}, {"NEU", "2"}}, end, end + "\nNeu=2\n"},
        {"a new key at the end", "Software\\neu", {{"A", "x\\y"}}, end, end + "\n\n[Software\\neu]\nA=x\\\\y\n"},
    };
    for (const HandEditedWrite& write : writes) {
        SCOPED_TRACE(write.what);
        // The store is rewritten per case so that no case builds on the one before.
        writeFile(registry::StoreFile(), kHandEdited);
        ASSERT_TRUE(registry::WriteKey(write.key, write.values));
        QByteArray expected = kHandEdited;
        // replace changes every occurrence, and each from text appears once in kHandEdited, so the
        // expectation differs from the original only where the write should.
        expected.replace(write.from, write.to);
        EXPECT_EQ(readFile(registry::StoreFile()), expected);
    }
}

TEST_F(RegistryStore, NamesTheFileCannotHoldAreRefusedAndNothingIsWritten)
{
    ASSERT_TRUE(registry::WriteKey(kKey, {{"A", "1"}}));
    const QByteArray before = readFile(registry::StoreFile());
    // The refused names hold '=', a line break or a leading space, are empty, or look like a
    // section header. The batch with a good A before a bad name shows that one bad name stops the
    // whole write.
    for (const registry::Values& bad : {registry::Values{{"B=C", "x"}}, registry::Values{{"Zwei\nZeilen", "x"}},
                                        registry::Values{{"", "x"}}, registry::Values{{"[X]", "x"}},
                                        registry::Values{{"A", "1"}, {" B", "x"}}})
        EXPECT_EQ(registry::WriteKey(kKey, bad).status, registry::WriteStatus::Unstorable)
            << bad.back().name.toStdString();
    EXPECT_EQ(registry::WriteKey("Software\\x]y", {{"A", "1"}}).status, registry::WriteStatus::Unstorable);
    EXPECT_EQ(registry::WriteKey("", {{"A", "1"}}).status, registry::WriteStatus::Unstorable);
    EXPECT_EQ(readFile(registry::StoreFile()), before);
}

TEST_F(RegistryStore, AMissingStoreReadsAsEmpty)
{
    EXPECT_TRUE(registry::ReadKey(kKey).empty());
    // Reading a missing store returns an empty list without creating the file.
    EXPECT_FALSE(QFile::exists(registry::StoreFile())) << "reading creates nothing";
}

TEST_F(RegistryStore, ADamagedStoreYieldsWhatIsStillLegibleAndKeepsItsOtherLinesAtTheNextWrite)
{
    // Neither the ShowCmd before any header nor the unclosed header counts toward the key, so
    // StoredShowCmd finds nothing. The garbage line, the line without '=' and the line with an
    // empty name are skipped, leaving two values.
    static const char damaged[] = "ShowCmd=3\n"                       // outside any key
                                  "[Software\\murvel2\\TResizeForm\n"   // no closing bracket
                                  "\xff\xfe\x00\x01 garbage\n"
                                  "[Software\\murvel2\\TResizeForm]\r\n"
                                  "no value here\r\n"
                                  "=lost\r\n"
                                  "InterpolCheck_Checked=False\r\n"
                                  "SverhCheck_Checked=Vielleicht";
    // sizeof minus one drops the literal's terminating NUL but keeps the embedded one.
    writeFile(registry::StoreFile(), QByteArray(damaged, sizeof damaged - 1));
    registry::Values values = registry::ReadKey(kKey);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(registry::StoredBoolProperty(values, "InterpolCheck.Checked"), false);
    // The value is read, but Vielleicht is no boolean, so the property reads as absent.
    EXPECT_EQ(registry::StoredBoolProperty(values, "SverhCheck.Checked"), std::nullopt);
    EXPECT_EQ(registry::StoredShowCmd(values), std::nullopt);

    ASSERT_TRUE(registry::WriteKey(kKey, {registry::BoolProperty("SverhCheck.Checked", true)}));
    QByteArray expected(damaged, sizeof damaged - 1);
    // The write replaces only that value's data; every damaged line stays as it was.
    expected.replace("=Vielleicht", "=True");
    EXPECT_EQ(readFile(registry::StoreFile()), expected);
}

TEST_F(RegistryStore, AStoreThatCannotBeWrittenFailsQuietly)
{
    // The configuration folder is a file: no folder for the store can be made.
    writeFile(config.filePath("file"), "x");
    // XDG_CONFIG_HOME now names a plain file, so the store's folder cannot be created; the write
    // reports NotWritten and reading finds nothing.
    qputenv("XDG_CONFIG_HOME", config.filePath("file").toUtf8());
    EXPECT_EQ(registry::WriteKey(kKey, {{"A", "1"}}).status, registry::WriteStatus::NotWritten);
    EXPECT_TRUE(registry::ReadKey(kKey).empty());
}

// A store that is there but cannot be read. Each holds another program's key, which a write of
// the dialog's key alone would lose.
struct UnreadableStore {
    const char* name;
    void (*make)(const QString& path);
    // False when the superuser could still read the store, as with mode 0; such cases are skipped
    // under root.
    bool readableByRoot;
};

// Gives failure messages the case's name instead of raw bytes.
void PrintTo(const UnreadableStore& store, std::ostream* os)
{
    *os << store.name;
}

const QByteArray kOtherKey = "[Software\\other]\nA=1\n";

void makeStoreWithoutReadPermission(const QString& path)
{
    writeFile(path, kOtherKey);
    // Mode 0 clears every permission bit, so opening for reading fails for anyone but the
    // superuser.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
}

void makeFolderInTheStoresPlace(const QString& path)
{
    // Writing a file inside path makes path itself a folder.
    writeFile(path + "/inside", kOtherKey);
}

void makeFifoInTheStoresPlace(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Opening a FIFO for reading blocks until a writer opens it, so the calls below are expected
    // to return with no writer present.
    testsupport::MakeFifo(QFile::encodeName(path).toStdString());
}

// What stands at `path`: its kind, its inode (a replacement is a new one) and its size.
std::string standing(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return "nothing";
    // lstat does not follow links; type, inode and size together show whether the entry was
    // deleted, replaced or truncated.
    return std::to_string(st.st_mode & S_IFMT) + " " + std::to_string(st.st_ino) + " " + std::to_string(st.st_size);
}

class UnreadableStores : public RegistryStore, public ::testing::WithParamInterface<UnreadableStore> {};

TEST_P(UnreadableStores, AreLeftAloneAndReadAsHoldingNothing)
{
    const UnreadableStore& store = GetParam();
    if (!store.readableByRoot && ::geteuid() == 0)
        GTEST_SKIP() << "the superuser reads any file";
    const QString path = registry::StoreFile();
    store.make(path);
    const std::string fifo = QFile::encodeName(path).toStdString();
    const std::string before = standing(path);

    // read starts non-empty so that the empty check proves ReadKey returned nothing rather than
    // left it alone.
    registry::Values read{{"x", "x"}};
    EXPECT_TRUE(testsupport::ReturnsWithoutAWriter(fifo, [&] { read = registry::ReadKey("Software\\other"); }));
    EXPECT_TRUE(read.empty());
    registry::WriteResult written;
    EXPECT_TRUE(testsupport::ReturnsWithoutAWriter(
        fifo, [&] { written = registry::WriteKey(kKey, {registry::BoolProperty("SverhCheck.Checked", true)}); }));
    // The write is refused instead of replacing the store, which would lose the other program's
    // key.
    EXPECT_EQ(written.status, registry::WriteStatus::StoreUnreadable);
    EXPECT_TRUE(registry::ReadKey(kKey).empty());

    EXPECT_EQ(standing(path), before);
    // Only the store entry and its lock file may remain, whatever kind of entry the store is.
    EXPECT_EQ(folderEntries(path), (QStringList{"registry.ini", "registry.ini.lock"}))
        << "no temporary file is left behind";
}

// Each instance is named by its name field.
INSTANTIATE_TEST_SUITE_P(Stores, UnreadableStores,
                         ::testing::Values(UnreadableStore{"NoReadPermission", makeStoreWithoutReadPermission, false},
                                           UnreadableStore{"Folder", makeFolderInTheStoresPlace, true},
                                           UnreadableStore{"Fifo", makeFifoInTheStoresPlace, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowPlacementValues, NamesAndFormats)
{
    registry::WindowPlacement p;
    p.showCmd = registry::SW_SHOWNORMAL;
    p.normalPosition = QRect(487, 416, 314, 217);
    p.pixelsPerInch = 96;
    p.visible = true;
    p.screen = QSize(1280, 1024);
    // NormPos is left, top, right, bottom: 487 + 314 = 801 and 416 + 217 = 633; the suffixed names
    // repeat the values for the 1280x1024 screen.
    const registry::Values values = registry::PlacementValues(p);
    const std::vector<std::pair<QString, QString>> expected = {
        {"Flags", "0"},
        {"ShowCmd", "1"},
        {"MinMaxPos", "-1,-1,-1,-1"},
        {"MinMaxPos(1280x1024)", "-1,-1,-1,-1"},
        {"NormPos", "487,416,801,633"},
        {"NormPos(1280x1024)", "487,416,801,633"},
        {"PixelsPerInch", "96"},
        {"Visible", "1"},
    };
    ASSERT_EQ(values.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(values[i].name, expected[i].first);
        EXPECT_EQ(values[i].data, expected[i].second);
    }
    p.visible = false;
    EXPECT_EQ(dataOf(registry::PlacementValues(p), "Visible"), "0");
}

struct StoredText {
    const char* text;
    std::optional<bool> checked;
    std::optional<int> showCmd;
};

class StoredValueText : public ::testing::TestWithParam<StoredText> {};

TEST_P(StoredValueText, ReadsOnlyWhatItCanTake)
{
    const StoredText& c = GetParam();
    // The same text is offered to both readers; each case states what each should make of it.
    const registry::Values values = {{"SverhCheck_Checked", c.text}, {"ShowCmd", c.text}};
    EXPECT_EQ(registry::StoredBoolProperty(values, "SverhCheck.Checked"), c.checked);
    EXPECT_EQ(registry::StoredShowCmd(values), c.showCmd);
}

// Booleans are read without regard to case and surrounding spaces, as " FALSE " shows, while
// ShowCmd takes only a whole integer, so 3x and the empty text give nothing and digits are no
// booleans.
INSTANTIATE_TEST_SUITE_P(Texts, StoredValueText,
                         ::testing::Values(StoredText{"True", true, std::nullopt},
                                           StoredText{"False", false, std::nullopt},
                                           StoredText{"true", true, std::nullopt},
                                           StoredText{" FALSE ", false, std::nullopt},
                                           StoredText{"1", std::nullopt, 1},
                                           StoredText{"3", std::nullopt, 3},
                                           StoredText{"", std::nullopt, std::nullopt},
                                           StoredText{"Ja", std::nullopt, std::nullopt},
                                           StoredText{"3x", std::nullopt, std::nullopt}),
                         testsupport::CaseNumber());

TEST(StoredProperties, APropertyPathIsStoredWithAnUnderscoreForTheDot)
{
    EXPECT_EQ(registry::PropertyValueName("InterpolCheck.Checked"), "InterpolCheck_Checked");
    EXPECT_EQ(registry::BoolProperty("SverhCheck.Checked", false).data, "False");
    // With no values at all, the property reads as absent.
    EXPECT_EQ(registry::StoredBoolProperty({}, "SverhCheck.Checked"), std::nullopt);
}
