// The poster on a queue's own paper, through the real print system: the paper format fields show
// the queue's default paper and its margins, the poster is laid out on that paper, and the queue
// gets the poster's sheets on it.
#include <QLineEdit>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <memory>

#include "platform/printer/cups/paper_ppd.h"
#include "platform/printer/cups/temporary_queue.h"
#include "platform/printer/print_fixture.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"
#include "poster_fixture.h"

namespace {

// The fields by the program's millimetre conversion, at the 1200 dots per inch that Qt gives a
// queue whose description names no resolution: Letter is 10200 x 13200 pixels with margins of 300
// (18 points) at the sides and 600 (36 points) above and below; A4 is 9917 x 14033 pixels with
// margins of 200 (12 points).
struct PaperCase {
    printtest::PpdPaper paper;
    const char* size;
    const char* sideMargin;
    const char* topMargin;
    int sheetsDown; // of a poster two sheets wide from a picture of 300 x 420 pixels
};

const PaperCase kPapers[] = {
    {{"Letter", 612, 792, QMarginsF(18, 36, 18, 36)}, "215.77 x 279.23 mm", "6.35 mm", "12.69 mm", 3},
    {{"A4", 595, 842, QMarginsF(12, 12, 12, 12)}, "209.78 x 296.85 mm", "4.23 mm", "4.23 mm", 2},
};

} // namespace

class PosterQueuePaperTest : public PosterWindowTest {};

TEST_F(PosterQueuePaperTest, TheFieldsTheLayoutAndThePagesAreTheQueuesPaper)
{
    for (const PaperCase& c : kPapers) {
        SCOPED_TRACE(c.paper.name);
        // The other paper is offered too: the printer had A4 before it took the queue's.
        const printtest::PpdPaper other = std::string(c.paper.name) == "A4" ? kPapers[0].paper : kPapers[1].paper;
        QTemporaryDir dir;
        const QString ppd = dir.filePath(QStringLiteral("papier.ppd"));
        ASSERT_TRUE(printtest::WritePaperPpd(ppd, {c.paper, other}));
        const printtest::TemporaryQueue queue(QStringLiteral("MurvelloPoster%1").arg(QString::fromLatin1(c.paper.name)),
                                              ppd);
        if (!queue.made() || QPrinterInfo::printerInfo(queue.name()).isNull())
            GTEST_SKIP() << "the print system refused a queue of the test's own (not root?)";

        printer::Printer().UseQueue(queue.name());
        form->UpdatePaperFormat();
        EXPECT_EQ(form->Edit6->text().toStdString(), c.size);
        EXPECT_EQ(form->Edit7->text().toStdString(), c.topMargin);
        EXPECT_EQ(form->Edit8->text().toStdString(), c.sideMargin);
        EXPECT_EQ(form->Edit9->text().toStdString(), c.sideMargin);
        EXPECT_EQ(form->Edit10->text().toStdString(), c.topMargin);

        loadQuarters(300, 420);
        form->BreitEd->SetText(QStringLiteral("2"));
        ASSERT_EQ(form->SheetsAcross, 2);
        EXPECT_EQ(form->SheetsDown, c.sheetsDown);
        const QStringList before = queue.spooledFiles();
        form->PrintBtnClick(form->GoBtn1);
        EXPECT_TRUE(boxes.empty());
        QStringList spooled = queue.spooledFiles();
        for (const QString& old : before)
            spooled.removeAll(old);
        ASSERT_EQ(spooled.size(), 1);
        const printtest::PdfInfo info = printtest::ReadPdfInfo(spooled.front());
        ASSERT_TRUE(info.ok);
        EXPECT_EQ(info.pages, 2 * c.sheetsDown);
        EXPECT_NEAR(info.pageSize.width(), c.paper.width, 0.5);
        EXPECT_NEAR(info.pageSize.height(), c.paper.height, 0.5);
    }
}
