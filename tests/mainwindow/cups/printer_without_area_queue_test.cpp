// Through the print system: a queue whose printer description gives its A4 paper an empty or
// inverted printable area is given no job by either print, and the user is told which printer
// it is; the same description with a printable area gets both jobs.
#include <QPrinterInfo>
#include <QTemporaryDir>

#include "mainwindow/no_printable_area_text.h"
#include "mainwindow/poster_fixture.h"
#include "platform/printer/cups/temporary_queue.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"

TEST_F(PosterWindowTest, AQueueWithoutPrintableAreaGetsNoJobFromEitherPrint)
{
    if (QPrinterInfo::printerInfo(printtest::QueueName()).isNull())
        GTEST_SKIP() << "no queue " << printtest::QueueName().toStdString() << ": run scripts/cups-start.sh as root";
    loadQuarters(300, 300);
    for (const auto& c : printtest::kA4ImageableAreas) {
        SCOPED_TRACE(c.area);
        const QTemporaryDir folder;
        const QString ppd = printtest::PpdWithA4ImageableArea(folder, QString::fromLatin1(c.area));
        ASSERT_FALSE(ppd.isEmpty()) << "the test queue's description gives A4 no printable area to change";
        const printtest::TemporaryQueue queue(QString::fromLatin1(c.queue), ppd);
        if (!queue.made())
            GTEST_SKIP() << "the print system refused a queue of the test's own (not root?)";
        printer::Printer().UseQueue(queue.name());
        // As after choosing the printer in the set-up dialog.
        form->UpdatePaperFormat();
        form->by_anpassen();
        form->BreitEd->SetText(QStringLiteral("2"));

        boxes.clear();
        printingAtEachBox.clear();
        form->PrintBtnClick(form->GoBtn1);
        form->PassDruckClick(form->GoBtn2);
        EXPECT_FALSE(printer::Printer().Printing());
        if (c.printable) {
            EXPECT_EQ(queue.jobs().size(), 2) << queue.jobs().join(QLatin1Char('\n')).toStdString();
            EXPECT_TRUE(boxes.empty());
            continue;
        }
        EXPECT_EQ(queue.jobs().join(QLatin1Char('\n')).toStdString(), "");
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_EQ(printingAtEachBox, (std::vector<bool>{false, false}));
        for (const vcl::MessageBoxCall& box : boxes) {
            EXPECT_EQ(box.text, noPrintableAreaText(queue.name()));
            EXPECT_EQ(box.icon, vcl::MsgIcon::Error);
        }
    }
}
