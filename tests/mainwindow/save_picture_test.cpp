/*
 * Tests the main window's save command. The fixture puts a known 7 x 5 picture on the form and
 * scripts each save dialog through a responder that records the request it was opened with. Each
 * test then clicks SaveBtn and checks the file on disk, the progress bar, the recorded message
 * boxes and the file list. Written files are read back with OpenDib and compared pixel by pixel.
 * The parameterised failure cases save in a child process on a prepared disk and compare the whole
 * three-line error message.
 */
#include <QDir>
#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "main_form_fixture.h"
#include "platform/vcl/file_lists.h"
#include "platform/vcl/save_dialog.h"
#include "platform/zelbrix/dib_store.h"
#include "platform/zelbrix/zelbrix.h"
#include "support/private_disk.h"
#include "support/qstring_print.h"
#include "support/scoped_current_folder.h"

namespace {

// Each save dialog answers with the next name and filter entry (or cancels when the name is
// empty), and the request it was opened with is kept.
class SavePictureTest : public MainFormTest {
protected:
    void SetUp() override
    {
        MainFormTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        // Message boxes are answered with OK so that a failing save does not wait on the user.
        AnswerMessageBoxes(vcl::IDOK);
        // A small 24-bit picture with a pattern, so that a read-back tells the pixels apart.
        TDib picture{};
        // Each channel stays within a byte: x*30 reaches at most 180, y*40 at most 160 and
        // (x^y)*20 at most 140. For example, x=2, y=1 gives 60 + (40<<8) + (60<<16) = 0x3C283C.
        newdib(picture, 7, 5, 24, nullptr, 0);
        ASSERT_NE(picture.Bits, nullptr);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                setpixel(picture, x, y, std::uint32_t(x * 30 + (y * 40 << 8) + ((x ^ y) * 20 << 16)));
        // The form's previous picture is released before the pattern takes its place, so the form
        // holds only the new bits.
        deldib(form->Dib);
        form->Dib = picture;
    }
    void answer(QString fileName, int filterIndex)
    {
        // Each call replaces the responder, so every later dialog gets the same answer until
        // answer is called again.
        vcl::SetSaveDialogResponder([this, fileName, filterIndex](vcl::SaveDialogRequest& request) {
            // The request is stored before it is overwritten, so requests keeps the name and entry
            // the dialog was offered, not the answer.
            requests.push_back(request);
            if (fileName.isEmpty())
                return false;
            request.fileName = fileName;
            request.filterIndex = filterIndex;
            return true;
        });
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    // The file's first bytes, to tell the format written.
    static QByteArray head(const QString& file)
    {
        QFile f(file);
        // A file that cannot be opened gives an empty array, so the comparisons fail instead of
        // reading garbage.
        return f.open(QIODevice::ReadOnly) ? f.read(4) : QByteArray();
    }

    void expectSavedPicture(const QString& file)
    {
        TDib loaded{};
        // OpenDib returns nonzero on success; all 35 pixels are then compared with form->Dib,
        // which a save must leave as it was.
        ASSERT_NE(OpenDib(loaded, QFile::encodeName(file).constData(), 0, 0), 0) << file.toStdString();
        ASSERT_NE(loaded.Bits, nullptr);
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 7; ++x)
                EXPECT_EQ(getpixel(loaded, x, y), getpixel(form->Dib, x, y)) << x << "," << y;
        deldib(loaded);
    }

    QTemporaryDir folder;
    std::vector<vcl::SaveDialogRequest> requests;
    vcl::SaveDialogResponderScope saveDialogResponder;
};

TEST_F(SavePictureTest, CancelWritesNothingAndCallsNoLibrary)
{
    // The value 37 is a marker: any save that starts would overwrite it with its progress.
    form->ProRetusche->setValue(37);
    answer(QString(), 0);
    form->SaveBtn->click();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].filter, QString::fromUtf8(GetDIBSaveFilter()));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    // A save reports its progress into the bar; a cancelled one never started.
    EXPECT_EQ(form->ProRetusche->value(), 37);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SavePictureTest, BareNameGetsTheEntrysExtensionAndFormat)
{
    // Filter entry 10 makes the save write a .tga file, and the extension is added to the bare
    // name.
    answer(path("bild"), 10);
    form->SaveBtn->click();
    EXPECT_FALSE(QFile::exists(path("bild")));
    ASSERT_TRUE(QFile::exists(path("bild.tga")));
    expectSavedPicture(path("bild.tga"));
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->ProRetusche->value(), 100) << "the library's last progress report stays";

    // The next opening offers the name as typed and the entry of the last save.
    answer(QString(), 0);
    form->SaveBtn->click();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[1].fileName, path("bild"));
    EXPECT_EQ(requests[1].filterIndex, 10);
}

TEST_F(SavePictureTest, TypedExtensionStaysAndTheEntryDecidesTheFormat)
{
    // Entry 1 writes a BMP, shown by the "BM" at the start of the file, even under a .jpg name.
    answer(path("foto.jpg"), 1);
    form->SaveBtn->click();
    EXPECT_EQ(head(path("foto.jpg")).left(2), QByteArray("BM"));
    expectSavedPicture(path("foto.jpg"));

    // A name ending in a dot is kept unchanged rather than given an extension; the count of 2
    // files shows no second variant was written.
    answer(path("punkt."), 1);
    form->SaveBtn->click();
    EXPECT_EQ(head(path("punkt.")).left(2), QByteArray("BM"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 2);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SavePictureTest, ExistingFileIsReplacedWithoutAQuestion)
{
    QFile old(path("alt.bmp"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("alter Inhalt");
    old.close();
    answer(path("alt.bmp"), 1);
    form->SaveBtn->click();
    EXPECT_TRUE(boxes.empty());
    expectSavedPicture(path("alt.bmp"));
}

TEST_F(SavePictureTest, FailedSaveIsReportedAndChangesNothing)
{
    // A folder of that name cannot be replaced by a file.
    ASSERT_TRUE(QDir(folder.path()).mkdir("ordner.bmp"));
    // An unchanged count of live pictures and the same Bits pointer show the failed save neither
    // leaked nor replaced the form's picture.
    const int pictures = zelbrix::LivePictureCount();
    const TDib before = form->Dib;
    answer(path("ordner.bmp"), 1);
    form->SaveBtn->click();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.section(u'\n', 0, 0), QStringLiteral("Die Datei konnte nicht gespeichert werden!"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Fehler"));
    EXPECT_EQ(boxes[0].buttons, vcl::MsgButtons::Ok);
    EXPECT_TRUE(QFileInfo(path("ordner.bmp")).isDir());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 0) << "no temporary file left";
    EXPECT_EQ(form->Dib.Bits, before.Bits);
    EXPECT_EQ(zelbrix::LivePictureCount(), pictures);

    // A folder that does not exist fails the same way.
    answer(path("fehlt/bild"), 3);
    form->SaveBtn->click();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text.section(u'\n', 0, 0), QStringLiteral("Die Datei konnte nicht gespeichert werden!"));
}

// A save into the folder the picture list shows appears there at once, and the file the user
// selected stays selected; a save elsewhere leaves the list as it was.
TEST_F(SavePictureTest, TheListShowingTheFolderShowsTheSavedPicture)
{
    const testsupport::ScopedCurrentFolder current;
    QFile chosen(path("mitte.bmp"));
    ASSERT_TRUE(chosen.open(QIODevice::WriteOnly));
    chosen.close();
    ASSERT_TRUE(form->DirectoryListBox1->SetDirectory(folder.path()));
    vcl::FileListBox* list = form->FileListBox1;
    // A file is selected beforehand so the test can see that the selection survives the list's
    // refresh after the save.
    list->SetItemIndex(int(list->Items().indexOf(QStringLiteral("mitte.bmp"))));

    answer(path("neu"), 1);
    form->SaveBtn->click();
    ASSERT_TRUE(boxes.empty());
    // The list stays sorted: "neu" saved with entry 1 becomes neu.bmp, after mitte.bmp.
    EXPECT_EQ(list->Items(), QStringList({QStringLiteral("mitte.bmp"), QStringLiteral("neu.bmp")}));
    EXPECT_EQ(list->FileName(), QStringLiteral("mitte.bmp"));

    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    answer(elsewhere.filePath(QStringLiteral("anders")), 1);
    form->SaveBtn->click();
    ASSERT_TRUE(QFile::exists(elsewhere.filePath(QStringLiteral("anders.bmp"))));
    EXPECT_EQ(list->Items(), QStringList({QStringLiteral("mitte.bmp"), QStringLiteral("neu.bmp")}));
    EXPECT_EQ(list->FileName(), QStringLiteral("mitte.bmp"));
}

// One failure setting: the kind of disk and the user the child runs as. prepare runs on the disk
// folder before the save, and target is joined to that folder.
struct SaveFailureCase {
    const char* name;
    testsupport::Disk disk;
    testsupport::User user;
    void (*prepare)(const QString& disk);
    const char* target; // beneath the disk
    const char* reason; // the message's last line
};

// Printing only the name keeps gtest's failure output readable instead of dumping the struct's
// bytes.
void PrintTo(const SaveFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class SaveFailureMessage : public SavePictureTest, public ::testing::WithParamInterface<SaveFailureCase> {};

// The message names the file and says why it could not be saved; the first line stays as it was.
// Each case saves in a child process, on its own disk at "platte".
TEST_P(SaveFailureMessage, NamesTheFileAndSaysWhy)
{
    const SaveFailureCase& c = GetParam();
    // MakeDiskFolder returns an empty string when it cannot make the folder, hence the assertion.
    const QString disk = QString::fromStdString(testsupport::MakeDiskFolder(folder.path().toStdString()));
    ASSERT_FALSE(disk.isEmpty());
    c.prepare(disk);
    const QString target = disk + u'/' + QLatin1String(c.target);
    // The lambda runs in the child. It returns either the single box's text or a box count, so a
    // wrong number of boxes still appears in the mismatch below.
    const auto result = testsupport::RunOnDisk(disk.toStdString(), c.disk, c.user, [&] {
        answer(target, 1);
        form->SaveBtn->click();
        return boxes.size() == 1 ? boxes[0].text.toStdString() : std::to_string(boxes.size()) + " boxes";
    });
    // ran is false when the child's disk or user could not be set up; the case is skipped rather
    // than failed.
    if (!result.ran)
        GTEST_SKIP() << result.text;
    // Expected form: the fixed first line, the target in quotes, then the case's reason.
    EXPECT_EQ(QString::fromStdString(result.text),
              QStringLiteral("Die Datei konnte nicht gespeichert werden!\n\"%1\"\n%2")
                  .arg(target, QString::fromUtf8(c.reason)));
}

// Used by the cases whose disk needs no preparation.
void nothingPrepared(const QString&) {}

// In ForeignFolder, mode 0755 leaves write permission to the folder's owner alone while the save
// runs as an ordinary user. Each case is named by its name field.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveFailureMessage,
    ::testing::Values(SaveFailureCase{"ReadOnlyDisk", testsupport::Disk::ReadOnly, testsupport::User::Root,
                                      nothingPrepared, "bild.bmp", "Der Datenträger ist schreibgeschützt."},
                      SaveFailureCase{"FullDisk", testsupport::Disk::Full, testsupport::User::Root, nothingPrepared,
                                      "bild.bmp", "Auf dem Datenträger ist kein Platz mehr frei."},
                      SaveFailureCase{"ForeignFolder", testsupport::Disk::AsItIs, testsupport::User::Ordinary,
                                      [](const QString& d) { ASSERT_EQ(::chmod(d.toUtf8().constData(), 0755), 0); },
                                      "bild.bmp", "Es fehlt die Berechtigung, dort zu schreiben."},
                      SaveFailureCase{"FolderUnderTheName", testsupport::Disk::AsItIs, testsupport::User::Root,
                                      [](const QString& d) { ASSERT_TRUE(QDir(d).mkdir(QStringLiteral("bild.bmp"))); },
                                      "bild.bmp", "An dieser Stelle steht ein Ordner."},
                      SaveFailureCase{"MissingFolder", testsupport::Disk::AsItIs, testsupport::User::Root,
                                      nothingPrepared, "fehlt/bild.bmp", "Den Ordner gibt es nicht."}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
