// The PDF file printer's folder cannot take the job: the poster's and the passport sheet's
// message names the file or the folder, says why, and says where another folder is chosen. Each
// case prints in a child process, on its own disk at "platte".
#include <QDir>
#include <QFile>
#include <sys/stat.h>

#include "platform/printer/printer.h"
#include "platform/vcl/picture_button.h"
#include "poster_fixture.h"
#include "support/private_disk.h"

namespace {

// One case of the table: which print runs, the disk's state and the user the run takes place as, a
// step that prepares the disk first, the printer's folder, and the two texts the message must
// hold. `named` must hold %1, which becomes the full folder path; `reason` is expected as the last
// box's second-to-last line.
struct FolderCase {
    const char* name;
    bool poster; // else the passport sheet
    testsupport::Disk disk;
    testsupport::User user;
    void (*prepare)(const QString& disk);
    const char* folder; // the printer's folder, beneath the disk
    const char* named;  // the line that names the file or folder, %1 the folder
    const char* reason;
};

// Google Test prints a parameter through this overload when a case fails, so a failure shows the
// case's name rather than its raw fields.
void PrintTo(const FolderCase& c, std::ostream* os)
{
    *os << c.name;
}

// The closing line every case expects right after the reason.
const QString kWhere = QStringLiteral("Einen anderen Ordner für die PDF-Dateien können Sie auf der Seite "
                                      "\"Einstellungen\" unter \"Drucker Einrichten\" wählen.");

class PdfFolderFailure : public PosterWindowTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(PdfFolderFailure, TheMessageNamesTheFileSaysWhyAndWhereToChooseAnotherFolder)
{
    const FolderCase& c = GetParam();
    loadQuarters(300, 300);
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString disk = QString::fromStdString(testsupport::MakeDiskFolder(home.path().toStdString()));
    ASSERT_FALSE(disk.isEmpty());
    c.prepare(disk);
    const QString folder = disk + u'/' + QLatin1String(c.folder);
    // The boxes recorded inside the run are joined into one string, each followed by a "--" line,
    // since the returned text is all that the checks below see.
    const auto result = testsupport::RunOnDisk(disk.toStdString(), c.disk, c.user, [&] {
        printer::Printer().UsePdfFile(folder);
        if (c.poster)
            form->PrintBtnClick(form->GoBtn1);
        else
            form->PassDruckClick(form->GoBtn2);
        std::string text;
        for (const vcl::MessageBoxCall& box : boxes)
            text += box.text.toStdString() + "\n--\n";
        return text;
    });
    // A case that could not be run on such a disk is skipped with the reason it gives, not failed.
    if (!result.ran)
        GTEST_SKIP() << result.text;
    // Each box ends in "\n--\n", so splitting leaves "--" and then an empty string last:
    // "A\nR\nW\n--\n" gives [A, R, W, --, ""]. The last four lines are thus the reason, kWhere,
    // "--" and "", and these belong to the last box.
    const QStringList lines = QString::fromStdString(result.text).split(u'\n');
    ASSERT_GE(lines.size(), 4) << result.text;
    EXPECT_EQ(lines.mid(lines.size() - 4), QStringList({QString::fromUtf8(c.reason), kWhere, "--", ""})) << result.text;
    // The naming line may stand anywhere in the text, once %1 is replaced by the full folder, e.g.
    // "<disk>/PDF/Poster" for the last case.
    EXPECT_TRUE(lines.contains(QString::fromUtf8(c.named).arg(folder))) << result.text;
}

// The prepare step for cases whose disk state alone brings on the failure.
void nothingPrepared(const QString&) {}

// Each case's name becomes its test name, so the names must be unique and made only of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, PdfFolderFailure,
    ::testing::Values(
        FolderCase{"PosterIntoAReadOnlyFolder", true, testsupport::Disk::ReadOnly, testsupport::User::Root,
                   nothingPrepared, ".", "Die Datei \"%1/Murvello Poster.pdf\" kann nicht angelegt werden.",
                   "Der Datenträger ist schreibgeschützt."},
        FolderCase{"PassportOntoAFullDisk", false, testsupport::Disk::Full, testsupport::User::Root, nothingPrepared,
                   ".", "Die Datei \"%1/Murvello Passbilder.pdf\" konnte nicht geschrieben werden.",
                   "Auf dem Datenträger ist kein Platz mehr frei."},
        FolderCase{"PosterOntoAFullDisk", true, testsupport::Disk::Full, testsupport::User::Root, nothingPrepared, ".",
                   "Die Datei \"%1/Murvello Poster.pdf\" konnte nicht geschrieben werden.",
                   "Auf dem Datenträger ist kein Platz mehr frei."},
        FolderCase{"PassportIntoAForeignFolder", false, testsupport::Disk::AsItIs, testsupport::User::Ordinary,
                   [](const QString& d) { ASSERT_EQ(::chmod(d.toUtf8().constData(), 0755), 0); }, ".",
                   "Die Datei \"%1/Murvello Passbilder.pdf\" kann nicht angelegt werden.",
                   "Es fehlt die Berechtigung, dort zu schreiben."},
        FolderCase{"PosterWhereAFileStandsForTheFolder", true, testsupport::Disk::AsItIs, testsupport::User::Root,
                   [](const QString& d) {
                       // A plain file named PDF takes the place where the printer's folder
                       // "PDF/Poster" needs a folder, so that folder cannot be created.
                       QFile file(d + QStringLiteral("/PDF"));
                       ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                   },
                   "PDF/Poster", "Der Ordner \"%1\" kann nicht angelegt werden.",
                   "Ein Teil des Pfades ist eine Datei und kein Ordner."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
