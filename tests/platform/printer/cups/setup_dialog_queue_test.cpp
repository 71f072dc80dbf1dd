// The set-up dialog between the PDF file printer and a queue: the chosen printer is current
// afterwards, at its own resolution.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "platform/gdi/gdi.h"
#include "platform/printer/print_fixture.h"
#include "platform/printer/printer.h"

namespace {

using printer::Printer;

// Picks an entry of the dialog's printer list by its text.
bool Choose(QWidget* dialog, const QString& entry)
{
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    const int index = printers ? printers->findText(entry) : -1;
    if (index < 0)
        return false;
    printers->setCurrentIndex(index);
    return true;
}

TEST(SetupDialogQueue, ChoosingTheQueueAndBackToThePdfFile)
{
    const QPrinterInfo queue = QPrinterInfo::printerInfo(printtest::QueueName());
    if (queue.isNull())
        GTEST_SKIP() << "no queue " << printtest::QueueName().toStdString();
    const int queueDpi = QPrinter(queue, QPrinter::HighResolution).resolution();
    QTemporaryDir folder;
    Printer().UsePdfFile(folder.path());

    printer::SetPrinterSetupDialogResponder([](QWidget* dialog) { return Choose(dialog, printtest::QueueName()); });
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
    EXPECT_EQ(gdi::GetDeviceCaps(Printer().Handle(), gdi::LOGPIXELSX), 300);

    printer::SetPrinterSetupDialogResponder(nullptr);
    Printer().UseDefaultPrinter();
}

} // namespace
