// The embedded default printer: a PDF file "<job title>.pdf" in the user's documents folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

#include "platform/gdi/gdi.h"
#include "platform/printer/print_fixture.h"
#include "platform/printer/printer.h"
#include "platform/printer/test_page.h"
#include "support/private_disk.h"
#include "support/qstring_print.h"
#include "support/scoped_environment.h"
#include "support/write_failure_name.h"

namespace {

using printer::TPrinter;

// A home of its own whose documents folder ("Dokumente", as a German desktop names it) does not
// exist yet.
class PdfFilePrinter : public ::testing::Test {
protected:
    // SetUp writes a user-dirs file into the temporary home's config folder that names
    // "$HOME/Dokumente" as the documents folder. It leaves that folder uncreated, so tests see it
    // appear only through the printer. The two environment members are constructed with the
    // fixture, before SetUp runs.
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        const QString config = home.filePath(QStringLiteral(".config"));
        QDir().mkpath(config);
        // The value keeps "$HOME" unexpanded, as the XDG user-dirs format writes paths relative to
        // the home folder.
        QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
        dirs.close();
        // This is only the path the tests expect. Tests that need the folder to exist beforehand
        // make it themselves.
        documents = home.filePath(QStringLiteral("Dokumente"));
    }

    // Declaration order matters: home is constructed before homeVariable and configHome, so their
    // initializers read a valid path. Destruction runs in reverse, so the environment is restored
    // before the folder is removed.
    QTemporaryDir home;
    testsupport::ScopedEnvironment homeVariable{"HOME", home.path().toLocal8Bit()};
    testsupport::ScopedEnvironment configHome{"XDG_CONFIG_HOME", home.filePath(QStringLiteral(".config")).toLocal8Bit()};
    QString documents;
    // Holds what PrintTestJob returns, one TestPage per printed page, indexed by page number from
    // zero.
    std::vector<printtest::TestPage> layouts;
};

TEST_F(PdfFilePrinter, WritesTheJobTitleIntoTheDocumentsFolder)
{
    TPrinter p;
    p.UsePdfFile();
    p.Title = QStringLiteral("Murvello Poster");
    layouts = printtest::PrintTestJob(p);

    const QString expected = documents + QStringLiteral("/Murvello Poster.pdf");
    EXPECT_EQ(p.PdfFilePath(), expected);
    ASSERT_TRUE(QFileInfo::exists(expected));
    const printtest::PdfInfo info = printtest::ReadPdfInfo(expected);
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(info.pages, 2);
    // A4 is 595 x 842 points; half a point allows for rounding in the page box.
    EXPECT_NEAR(info.pageSize.width(), 595, 0.5); // A4
    EXPECT_NEAR(info.pageSize.height(), 842, 0.5);

    // At 300 dpi the rendered pixels match the printer's device pixels, so layout rectangles index
    // the sheets directly.
    const std::vector<QImage> sheets = printtest::RenderPdf(expected, 300);
    ASSERT_EQ(sheets.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const printtest::TestPage& layout = layouts[i];
        // Picture pixel (0, 0) of the 5 x 6 enlargement covers the first 5 x 6 device pixels.
        const QRgb first = printtest::TestPicture(16, 12, int(i)).pixel(0, 0);
        const QPoint at = layout.bigPicture.topLeft();
        // Offset (4, 5) is the last device pixel of picture pixel (0, 0)'s 5 x 6 block, and (-1,
        // -1) lies just outside the picture, so both edges of the placement are checked.
        EXPECT_EQ(sheets[i].pixel(at + QPoint(4, 5)), first) << "page " << i + 1;
        EXPECT_EQ(sheets[i].pixel(at - QPoint(1, 1)), qRgb(255, 255, 255));
        // The pixel one row below the guide lines' corner must be black and the next one white, so
        // the line lands on exact device rows.
        EXPECT_EQ(sheets[i].pixel(layout.guideLines.topLeft() + QPoint(0, 1)), qRgb(0, 0, 0));
        EXPECT_EQ(sheets[i].pixel(layout.guideLines.topLeft() + QPoint(0, 2)), qRgb(255, 255, 255));
    }
}

TEST_F(PdfFilePrinter, PhotographsGoInCompressedAsPhotographsAndInPlace)
{
    // A smooth direct-colour picture, as a photograph is, enlarged four times.
    QImage photo(64, 48, QImage::Format_RGB32);
    // Channels stay within 0..255 without clamping: red reaches 40 + 3 * 63 = 229 and blue falls
    // to 200 - 63 - 47 = 90.
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            photo.setPixel(x, y, qRgb(40 + 3 * x, 60 + 2 * y, 200 - x - y));
    const printtest::TestDib dib(photo, 24);
    // 256 x 192 is the 64 x 48 photo enlarged four times in each direction.
    const QRect dest(200, 200, 256, 192);
    TPrinter p;
    p.UsePdfFile();
    p.Title = QStringLiteral("Foto");
    p.BeginDoc();
    dib.draw(p.Canvas().Handle(), dest);
    p.EndDoc();

    QFile file(p.PdfFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // /DCTDecode is the PDF filter for JPEG data, so the photo was stored as JPEG rather than
    // losslessly.
    EXPECT_TRUE(file.readAll().contains("/DCTDecode"));
    const std::vector<QImage> pages = printtest::RenderPdf(p.PdfFilePath(), 300);
    ASSERT_EQ(pages.size(), 1u);
    for (const QPoint source : {QPoint(2, 2), QPoint(32, 24), QPoint(61, 45)}) {
        const QRgb want = photo.pixel(source);
        // source * 4 + (2, 2) is the centre of that source pixel's 4 x 4 block; the tolerance of 8
        // allows for JPEG loss.
        const QRgb got = pages[0].pixel(dest.topLeft() + source * 4 + QPoint(2, 2));
        EXPECT_NEAR(qRed(got), qRed(want), 8);
        EXPECT_NEAR(qGreen(got), qGreen(want), 8);
        EXPECT_NEAR(qBlue(got), qBlue(want), 8);
    }
    EXPECT_EQ(pages[0].pixel(dest.topLeft() - QPoint(1, 1)), qRgb(255, 255, 255));
    EXPECT_EQ(pages[0].pixel(dest.bottomRight() + QPoint(1, 1)), qRgb(255, 255, 255));
}

TEST_F(PdfFilePrinter, AnotherJobOfTheSameTitleKeepsTheFirstFile)
{
    TPrinter p;
    p.UsePdfFile();
    p.Title = QStringLiteral("Murvello Passbilder");
    p.BeginDoc();
    p.EndDoc();
    const QString first = p.PdfFilePath();
    // An empty result means the first file could not be read, which the assertion below turns into
    // a failure.
    const QByteArray firstBytes = [&] {
        QFile f(first);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    ASSERT_FALSE(firstBytes.isEmpty());
    printtest::PrintTestJob(p);
    // The second job of the same title gets " (2)" before the extension, and the first file's
    // bytes must stay unchanged.
    EXPECT_EQ(p.PdfFilePath(), documents + QStringLiteral("/Murvello Passbilder (2).pdf"));
    EXPECT_EQ(printtest::ReadPdfInfo(p.PdfFilePath()).pages, 2);
    QFile f(first);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), firstBytes);
}

// The number goes in beside the title as it is, whatever the title holds.
TEST_F(PdfFilePrinter, ANumberedNameKeepsTheTitleAsItIs)
{
    TPrinter p;
    p.UsePdfFile();
    p.Title = QStringLiteral("50%1 Rabatt");
    // The title holds "%1", a QString::arg placeholder, so the second round checks that adding "
    // (2)" leaves it as written.
    for (const char* name : {"50%1 Rabatt.pdf", "50%1 Rabatt (2).pdf"}) {
        p.BeginDoc();
        p.EndDoc();
        EXPECT_EQ(p.PdfFilePath(), documents + QLatin1Char('/') + QString::fromUtf8(name));
        EXPECT_TRUE(QFileInfo::exists(p.PdfFilePath()));
    }
}

// A link under the job's name that leads to no file yet would take the job out of the folder.
TEST_F(PdfFilePrinter, ALinkUnderTheJobsNameIsPassedOver)
{
    ASSERT_TRUE(QDir().mkpath(documents));
    const QString outside = home.filePath(QStringLiteral("woanders.pdf"));
    // The link points at a file that does not exist. Writing through it would create
    // "woanders.pdf" outside the documents folder, which the later checks rule out.
    ASSERT_TRUE(QFile::link(outside, documents + QStringLiteral("/Murvello Poster.pdf")));
    TPrinter p;
    p.UsePdfFile();
    p.Title = QStringLiteral("Murvello Poster");
    printtest::PrintTestJob(p);
    EXPECT_EQ(p.PdfFilePath(), documents + QStringLiteral("/Murvello Poster (2).pdf"));
    EXPECT_EQ(printtest::ReadPdfInfo(p.PdfFilePath()).pages, 2);
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_TRUE(QFileInfo(documents + QStringLiteral("/Murvello Poster.pdf")).isSymLink());
}

TEST_F(PdfFilePrinter, ATitleCannotLeaveTheFolder)
{
    TPrinter p;
    p.UsePdfFile();
    // Slashes in the title must not become folders: the file must land directly in the documents
    // folder.
    p.Title = QStringLiteral("../../Bild/1");
    p.BeginDoc();
    p.EndDoc();
    EXPECT_EQ(QFileInfo(p.PdfFilePath()).absolutePath(), documents);
    EXPECT_EQ(QFileInfo(p.PdfFilePath()).fileName(), QStringLiteral("_.._.._Bild_1.pdf"));
    EXPECT_TRUE(QFileInfo::exists(p.PdfFilePath()));
}

TEST_F(PdfFilePrinter, AFolderThatCannotBeMadeIsAnErrorAndNoJob)
{
    // A plain file named "Datei" stands where a folder is needed, so "Datei/Unterordner" cannot be
    // made. BeginDoc must throw and leave no job running.
    QFile blocker(home.filePath(QStringLiteral("Datei")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TPrinter p;
    p.UsePdfFile(home.filePath(QStringLiteral("Datei/Unterordner")));
    EXPECT_THROW(p.BeginDoc(), printer::PrinterError);
    EXPECT_FALSE(p.Printing());
}

// A job whose file cannot be written names the file, or the folder that cannot be made, and
// carries why, for the window's message; nothing is left in the folder. Each case prints in a
// child process, on its own disk at "platte".
struct JobFailureCase {
    const char* name;
    // The kind of disk the child prints on; a full disk holds an entry "voll" before the job, as
    // the final check expects.
    testsupport::Disk disk;
    testsupport::User user;
    // Runs on the disk folder in the test process before the child starts.
    void (*prepare)(const QString& disk);
    const char* folder; // the printer's folder, beneath the disk
    const char* named;  // "Datei", "Ordner": what the message names
    files::WriteFailure expected;
};

// Lets gtest show a case by its name alone in failure messages.
void PrintTo(const JobFailureCase& c, std::ostream* os)
{
    *os << c.name;
}

class PdfJobFailure : public PdfFilePrinter, public ::testing::WithParamInterface<JobFailureCase> {};

// Three pages of scattered pixels each, far more than a full disk takes.
void PrintScatteredPages(TPrinter& p)
{
    // The same linear congruential step as GrainyPhoto gives a fixed, repeatable scatter. x falls
    // in 0..2399 and y in 0..3399, for 60000 pixels over three pages.
    std::uint32_t seed = 11;
    p.BeginDoc();
    for (int page = 0; page < 3; ++page) {
        if (page > 0)
            p.NewPage();
        for (int i = 0; i < 20000; ++i) {
            seed = seed * 1664525u + 1013904223u;
            p.Canvas().SetPixel(int(seed % 2400), int(seed / 2400 % 3400), gdi::RGB(0, 0, 0));
        }
    }
    // Reached only when nothing threw earlier; a PrinterError from BeginDoc, NewPage or EndDoc
    // leaves through the caller's catch.
    p.EndDoc();
}

TEST_P(PdfJobFailure, NamesTheFileOrFolderAndSaysWhy)
{
    const JobFailureCase& c = GetParam();
    const QString disk = QString::fromStdString(testsupport::MakeDiskFolder(home.path().toStdString()));
    ASSERT_FALSE(disk.isEmpty());
    c.prepare(disk);
    const QString folder = disk + u'/' + QLatin1String(c.folder);
    const auto result = testsupport::RunOnDisk(disk.toStdString(), c.disk, c.user, [&] {
        TPrinter p;
        p.UsePdfFile(folder);
        p.Title = QStringLiteral("Poster");
        // Without an error the result has only two '|'-separated parts, so the size assertion
        // below fails the case.
        std::string outcome = "no error";
        try {
            PrintScatteredPages(p);
        } catch (const printer::PrinterError& e) {
            p.Abort(); // as the print runs do
            outcome = e.message().toStdString() + '|' + testsupport::WriteFailureName(e.fileFailure().failure);
        }
        // Lists everything left on the disk, hidden entries included, to check that no partial or
        // temporary file stays behind.
        const QStringList left = QDir(disk).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                                      QDir::NoDotAndDotDot);
        return outcome + '|' + left.join(u' ').toStdString();
    });
    // When the child could not run on such a disk, the case is skipped with the child's reason.
    if (!result.ran)
        GTEST_SKIP() << result.text;
    const QStringList parts = QString::fromStdString(result.text).split(u'|');
    ASSERT_EQ(parts.size(), 3) << result.text;
    // A "Datei" case expects the message to name the file. For example, "." gives Die Datei
    // "<disk>/./Poster.pdf". The other cases expect the folder: "PDF" gives Der Ordner
    // "<disk>/PDF".
    const QString named = QLatin1String(c.named) == QLatin1String("Datei")
                              ? QStringLiteral("Die Datei \"%1/Poster.pdf\"").arg(folder)
                              : QStringLiteral("Der Ordner \"%1\"").arg(folder);
    EXPECT_TRUE(parts[0].contains(named)) << parts[0].toStdString();
    EXPECT_EQ(parts[1].toStdString(), testsupport::WriteFailureName(c.expected));
    // These are the entries expected on the disk after the job. "PDF/Poster" keeps the prepared
    // "PDF" file, and a full disk keeps "voll". For "PDF" on the read-only disk nothing may be
    // listed, so the folder must not exist.
    QStringList before;
    if (QLatin1String(c.folder).contains(u'/'))
        before << QString::fromLatin1(c.folder).section(u'/', 0, 0);
    if (c.disk == testsupport::Disk::Full)
        before << QStringLiteral("voll");
    EXPECT_EQ(parts[2], before.join(u' ')) << "nothing of the job is left";
}

// Leaves the disk folder as RunOnDisk's setup made it.
void nothingPrepared(const QString&) {}

// Five cases: read-only disk with the folder present or missing, full disk, a folder an ordinary
// user cannot write, and a file in the folder's place.
INSTANTIATE_TEST_SUITE_P(
    Cases, PdfJobFailure,
    ::testing::Values(JobFailureCase{"ReadOnlyFolder", testsupport::Disk::ReadOnly, testsupport::User::Root,
                                     nothingPrepared, ".", "Datei", files::WriteFailure::ReadOnly},
                      JobFailureCase{"MissingFolderOnAReadOnlyDisk", testsupport::Disk::ReadOnly,
                                     testsupport::User::Root, nothingPrepared, "PDF", "Ordner",
                                     files::WriteFailure::ReadOnly},
                      JobFailureCase{"FullDisk", testsupport::Disk::Full, testsupport::User::Root, nothingPrepared, ".",
                                     "Datei", files::WriteFailure::NoSpace},
                      JobFailureCase{"ForeignFolder", testsupport::Disk::AsItIs, testsupport::User::Ordinary,
                                     [](const QString& d) { ASSERT_EQ(::chmod(d.toUtf8().constData(), 0755), 0); }, ".",
                                     "Datei", files::WriteFailure::NoPermission},
                      JobFailureCase{"FileWhereTheFolderShouldBe", testsupport::Disk::AsItIs, testsupport::User::Root,
                                     [](const QString& d) {
                                         // The empty file "PDF" is closed when the QFile leaves
                                         // scope, and then stands where the folder "PDF/Poster"
                                         // needs a folder.
                                         QFile file(d + QStringLiteral("/PDF"));
                                         ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                                     },
                                     "PDF/Poster", "Ordner", files::WriteFailure::NotAFolder}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
