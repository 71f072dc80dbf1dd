// The printable area as the print system reports it: a queue whose printer description gives its
// paper an empty or inverted printable area has none, and says which printer it is.
#include <gtest/gtest.h>

#include <QPrinterInfo>
#include <QTemporaryDir>

#include "platform/printer/printer.h"
#include "temporary_queue.h"

TEST(PrintableArea, AnEmptyOrInvertedImageableAreaLeavesNone)
{
    if (QPrinterInfo::printerInfo(printtest::QueueName()).isNull())
        GTEST_SKIP() << "no queue " << printtest::QueueName().toStdString() << ": run scripts/cups-start.sh as root";
    for (const auto& c : printtest::kA4ImageableAreas) {
        SCOPED_TRACE(c.area);
        const QTemporaryDir folder;
        const QString ppd = printtest::PpdWithA4ImageableArea(folder, QString::fromLatin1(c.area));
        ASSERT_FALSE(ppd.isEmpty()) << "the test queue's description gives A4 no printable area to change";
        const printtest::TemporaryQueue queue(QString::fromLatin1(c.queue), ppd);
        if (!queue.made())
            GTEST_SKIP() << "the print system refused a queue of the test's own (not root?)";

        printer::TPrinter p;
        p.UseQueue(queue.name());
        EXPECT_EQ(p.HasPrintableArea(), c.printable) << p.PageWidth() << " x " << p.PageHeight() << " pixels";
        EXPECT_EQ(p.Name().toStdString(), queue.name().toStdString());
        if (c.printable) {
            // 555 x 782 points at the queue's resolution.
            const int dpi = p.QtPrinter()->resolution();
            EXPECT_NEAR(p.PageWidth(), 555.0 * dpi / 72, 2);
            EXPECT_NEAR(p.PageHeight(), 782.0 * dpi / 72, 2);
        }
    }
}
