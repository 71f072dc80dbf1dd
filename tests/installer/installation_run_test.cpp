// The whole run from the welcome window: a distribution folder made here, a temporary target
// and temporary menu folders; files, contents, times, permission bits, messages and menu entries.
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProgressBar>
#include <QPushButton>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>

#include "installer/target_folder.h"
#include "installer/windows/InstUnit1.h"
#include "installer/windows/StatusUnit.h"
#include "installer/windows/application_end.h"
#include "installer_fixture.h"
#include "platform/progman/dde_server.h"
#include "platform/progman/menu_service.h"
#include "support/qstring_print.h"

namespace {

struct stat StatOf(const QString& path)
{
    struct stat info {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

// The Name of every desktop entry made, by its Exec value, both as they stand in the file.
QMap<QString, QString> MenuItems(const QString& applications)
{
    QMap<QString, QString> items;
    for (const QString& app : FilesIn(applications)) {
        QString exec, name;
        for (const QString& line : QString::fromUtf8(ReadAll(applications + "/" + app)).split('\n')) {
            if (line.startsWith("Name="))
                name = line.mid(5);
            if (line.startsWith("Exec="))
                exec = line.mid(5);
        }
        items.insert(exec, name);
    }
    return items;
}

// Stands in for the menu service and keeps the commands that reach it.
struct CommandRecorder : progman::DdeServer {
    QStringList commands;
    bool execute(const QString&, const QString& command) override
    {
        commands << command;
        return true;
    }
};

class InstallationRun : public InstallerFixture {
protected:
    void SetUp() override
    {
        InstallerFixture::SetUp();
        quillset::clearTerminateRequest();
        progman::registerDdeServer("ProgMan", nullptr); // the menu service itself answers
    }

    // Sets the source field to the distribution folder (as a user may), the target field, and
    // presses "&Weiter >>>".
    void Run(const QString& target)
    {
        InstForm->show();
        InstForm->Edit1->setText(Dist() + "/");
        InstForm->Edit2->setText(target);
        InstForm->GoOnBtn->click();
    }

    // The names that the messages for failed copies gave, in order.
    QStringList CopyFailures() const
    {
        const QString failed = "Datei konnte nicht kopiert werden!\n";
        QStringList names;
        for (const auto& box : boxes) {
            if (box.text.startsWith(failed)) {
                EXPECT_EQ(box.caption, "Fehler");
                EXPECT_EQ(box.icon, vcl::MsgIcon::Information);
                EXPECT_EQ(box.buttons, vcl::MsgButtons::Ok);
                names << box.text.mid(failed.size());
            }
        }
        return names;
    }

    QStringList Shown() const
    {
        QStringList texts;
        for (const auto& box : boxes)
            texts << box.text;
        return texts;
    }
};

const QString kAllInstalled = QString::fromUtf8("Die Installation wurde abgeschloßen.");
const QString kFilesMissing = QString::fromUtf8(
    "Die Installation wurde abgeschlossen, aber nicht alle Dateien konnten installiert werden.");
const QString kMenuMissing = QString::fromUtf8(
    "Die Installation wurde abgeschlossen, aber nicht alle Menüeinträge konnten angelegt werden.");
const QString kBothMissing = QString::fromUtf8("Die Installation wurde abgeschlossen, aber nicht alle Dateien konnten "
                                               "installiert und nicht alle Menüeinträge angelegt werden.");

TEST_F(InstallationRun, CopiesTheListReportsFailuresAndMakesTheMenu)
{
    QByteArray program(70000, '\0');
    for (int i = 0; i < program.size(); ++i)
        program[i] = char((i * 131) ^ (i >> 8));
    WriteDistFile("murvel2", program);
    ASSERT_EQ(::chmod(QFile::encodeName(Dist("murvel2")).constData(), 0755), 0);
    const struct timespec times[2] = {{1200000000, 5000}, {1100000000, 6000}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(Dist("murvel2")).constData(), times, 0), 0);
    WriteDistFile("leer.txt", {});
    WriteDistFile("liesmich.txt", "Bitte lesen.\n");
    ASSERT_TRUE(QDir(Dist()).mkpath("hilfe"));
    WriteDistFile("hilfe/murvel2.hlp", "<html></html>");
    ASSERT_TRUE(QDir(Dist()).mkpath("bilder"));
    WriteDistFile("bilder/muster.bmp", "BM");
    ASSERT_TRUE(QDir(Dist()).mkpath("ordner.dat")); // a folder where the list names a file
    WriteDistFile("../draussen.txt", "outside");

    // The target exists with "hilfe" but without "bilder".
    const QString target = root.filePath("ziel/programm");
    ASSERT_TRUE(QDir().mkpath(target + "/hilfe"));
    StartWith(Header() + "Murvello 2.1\r\n" + QFile::encodeName(target).toStdString()
              + "\r\nMurvello\r\nHinweis\r\n9\r\n"
                "murvel2\r\nMurvello 2.1\r\n"
                "leer.txt\r\n\r\n"                     // empty title: an item named after the file
                "liesmich.txt\r\nNEIN!\r\n"
                "hilfe/murvel2.hlp\r\nHilfe\r\n"
                "bilder/muster.bmp\r\nNEIN!\r\n"      // subfolder missing at the target
                "fehlt.exe\r\nFehlt\r\n"               // missing source: no item
                "ordner.dat\r\nNEIN!\r\n"
                "../draussen.txt\r\nDraussen\r\n"      // refused: leaves the source folder
                "/etc/hostname\r\nHost\r\n"            // refused: absolute
                "\r\n");
    ASSERT_FALSE(quillset::applicationTerminated());
    Run(target + "/");

    // Before any read of the copy, which may move its access time.
    const struct stat installed = StatOf(target + "/murvel2");
    EXPECT_EQ(installed.st_mode & 0777, 0755u);
    EXPECT_EQ(installed.st_atim.tv_sec, 1200000000);
    EXPECT_EQ(installed.st_mtim.tv_sec, 1100000000);
    EXPECT_EQ(installed.st_mtim.tv_nsec, 6000);
    EXPECT_EQ(InstForm->Edit1->text(), Dist());
    EXPECT_EQ(InstForm->Edit2->text(), target);
    EXPECT_EQ(ReadAll(target + "/murvel2"), program);
    EXPECT_EQ(ReadAll(target + "/leer.txt"), QByteArray());
    EXPECT_EQ(ReadAll(target + "/liesmich.txt"), "Bitte lesen.\n");
    EXPECT_EQ(ReadAll(target + "/hilfe/murvel2.hlp"), "<html></html>");
    EXPECT_FALSE(QFileInfo::exists(target + "/bilder"));
    EXPECT_FALSE(QFileInfo::exists(target + "/fehlt.exe"));
    EXPECT_FALSE(QFileInfo::exists(target + "/ordner.dat"));
    EXPECT_FALSE(QFileInfo::exists(root.filePath("ziel/draussen.txt")));
    EXPECT_EQ(ReadAll(root.filePath("draussen.txt")), "outside");
    EXPECT_FALSE(QFileInfo::exists(target + "/etc"));

    // Five failed copies (subfolder, missing, folder, and the two refused names), one message each.
    EXPECT_EQ(CopyFailures(),
              QStringList({"bilder/muster.bmp", "fehlt.exe", "ordner.dat", "../draussen.txt", "/etc/hostname"}));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().text, kFilesMissing);
    EXPECT_EQ(boxes.back().caption, "Programm installiert");
    EXPECT_EQ(boxes.back().icon, vcl::MsgIcon::Information);
    EXPECT_EQ(boxes.size(), 6u);

    EXPECT_FALSE(StatusForm->isVisible());
    EXPECT_FALSE(InstForm->isVisible());
    EXPECT_TRUE(quillset::applicationTerminated());
    EXPECT_EQ(StatusForm->Label4->text(), "/etc/hostname");
    EXPECT_EQ(StatusForm->ProgressBar1->value(), 0);
    EXPECT_EQ(StatusForm->ProgressBar2->value(), 99);

    // Items: murvel2, the empty title and Hilfe; none for NEIN!, refused names or the missing file.
    EXPECT_EQ(FilesIn(root.filePath("xdg-data/applications")).size(), 3);
    EXPECT_EQ(MenuItems(root.filePath("xdg-data/applications")),
              (QMap<QString, QString>{{"\"" + target + "/hilfe/murvel2.hlp\"", "Hilfe"},
                                      {"\"" + target + "/leer.txt\"", "leer"},
                                      {"\"" + target + "/murvel2\"", "Murvello 2.1"}}));
    EXPECT_EQ(FilesIn(root.filePath("xdg-data/desktop-directories")).size(), 1);
    EXPECT_EQ(FilesIn(root.filePath("xdg-config/menus/applications-merged")).size(), 1);
}

TEST_F(InstallationRun, Windows1252NamesBecomeUtf8FilesAndMenuTexts)
{
    WriteDistFile(QString::fromUtf8("Übersicht für Käufer.txt"), "Inhalt");
    const QString target = root.filePath(QString::fromUtf8("Zielördner"));
    StartWith(Header() + "P\r\n/t\r\nGr\xFC\xDF" "e\r\nN\r\n1\r\n\xDC" "bersicht f\xFCr K\xE4ufer.txt\r\n\x80 \xC4rger\r\n\r\n");
    Run(target);
    EXPECT_EQ(CopyFailures(), QStringList());
    EXPECT_EQ(ReadAll(target + QString::fromUtf8("/Übersicht für Käufer.txt")), "Inhalt");
    const QStringList apps = FilesIn(root.filePath("xdg-data/applications"));
    ASSERT_EQ(apps.size(), 1);
    const QByteArray entry = ReadAll(root.filePath("xdg-data/applications/" + apps[0]));
    EXPECT_TRUE(entry.contains("\nName=\xE2\x82\xAC \xC3\x84rger\n")) << entry.toStdString();
    const QStringList groups = FilesIn(root.filePath("xdg-data/desktop-directories"));
    ASSERT_EQ(groups.size(), 1);
    EXPECT_TRUE(ReadAll(root.filePath("xdg-data/desktop-directories/" + groups[0])).contains("Name=Gr\xC3\xBC\xC3\x9F" "e\n"));
}

// The characters the commands are made of, in the group, the file names and the titles. An
// item the command carries gets its entry with the name as listed (the Exec value as the menu
// reads it: quoted, with ", `, $ and \ escaped, % doubled, and every \ escaped once more); one it
// cannot carry gets a message naming its file, and the end says that not all were made.
TEST_F(InstallationRun, SpecialCharactersReachTheMenuOrAreReported)
{
    struct Case {
        std::string file;
        std::string title;
        QString exec; // "@" stands for the target folder; empty: no entry, a message
        QString name;
    };
    const std::vector<Case> cases = {
        {R"(Sag "hallo".txt)", "Hallo", R"("@/Sag \\"hallo\\".txt")", "Hallo"},
        {R"(ende")", "Ende", R"("@/ende\\"")", "Ende"},
        {"a,b (c) [d].txt", "Eins, (zwei) [drei]", R"("@/a,b (c) [d].txt")", "Eins, (zwei) [drei]"},
        {R"(zurueck\strich.txt)", R"(Rueck\strich)", R"("@/zurueck\\\\strich.txt")", R"(Rueck\\strich)"},
        {"zitat.txt", R"(Sag "hallo" (bitte) [laut])", R"("@/zitat.txt")", R"(Sag "hallo" (bitte) [laut])"},
        {"klammer)].txt", "a)]b", R"("@/klammer)].txt")", "a)]b"},
        {"100% $HOME `x`.txt", "100% $x", R"("@/100%% \\$HOME \\`x\\`.txt")", "100% $x"},
        // Two quotes that a comma follows: either could end the file's path.
        {R"(komma",danach.txt)", "Komma", {}, {}},
        {"gruss.txt", R"(Sag "hallo", Welt)", {}, {}},
        // The service takes a title in quotes without them.
        {"gequotet.txt", R"("Zitat")", {}, {}},
        // Longer than the 255 characters the conversation takes.
        {"lang.txt", std::string(250, 'L'), {}, {}},
    };
    const std::string group = R"(Murvello "Pro" (2.1), [neu])";
    std::string list = Header() + "P\r\n/t\r\n" + group + "\r\nN\r\n" + std::to_string(cases.size()) + "\r\n";
    for (const Case& c : cases) {
        WriteDistFile(QString::fromStdString(c.file), "x");
        list += c.file + "\r\n" + c.title + "\r\n";
    }
    StartWith(list + "\r\n");
    const QString target = root.filePath("ziel");
    Run(target);

    EXPECT_EQ(CopyFailures(), QStringList());
    const QString groupId = progman::groupMenuId(QString::fromStdString(group));
    EXPECT_EQ(ReadAll(root.filePath("xdg-data/desktop-directories/" + groupId + ".directory")),
              QByteArray::fromStdString("[Desktop Entry]\nType=Directory\nName=" + group + "\n"));
    QMap<QString, QString> made;
    QStringList reported;
    for (const Case& c : cases) {
        if (c.exec.isEmpty())
            reported << QString::fromUtf8("Menüeintrag für „%1“ konnte nicht angelegt werden!").arg(QString::fromStdString(c.file));
        else
            made.insert(QString(c.exec).replace('@', target), c.name);
    }
    EXPECT_EQ(MenuItems(root.filePath("xdg-data/applications")), made);
    for (const QString& app : FilesIn(root.filePath("xdg-data/applications")))
        EXPECT_TRUE(ReadAll(root.filePath("xdg-data/applications/" + app)).contains("\nCategories=X-" + groupId.toUtf8() + ";\n"));

    QStringList shown;
    for (const auto& box : boxes) {
        if (box.text.startsWith(QString::fromUtf8("Menüeintrag"))) {
            EXPECT_EQ(box.caption, "Fehler");
            EXPECT_EQ(box.icon, vcl::MsgIcon::Information);
            EXPECT_EQ(box.buttons, vcl::MsgButtons::Ok);
        }
        shown << box.text;
    }
    EXPECT_EQ(shown, reported + QStringList{kMenuMissing});
    EXPECT_EQ(boxes.back().caption, "Programm installiert");
    EXPECT_TRUE(quillset::applicationTerminated());
}

// A command that the service takes but cannot carry out is no entry either: here it cannot write
// the group's directory file or the items' desktop entries.
TEST_F(InstallationRun, EntriesTheServiceCannotWriteAreReported)
{
    WriteDistFile("murvel2", "x");
    WriteDistFile("hilfe.txt", "x");
    WriteDistFile("liesmich.txt", "x");
    ASSERT_TRUE(QDir(root.path()).mkpath("xdg-data"));
    for (const char* folder : {"xdg-data/desktop-directories", "xdg-data/applications"}) {
        QFile blocker(root.filePath(folder));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    StartWith(Header() + "P\r\n/t\r\nMurvello\r\nN\r\n3\r\nmurvel2\r\nMurvello 2.1\r\nliesmich.txt\r\nNEIN!\r\n"
                         "hilfe.txt\r\nHilfe\r\n\r\n");
    Run(root.filePath("ziel"));
    QStringList shown;
    for (const auto& box : boxes)
        shown << box.text;
    EXPECT_EQ(shown, QStringList({QString::fromUtf8("Programmgruppe „Murvello“ konnte nicht angelegt werden!"),
                                  QString::fromUtf8("Menüeintrag für „murvel2“ konnte nicht angelegt werden!"),
                                  QString::fromUtf8("Menüeintrag für „hilfe.txt“ konnte nicht angelegt werden!"),
                                  QString::fromUtf8("Die Installation wurde abgeschlossen, aber nicht alle "
                                                    "Menüeinträge konnten angelegt werden.")}));
    EXPECT_EQ(boxes[0].caption, "Fehler");
}

// How a run ends after files that could not be copied: each message names its file, the end says
// that not all were installed, and a menu entry is made only for a listed file that is at the
// target afterwards (copied now, or there before and kept), so that none starts nothing.
struct OutcomeCase {
    const char* name;
    // Before the run, in the fixture's folder: "dist" holds the distribution, "ziel" is the
    // target, "xdg-data" the menu's folder.
    std::function<void(const QDir& root)> prepare;
    QStringList copyFailures;
    QStringList itemFailures;
    QMap<QString, QString> items; // the title by listed file
    QString final;
};

void PrintTo(const OutcomeCase& c, std::ostream* os)
{
    *os << c.name;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

class RunOutcome : public InstallationRun, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(RunOutcome, FailedCopiesAreNamedAndLeaveNoDeadMenuEntries)
{
    WriteDistFile("murvel2", "neu");
    WriteDistFile("hilfe.txt", "Hilfe");
    WriteDistFile("liesmich.txt", "Lies");
    GetParam().prepare(QDir(root.path()));
    StartWith(Header() + "P\r\n/t\r\nMurvello\r\nN\r\n3\r\nmurvel2\r\nMurvello 2.1\r\nliesmich.txt\r\nNEIN!\r\n"
                         "hilfe.txt\r\nHilfe\r\n\r\n");
    const QString target = root.filePath("ziel");
    Run(target);

    QStringList expected;
    for (const QString& file : GetParam().copyFailures)
        expected << "Datei konnte nicht kopiert werden!\n" + file;
    for (const QString& file : GetParam().itemFailures)
        expected << QString::fromUtf8("Menüeintrag für „%1“ konnte nicht angelegt werden!").arg(file);
    expected << GetParam().final;
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(CopyFailures(), GetParam().copyFailures);
    EXPECT_EQ(boxes.back().caption, "Programm installiert");
    EXPECT_EQ(boxes.back().icon, vcl::MsgIcon::Information);

    QMap<QString, QString> items;
    for (auto item = GetParam().items.begin(); item != GetParam().items.end(); ++item) {
        items.insert("\"" + target + "/" + item.key() + "\"", item.value());
        EXPECT_TRUE(QFileInfo(target + "/" + item.key()).isFile()) << item.key().toStdString();
    }
    EXPECT_EQ(MenuItems(root.filePath("xdg-data/applications")), items);
}

const QMap<QString, QString> kBothItems = {{"murvel2", "Murvello 2.1"}, {"hilfe.txt", "Hilfe"}};
const QMap<QString, QString> kProgramItem = {{"murvel2", "Murvello 2.1"}};

INSTANTIATE_TEST_SUITE_P(
    Runs, RunOutcome,
    ::testing::Values(OutcomeCase{"EverythingCopied", [](const QDir&) {}, {}, {}, kBothItems, kAllInstalled},
                      // A file where the target folder should be: it cannot be made, so nothing is copied.
                      OutcomeCase{"TargetCannotBeMade",
                                  [](const QDir& root) { WriteFile(root.filePath("ziel"), "Datei"); },
                                  {"murvel2", "liesmich.txt", "hilfe.txt"},
                                  {},
                                  {},
                                  kFilesMissing},
                      OutcomeCase{"MissingSource",
                                  [](const QDir& root) { ASSERT_TRUE(QFile::remove(root.filePath("dist/hilfe.txt"))); },
                                  {"hilfe.txt"},
                                  {},
                                  kProgramItem,
                                  kFilesMissing},
                      // The program installed before stays where its copy failed, and its entry starts it.
                      OutcomeCase{"MissingSourceKeepsTheFileThere",
                                  [](const QDir& root) {
                                      ASSERT_TRUE(QFile::remove(root.filePath("dist/murvel2")));
                                      ASSERT_TRUE(root.mkpath("ziel"));
                                      WriteFile(root.filePath("ziel/murvel2"), "alt");
                                  },
                                  {"murvel2"},
                                  {},
                                  kBothItems,
                                  kFilesMissing},
                      OutcomeCase{"FolderInTheWayAtTheTarget",
                                  [](const QDir& root) { ASSERT_TRUE(root.mkpath("ziel/hilfe.txt")); },
                                  {"hilfe.txt"},
                                  {},
                                  kProgramItem,
                                  kFilesMissing},
                      // The menu service cannot write the entries.
                      OutcomeCase{"FilesAndMenuMissing",
                                  [](const QDir& root) {
                                      ASSERT_TRUE(QFile::remove(root.filePath("dist/hilfe.txt")));
                                      ASSERT_TRUE(root.mkpath("xdg-data"));
                                      WriteFile(root.filePath("xdg-data/applications"), {});
                                  },
                                  {"hilfe.txt"},
                                  {"murvel2"},
                                  {},
                                  kBothMissing}),
    [](const ::testing::TestParamInfo<OutcomeCase>& info) { return std::string(info.param.name); });

// The lines on standard error that start with the program's name.
QStringList NotesIn(const std::string& written)
{
    QStringList notes;
    for (const QString& line : QString::fromLocal8Bit(written).split(u'\n')) {
        if (line.startsWith("Quillset: "))
            notes << line;
    }
    return notes;
}

QString SystemWords(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Why each copy failed goes to standard error, one line each, while the boxes keep their text.
TEST_F(InstallationRun, EachFailedCopyNamesItsStepOnStandardError)
{
    WriteDistFile("da.txt", "da");
    ASSERT_TRUE(QDir(Dist()).mkpath("ordner"));
    StartWith(Header() + "P\r\n/t\r\nG\r\nN\r\n4\r\nda.txt\r\nNEIN!\r\nfehlt.txt\r\nNEIN!\r\nordner\r\nNEIN!\r\n"
                         "../weg.txt\r\nNEIN!\r\n\r\n");
    ::testing::internal::CaptureStderr();
    Run(root.filePath("ziel"));
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(CopyFailures(), QStringList({"fehlt.txt", "ordner", "../weg.txt"}));
    EXPECT_EQ(NotesIn(written),
              QStringList({"Quillset: fehlt.txt: copy failed at source open: " + SystemWords(ENOENT),
                           "Quillset: ordner: copy failed at source open: " + SystemWords(EISDIR),
                           "Quillset: ../weg.txt: copy failed at name check: " + SystemWords(EINVAL)}));
}

// A target that cannot be made is named there too, though no message box shows it.
TEST_F(InstallationRun, TargetFolderNotMadeIsNamedOnStandardError)
{
    WriteDistFile("da.txt", "da");
    WriteFile(root.filePath("ziel"), "Datei");
    StartWith(Header() + "P\r\n/t\r\nG\r\nN\r\n1\r\nda.txt\r\nNEIN!\r\n\r\n");
    ::testing::internal::CaptureStderr();
    Run(root.filePath("ziel"));
    const std::string written = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(CopyFailures(), QStringList{"da.txt"});
    EXPECT_EQ(NotesIn(written),
              QStringList({"Quillset: " + root.filePath("ziel") + ": target folder not made: " + SystemWords(EEXIST),
                           "Quillset: da.txt: copy failed at folder open: " + SystemWords(ENOTDIR)}));
}

TEST_F(InstallationRun, WrongSourceFolderGivesOneMessagePerEntry)
{
    StartWith(Header() + "P\r\n/t\r\nG\r\nN\r\n3\r\na\r\nNEIN!\r\nb\r\nNEIN!\r\nc\r\nNEIN!\r\n\r\n");
    InstForm->show();
    InstForm->Edit1->setText(root.filePath("gibtsnicht"));
    InstForm->Edit2->setText(root.filePath("ziel"));
    InstForm->GoOnBtn->click();
    EXPECT_EQ(CopyFailures(), QStringList({"a", "b", "c"}));
    EXPECT_EQ(boxes.back().caption, "Programm installiert");
}

TEST_F(InstallationRun, EmptyListSendsTheGroupAlone)
{
    CommandRecorder recorder;
    progman::registerDdeServer("ProgMan", &recorder);
    StartWith(Header() + "P\r\n/t\r\nMeine Gruppe\r\nN\r\n0\r\n");
    Run(root.filePath("neu"));
    progman::registerDdeServer("ProgMan", nullptr);
    EXPECT_EQ(recorder.commands, QStringList{"[CreateGroup(\"Meine Gruppe\")]"});
    EXPECT_TRUE(QFileInfo(root.filePath("neu")).isDir());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Programm installiert");
}

// A command longer than the 255 characters the conversation takes is not sent cut, not even one
// whose first 255 characters would still read as a command: they would make an entry under a
// cut title. Each is reported; the commands that fit are sent whole.
TEST_F(InstallationRun, CommandsLongerThan255CharactersAreReportedNotSentCut)
{
    WriteDistFile("x", "x");
    CommandRecorder recorder;
    progman::registerDdeServer("ProgMan", &recorder);
    const QString target = root.filePath("z");
    const QString itemStart = "[AddItem(\"" + target + "/x\",";
    const std::string readable = std::string(std::size_t(253 - itemStart.size()), 't') + ")]" + "rest";
    const std::string group(255 - 17, 'g'); // "[CreateGroup(\"" and "\")]" around it: 255
    StartWith(Header() + "P\r\n/t\r\n" + group + "\r\nN\r\n3\r\nx\r\n" + std::string(300, 't') +
              "\r\nx\r\n" + readable + "\r\nx\r\nkurz\r\n\r\n");
    Run(target);
    progman::registerDdeServer("ProgMan", nullptr);
    EXPECT_EQ(recorder.commands,
              QStringList({"[CreateGroup(\"" + QString(group.size(), 'g') + "\")]", itemStart + "kurz)]"}));
    QStringList shown;
    for (const auto& box : boxes)
        shown << box.text;
    const QString failed = QString::fromUtf8("Menüeintrag für „x“ konnte nicht angelegt werden!");
    EXPECT_EQ(shown, QStringList({failed, failed,
                                  QString::fromUtf8("Die Installation wurde abgeschlossen, aber nicht alle "
                                                    "Menüeinträge konnten angelegt werden.")}));
}

TEST(TargetFolder, MissingParentsAreMadeAndFailuresPassSilently)
{
    QTemporaryDir dir;
    EXPECT_TRUE(quillset::createTargetFolder(dir.filePath("eins/zwei")));
    EXPECT_TRUE(QFileInfo(dir.filePath("eins/zwei")).isDir());
    EXPECT_TRUE(quillset::createTargetFolder(dir.filePath("eins/zwei"))); // there already
    QFile file(dir.filePath("datei"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // A file in the way.
    const rtl::Expected<void, int> blocked = quillset::createTargetFolder(dir.filePath("datei/unter"));
    ASSERT_FALSE(blocked);
    EXPECT_EQ(blocked.error(), ENOTDIR);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("datei/unter")));
    // A file in its place.
    const rtl::Expected<void, int> taken = quillset::createTargetFolder(dir.filePath("datei"));
    ASSERT_FALSE(taken);
    EXPECT_EQ(taken.error(), EEXIST);
    // A dangling link where a parent should be: the link is why, not the parent it leaves missing.
    ASSERT_EQ(::symlink("nirgends/tief", QFile::encodeName(dir.filePath("link")).constData()), 0);
    const rtl::Expected<void, int> dangling = quillset::createTargetFolder(dir.filePath("link/unter"));
    ASSERT_FALSE(dangling);
    EXPECT_EQ(dangling.error(), EEXIST);
    EXPECT_TRUE(quillset::createTargetFolder(QString())); // the root, trimmed
    // A name that would be cut short.
    const rtl::Expected<void, int> cut = quillset::createTargetFolder(dir.filePath("a") + QChar(0) + "b");
    ASSERT_FALSE(cut);
    EXPECT_EQ(cut.error(), EINVAL);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("a")));
}

} // namespace
