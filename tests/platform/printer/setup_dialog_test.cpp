// The printer set-up dialog: Qt's print dialog over the current printer, in German when the
// programs have loaded Qt's translations; cancelling leaves the printer as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "platform/gdi/gdi.h"
#include "platform/printer/print_fixture.h"
#include "platform/printer/printer.h"
#include "platform/printer/setup_dialog_answer.h"
#include "support/qstring_print.h"

namespace {

using printer::ExecutePrinterSetupDialog;
using printer::Printer;
using printer::SetPrinterSetupDialogResponder;

class SetupDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        Printer().UsePdfFile(folder.path());
        Printer().QtPrinter()->setPageSize(QPageSize(QPageSize::A5));
    }
    void TearDown() override { Printer().UseDefaultPrinter(); }

    QTemporaryDir folder;
    printer::SetupDialogResponderScope setupDialogResponder;
};

// The dialog answered once through its file field (see AnswerFileField).
printtest::FileFieldAnswer ConfirmWithFileField(std::optional<QString> typed)
{
    printtest::FileFieldAnswer answer;
    printtest::AnswerFileField(answer, std::move(typed));
    ExecutePrinterSetupDialog(nullptr);
    SetPrinterSetupDialogResponder(nullptr);
    return answer;
}

// One blank page under the given title; the file the job wrote.
QString PrintBlankJob(const QString& title)
{
    Printer().Title = title;
    Printer().BeginDoc();
    Printer().EndDoc();
    return Printer().PdfFilePath();
}

TEST_F(SetupDialog, CancellingLeavesThePrinterAsItWas)
{
    const gdi::HDC dc = Printer().Handle();
    const QPrinter* before = Printer().QtPrinter();
    const int width = gdi::GetDeviceCaps(dc, gdi::PHYSICALWIDTH);
    bool shown = false;
    SetPrinterSetupDialogResponder([&](QWidget* dialog) {
        shown = true;
        auto* print = qobject_cast<QPrintDialog*>(dialog);
        EXPECT_NE(print, nullptr);
        // Whatever is changed in the dialog's printer is dropped with the dialog.
        print->printer()->setPageSize(QPageSize(QPageSize::A3));
        return false;
    });
    EXPECT_FALSE(ExecutePrinterSetupDialog(nullptr));
    EXPECT_TRUE(shown);
    EXPECT_EQ(Printer().QtPrinter(), before);
    EXPECT_EQ(gdi::GetDeviceCaps(dc, gdi::PHYSICALWIDTH), width);
    EXPECT_TRUE(Printer().IsPdfFilePrinter());
}

TEST_F(SetupDialog, ConfirmingTakesTheChosenPaper)
{
    const gdi::HDC dc = Printer().Handle();
    const int a5Width = gdi::GetDeviceCaps(dc, gdi::PHYSICALWIDTH);
    SetPrinterSetupDialogResponder([&](QWidget* dialog) {
        auto* print = qobject_cast<QPrintDialog*>(dialog);
        EXPECT_EQ(print->printer()->pageLayout().pageSize().id(), QPageSize::A5); // starts as it is
        print->printer()->setPageSize(QPageSize(QPageSize::A4));
        return true;
    });
    EXPECT_TRUE(ExecutePrinterSetupDialog(nullptr));
    EXPECT_EQ(Printer().Handle(), dc); // the device context stays the printer's
    EXPECT_GT(gdi::GetDeviceCaps(dc, gdi::PHYSICALWIDTH), a5Width);
    EXPECT_EQ(Printer().QtPrinter()->pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_TRUE(Printer().IsPdfFilePrinter());
}

TEST_F(SetupDialog, DialogIsModalAndGermanWithQtsTranslations)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&german);
    QString title;
    QString cancel;
    bool modal = false;
    SetPrinterSetupDialogResponder([&](QWidget* dialog) {
        title = dialog->windowTitle();
        if (auto* buttons = dialog->findChild<QDialogButtonBox*>())
            cancel = buttons->button(QDialogButtonBox::Cancel)->text();
        modal = dialog->windowModality() != Qt::NonModal;
        return false;
    });
    ExecutePrinterSetupDialog(nullptr);
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(title, QStringLiteral("Druckeinrichtung"));
    EXPECT_EQ(cancel, QStringLiteral("Abbrechen"));
    EXPECT_TRUE(modal);
}

// Nothing is printed from the dialog: its confirming button takes the settings and says so, also
// after another printer was picked in it.
TEST_F(SetupDialog, TheConfirmingButtonReadsOk)
{
    QTranslator german;
    ASSERT_TRUE(german.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&german);
    QStringList confirming;
    SetPrinterSetupDialogResponder([&](QWidget* dialog) {
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        if (!buttons || !printers)
            return false;
        for (int i = 0; i < printers->count(); ++i) {
            printers->setCurrentIndex(i);
            if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
                confirming << ok->text();
        }
        return false;
    });
    ExecutePrinterSetupDialog(nullptr);
    QCoreApplication::removeTranslator(&german);
    ASSERT_FALSE(confirming.isEmpty());
    EXPECT_EQ(confirming.join(QLatin1Char('|')), QStringList(confirming.size(), QStringLiteral("OK")).join(QLatin1Char('|')));
}

// Without a responder the dialog runs its own modal loop; here a queued call closes it.
TEST_F(SetupDialog, WithoutAResponderTheDialogIsModalUntilClosed)
{
    const QPrinter* before = Printer().QtPrinter();
    bool wasModal = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        wasModal = dialog != nullptr;
        if (dialog)
            dialog->reject();
    });
    EXPECT_FALSE(ExecutePrinterSetupDialog(nullptr));
    EXPECT_TRUE(wasModal);
    EXPECT_EQ(Printer().QtPrinter(), before);
}

// A name typed into the file field is the file of every job, until another is typed; the field
// left as the PDF file printer proposed it keeps each job's own name in its folder, and so does a
// folder typed there. Every second job finds its file there and takes the next free name.
TEST_F(SetupDialog, TheTypedFileIsTheFileOfEveryJob)
{
    struct Case {
        const char* typed; // into the folder; null: the field as proposed
        const char* first;
        const char* second;
        const char* named; // the name the printer keeps
    };
    const Case cases[] = {
        {nullptr, "Murvello Poster.pdf", "Murvello Poster (2).pdf", ""},
        {"Mein Plakat.pdf", "Mein Plakat.pdf", "Mein Plakat (2).pdf", "Mein Plakat.pdf"},
        {"Mein Plakat", "Mein Plakat.pdf", "Mein Plakat (2).pdf", "Mein Plakat.pdf"},
        {"Plakat.v2", "Plakat.v2.pdf", "Plakat.v2 (2).pdf", "Plakat.v2.pdf"},
        {"Bearbeitet.gif", "Bearbeitet.gif.pdf", "Bearbeitet.gif (2).pdf", "Bearbeitet.gif.pdf"},
        {"Plakat.PDF", "Plakat.PDF", "Plakat (2).PDF", "Plakat.PDF"},
        {".plakat", ".plakat.pdf", ".plakat (2).pdf", ".plakat.pdf"},
        {"50%1 Rabatt.pdf", "50%1 Rabatt.pdf", "50%1 Rabatt (2).pdf", "50%1 Rabatt.pdf"},
        {"Neu/", "Neu/Murvello Poster.pdf", "Neu/Murvello Poster (2).pdf", ""},
        {"Ablage", "Ablage/Murvello Poster.pdf", "Ablage/Murvello Poster (2).pdf", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "(as proposed)");
        QTemporaryDir dir;
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("Ablage")));
        Printer().UsePdfFile(dir.path());
        Printer().Title.clear();
        const printtest::FileFieldAnswer set = ConfirmWithFileField(
            c.typed ? std::optional(dir.filePath(QString::fromUtf8(c.typed))) : std::nullopt);
        EXPECT_TRUE(set.confirmed);
        EXPECT_EQ(set.proposed, dir.filePath(QStringLiteral("Murvello.pdf")));
        EXPECT_EQ(Printer().PdfNamedFile(), QString::fromUtf8(c.named));
        const QString first = PrintBlankJob(QStringLiteral("Murvello Poster"));
        EXPECT_EQ(first, dir.filePath(QString::fromUtf8(c.first)));
        EXPECT_EQ(printtest::ReadPdfInfo(first).pages, 1);

        // Opened again, the field shows the named file and keeps it, or proposes the last job's
        // name, which stays a proposal.
        const printtest::FileFieldAnswer again = ConfirmWithFileField(std::nullopt);
        EXPECT_TRUE(again.confirmed);
        EXPECT_EQ(again.proposed, *c.named ? first : QFileInfo(first).absolutePath() + QStringLiteral("/Murvello Poster.pdf"));
        EXPECT_TRUE(again.questions.isEmpty()) << again.questions.join(QLatin1Char('|')).toStdString();
        const QString second = PrintBlankJob(QStringLiteral("Murvello Poster"));
        EXPECT_EQ(second, dir.filePath(QString::fromUtf8(c.second)));
        EXPECT_EQ(printtest::ReadPdfInfo(second).pages, 1);
    }
}

// The folder typed into the file field is what OK takes. A completion list under the field lies
// over the OK button: where the field has one, the click meant for OK picks the entry under it.
TEST_F(SetupDialog, ATypedFolderIsWhatOkTakesWhateverTheFieldCompletes)
{
    QTemporaryDir dir;
    const QString pictures = dir.filePath(QStringLiteral("Bilder"));
    ASSERT_TRUE(QDir().mkpath(pictures));
    for (const char* name : {"Bearbeitet.gif", "Urlaub.jpg"}) {
        QFile picture(QDir(pictures).filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    }
    const QString typed = pictures + QLatin1Char('/');
    QString fieldAtOk;
    SetPrinterSetupDialogResponder([&](QWidget* dialog) {
        auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (!field || !buttons)
            return false;
        QApplication::setActiveWindow(dialog);
        field->setFocus();
        field->selectAll();
        for (const QChar c : typed) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(field, &press);
        }
        if (QCompleter* completion = field->completer()) {
            const QString entry = QDir(pictures).filePath(QStringLiteral("Bearbeitet.gif"));
            emit completion->highlighted(entry);
            emit completion->activated(entry);
        }
        buttons->button(QDialogButtonBox::Ok)->click();
        fieldAtOk = field->text();
        return qobject_cast<QDialog*>(dialog)->result() == QDialog::Accepted;
    });
    ASSERT_TRUE(ExecutePrinterSetupDialog(nullptr));
    EXPECT_EQ(fieldAtOk, typed);
    EXPECT_EQ(Printer().PdfFolder(), pictures);
    EXPECT_EQ(Printer().PdfNamedFile(), QString());
    EXPECT_EQ(PrintBlankJob(QStringLiteral("Murvello Poster")),
              QDir(pictures).filePath(QStringLiteral("Murvello Poster.pdf")));
}

// Confirming a name that is taken asks nothing and touches nothing: a file stays as it is, a link
// that leads nowhere stays a link to nothing, and the job takes the next free name.
TEST_F(SetupDialog, ConfirmingATakenNameAsksNothingAndTouchesNothing)
{
    const QString taken = folder.filePath(QStringLiteral("Mein Plakat.pdf"));
    const QString elsewhere = folder.filePath(QStringLiteral("woanders.pdf"));
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "link" : "file");
        QFile::remove(taken);
        if (link) {
            ASSERT_TRUE(QFile::link(elsewhere, taken));
        } else {
            QFile old(taken);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("alt");
        }
        const printtest::FileFieldAnswer set = ConfirmWithFileField(taken);
        EXPECT_TRUE(set.confirmed);
        EXPECT_TRUE(set.questions.isEmpty()) << set.questions.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(QFileInfo(taken).isSymLink(), link);
        EXPECT_FALSE(QFileInfo::exists(elsewhere));
        if (!link) {
            QFile old(taken);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), "alt");
        }
        EXPECT_EQ(PrintBlankJob(QStringLiteral("Murvello Passbilder")), folder.filePath(QStringLiteral("Mein Plakat (2).pdf")));
        QFile::remove(folder.filePath(QStringLiteral("Mein Plakat (2).pdf")));
    }
}

TEST_F(SetupDialog, RefusedWhileAJobIsOpen)
{
    SetPrinterSetupDialogResponder([](QWidget*) { return true; });
    Printer().BeginDoc();
    EXPECT_THROW(ExecutePrinterSetupDialog(nullptr), printer::PrinterError);
    EXPECT_TRUE(Printer().Printing());
    Printer().Abort();
}

} // namespace
