// The set-up dialog between the PDF file printer and a queue: the chosen printer is current
// afterwards, at its own resolution.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include "platform/gdi/gdi.h"
#include "platform/printer/print_fixture.h"
#include "platform/printer/printer.h"
#include "platform/printer/setup_dialog_answer.h"
#include "temporary_queue.h"

namespace {

using printer::Printer;
using printtest::Choose;
using printtest::PressOk;

// The entries of the dialog's printer list.
QStringList Entries(QWidget* dialog)
{
    // The list stays empty when the dialog has no combo box named "printers".
    QStringList entries;
    if (auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers")))
        for (int i = 0; i < printers->count(); ++i)
            entries << printers->itemText(i);
    return entries;
}

TEST(SetupDialogQueue, ChoosingTheQueueAndBackToThePdfFile)
{
    const QPrinterInfo queue = QPrinterInfo::printerInfo(printtest::QueueName());
    if (queue.isNull())
        GTEST_SKIP() << "no queue " << printtest::QueueName().toStdString();
    // The expected resolution comes from a QPrinter made on the queue at HighResolution, as the
    // printer makes its own.
    const int queueDpi = QPrinter(queue, QPrinter::HighResolution).resolution();
    QTemporaryDir folder;
    // Starting from the PDF file printer makes the switch to the queue visible.
    Printer().UsePdfFile(folder.path());

    printer::SetPrinterSetupDialogResponder(
        [](QWidget* dialog) { return Choose(dialog, printtest::QueueName()) && PressOk(dialog); });
    // The responder answers the dialog in place of a user; true here means the dialog was
    // confirmed.
    ASSERT_TRUE(printer::ExecutePrinterSetupDialog(nullptr));
    EXPECT_FALSE(Printer().IsPdfFilePrinter());
    ASSERT_NE(Printer().QtPrinter(), nullptr);
    EXPECT_EQ(Printer().QtPrinter()->printerName(), printtest::QueueName());
    EXPECT_EQ(gdi::GetDeviceCaps(Printer().Handle(), gdi::LOGPIXELSX), queueDpi);

    // The PDF file entry is the last one of the list.
    printer::SetPrinterSetupDialogResponder([](QWidget* dialog) {
        auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
        printers->setCurrentIndex(printers->count() - 1);
        return true;
    });
    ASSERT_TRUE(printer::ExecutePrinterSetupDialog(nullptr));
    EXPECT_TRUE(Printer().IsPdfFilePrinter());
    // The PDF file printer works at 300 dpi, whatever the queue's resolution.
    EXPECT_EQ(gdi::GetDeviceCaps(Printer().Handle(), gdi::LOGPIXELSX), 300);

    // Clearing the responder and returning to the default printer leaves the usual state for the
    // tests that follow.
    printer::SetPrinterSetupDialogResponder(nullptr);
    Printer().UseDefaultPrinter();
}

// A queue set up while the program runs is offered the next time the dialog opens, and can be
// chosen there; one removed meanwhile is no longer offered.
TEST(SetupDialogQueue, AQueueAddedWhileRunningIsOfferedAtTheNextOpening)
{
    if (QPrinterInfo::printerInfo(printtest::QueueName()).isNull())
        GTEST_SKIP() << "no queue " << printtest::QueueName().toStdString();
    QTemporaryDir folder;
    Printer().UsePdfFile(folder.path());
    QStringList seen;
    printer::SetPrinterSetupDialogResponder([&](QWidget* dialog) {
        seen = Entries(dialog);
        return false;
    });
    // A responder that returns false cancels the dialog; it only records the entries as a
    // baseline.
    ASSERT_FALSE(printer::ExecutePrinterSetupDialog(nullptr));
    ASSERT_TRUE(seen.contains(printtest::QueueName()));

    QString added;
    {
        // The queue lives only in this block; its end removes it again.
        const printtest::TemporaryQueue queue(QStringLiteral("MurvelloNeu"));
        if (!queue.made()) {
            // The responder is cleared before skipping, since the skip leaves the test at once.
            printer::SetPrinterSetupDialogResponder(nullptr);
            GTEST_SKIP() << "the print system refused a queue of the test's own (not root?)";
        }
        added = queue.name();
        EXPECT_FALSE(seen.contains(added));
        printer::SetPrinterSetupDialogResponder([&](QWidget* dialog) {
            seen = Entries(dialog);
            // The answer is Choose's result alone, with no PressOk.
            return Choose(dialog, queue.name());
        });
        EXPECT_TRUE(printer::ExecutePrinterSetupDialog(nullptr));
        EXPECT_TRUE(seen.contains(added)) << seen.join(QLatin1Char(',')).toStdString();
        ASSERT_NE(Printer().QtPrinter(), nullptr);
        EXPECT_FALSE(Printer().IsPdfFilePrinter());
        EXPECT_EQ(Printer().QtPrinter()->printerName(), added);
        // The PDF file printer becomes current again before the queue is removed, so the current
        // printer never names a queue that is gone.
        Printer().UsePdfFile(folder.path());
    }
    printer::SetPrinterSetupDialogResponder([&](QWidget* dialog) {
        seen = Entries(dialog);
        return false;
    });
    // The dialog's result does not matter here, only the entries it listed.
    printer::ExecutePrinterSetupDialog(nullptr);
    EXPECT_FALSE(seen.contains(added));
    EXPECT_TRUE(seen.contains(printtest::QueueName()));

    printer::SetPrinterSetupDialogResponder(nullptr);
    Printer().UseDefaultPrinter();
}

} // namespace
