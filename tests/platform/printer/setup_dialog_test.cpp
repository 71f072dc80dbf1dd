// The printer set-up dialog: Qt's print dialog over the current printer, in German when the
// programs have loaded Qt's translations; cancelling leaves the printer as it was.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>

#include "platform/gdi/gdi.h"
#include "platform/printer/printer.h"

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

TEST_F(SetupDialog, RefusedWhileAJobIsOpen)
{
    SetPrinterSetupDialogResponder([](QWidget*) { return true; });
    Printer().BeginDoc();
    EXPECT_THROW(ExecutePrinterSetupDialog(nullptr), printer::PrinterError);
    EXPECT_TRUE(Printer().Printing());
    Printer().Abort();
}

} // namespace
