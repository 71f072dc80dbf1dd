// A queue's own paper: however a queue becomes the printer (the desktop's default at start-up, a
// queue the program names, the set-up dialog), the printer takes the queue's default paper with
// the margins the queue cannot print on, and the job the queue gets has pages of that paper.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>
#include <optional>

#include "paper_ppd.h"
#include "platform/gdi/gdi.h"
#include "platform/printer/print_fixture.h"
#include "platform/printer/printer.h"
#include "platform/printer/setup_dialog_answer.h"
#include "support/qstring_print.h"
#include "support/scoped_environment.h"
#include "temporary_queue.h"

namespace {

using printer::Printer;
using printtest::Choose;
using printtest::PressOk;
using printtest::PpdPaper;

const QMarginsF kLetterMargins(18, 36, 18, 36);
const QMarginsF kA4Margins(12, 12, 12, 12);
const PpdPaper kLetter{"Letter", 612, 792, kLetterMargins};
const PpdPaper kA4{"A4", 595, 842, kA4Margins};

// A queue whose description offers these papers, the first its default. A printer used to get A4
// whatever the queue's default, whether the queue offered A4 too or not.
struct QueueCase {
    const char* base;
    std::vector<PpdPaper> papers;
};

const QueueCase kQueues[] = {
    {"MurvelloLetter", {kLetter, kA4}},
    {"MurvelloA4", {kA4, kLetter}},
    {"MurvelloWinzig", {{"Winzig", 10, 10, QMarginsF()}}},
    {"MurvelloRiesig", {{"Riesig", 14400, 14400, QMarginsF(30, 30, 30, 30)}}},
};

// A temporary queue made from its own description; null (with the reason) when the print system
// refuses it.
std::unique_ptr<printtest::TemporaryQueue> MakeQueue(const QueueCase& c, QString* refused)
{
    QTemporaryDir dir;
    const QString ppd = dir.filePath(QStringLiteral("papier.ppd"));
    if (!printtest::WritePaperPpd(ppd, c.papers)) {
        *refused = QStringLiteral("cannot write ") + ppd;
        return nullptr;
    }
    auto queue = std::make_unique<printtest::TemporaryQueue>(QString::fromLatin1(c.base), ppd);
    if (!queue->made() || QPrinterInfo::printerInfo(queue->name()).isNull()) {
        *refused = QStringLiteral("the print system refused a queue of the test's own (not root?)");
        return nullptr;
    }
    return queue;
}

// The paper and the printable page of the current printer, in points.
struct PaperSeen {
    QSizeF paper;
    QMarginsF margins;
};

PaperSeen CurrentPaper()
{
    const gdi::HDC dc = Printer().Handle();
    const double dpi = gdi::GetDeviceCaps(dc, gdi::LOGPIXELSX);
    auto pt = [dpi](int pixels) { return pixels * 72.0 / dpi; };
    const int width = gdi::GetDeviceCaps(dc, gdi::PHYSICALWIDTH);
    const int height = gdi::GetDeviceCaps(dc, gdi::PHYSICALHEIGHT);
    const int left = gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETX);
    const int top = gdi::GetDeviceCaps(dc, gdi::PHYSICALOFFSETY);
    return {QSizeF(pt(width), pt(height)), QMarginsF(pt(left), pt(top), pt(width - left - Printer().PageWidth()),
                                                     pt(height - top - Printer().PageHeight()))};
}

// The printer shows the paper and margins, and a blank job reaches the queue on that paper (the
// file written, for the PDF file printer: no queue).
void ExpectPaperOnPrinterAndInTheJob(const printtest::TemporaryQueue* queue, const PpdPaper& paper)
{
    const PaperSeen seen = CurrentPaper();
    EXPECT_NEAR(seen.paper.width(), paper.width, 0.5);
    EXPECT_NEAR(seen.paper.height(), paper.height, 0.5);
    EXPECT_NEAR(seen.margins.left(), paper.margins.left(), 0.5);
    EXPECT_NEAR(seen.margins.top(), paper.margins.top(), 0.5);
    EXPECT_NEAR(seen.margins.right(), paper.margins.right(), 0.5);
    EXPECT_NEAR(seen.margins.bottom(), paper.margins.bottom(), 0.5);

    const QStringList before = queue ? queue->spooledFiles() : QStringList();
    Printer().Title = QStringLiteral("Murvello Papier");
    Printer().BeginDoc();
    Printer().EndDoc();
    QStringList written{Printer().PdfFilePath()};
    if (queue) {
        written = queue->spooledFiles();
        for (const QString& old : before)
            written.removeAll(old);
    }
    ASSERT_EQ(written.size(), 1) << (queue ? queue->jobs().join(QLatin1Char('|')).toStdString() : "");
    const printtest::PdfInfo info = printtest::ReadPdfInfo(written.front());
    ASSERT_TRUE(info.ok) << written.front().toStdString();
    EXPECT_NEAR(info.pageSize.width(), paper.width, 0.5);
    EXPECT_NEAR(info.pageSize.height(), paper.height, 0.5);
}

TEST(QueuePaper, ANamedQueueAndTheDefaultQueueGetTheQueuesOwnPaper)
{
    for (const QueueCase& c : kQueues) {
        SCOPED_TRACE(c.base);
        QString refused;
        const auto queue = MakeQueue(c, &refused);
        if (!queue)
            GTEST_SKIP() << refused.toStdString();
        {
            SCOPED_TRACE("named");
            Printer().UseQueue(queue->name());
            ExpectPaperOnPrinterAndInTheJob(queue.get(), c.papers.front());
        }
        {
            SCOPED_TRACE("the desktop's default");
            // The print system takes the user's default queue from LPDEST first.
            const testsupport::ScopedEnvironment defaultQueue("LPDEST", queue->name().toLocal8Bit());
            ASSERT_EQ(QPrinterInfo::defaultPrinterName(), queue->name());
            Printer().UseDefaultPrinter();
            ExpectPaperOnPrinterAndInTheJob(queue.get(), c.papers.front());
        }
    }
    Printer().UseDefaultPrinter();
}

// Choosing a printer in the set-up dialog takes that printer's own page, whatever page the printer
// had before (a queue chosen before, the PDF file printer).
TEST(QueuePaper, APrinterChosenInTheSetUpDialogGetsItsOwnPage)
{
    QString refused;
    const auto letter = MakeQueue(kQueues[0], &refused);
    const auto a4 = letter ? MakeQueue(kQueues[1], &refused) : nullptr;
    if (!a4)
        GTEST_SKIP() << refused.toStdString();
    const printer::SetupDialogResponderScope responder;
    const PpdPaper pdfFile{"A4", kA4.width, kA4.height, QMarginsF()};
    struct Step {
        const printtest::TemporaryQueue* queue; // null: the PDF file printer
        const PpdPaper* paper;
    };
    QTemporaryDir folder;
    Printer().UsePdfFile(folder.path());
    for (const Step& step : {Step{letter.get(), &kLetter}, Step{a4.get(), &kA4}, Step{letter.get(), &kLetter},
                             Step{nullptr, &pdfFile}, Step{a4.get(), &kA4}}) {
        SCOPED_TRACE(step.queue ? step.queue->name().toStdString() : "PDF file");
        printer::SetPrinterSetupDialogResponder([&](QWidget* dialog) {
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            if (!step.queue && printers)
                printers->setCurrentIndex(printers->count() - 1);
            return (!step.queue || Choose(dialog, step.queue->name())) && PressOk(dialog);
        });
        ASSERT_TRUE(printer::ExecutePrinterSetupDialog(nullptr));
        ASSERT_EQ(Printer().IsPdfFilePrinter(), !step.queue);
        if (step.queue) {
            ASSERT_EQ(Printer().QtPrinter()->printerName(), step.queue->name());
        }
        ExpectPaperOnPrinterAndInTheJob(step.queue, *step.paper);
    }
    Printer().UseDefaultPrinter();
}

// The page the user chooses for a queue in the dialog's printer properties is the printer's; the
// properties show the printer's page, the next time too.
TEST(QueuePaper, ThePageChosenInTheSetUpDialogStays)
{
    QString refused;
    const auto letter = MakeQueue(kQueues[0], &refused);
    if (!letter)
        GTEST_SKIP() << refused.toStdString();
    const printer::SetupDialogResponderScope responder;
    Printer().UseDefaultPrinter();
    PpdPaper shown{"", 0, 0, QMarginsF()};
    // Opens the properties from the dialog, notes the page they show (in points), chooses a paper
    // and margins when given and confirms them.
    struct Choice {
        QPageSize::PageSizeId paper;
        double marginMm;
    };
    auto openProperties = [&](QWidget* dialog, std::optional<Choice> choice) {
        auto* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
        if (!properties)
            return false;
        bool answered = false;
        QTimer::singleShot(0, [&] {
            auto* open = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            auto* paper = open ? open->findChild<QComboBox*>(QStringLiteral("pageSizeCombo")) : nullptr;
            auto* units = open ? open->findChild<QComboBox*>(QStringLiteral("unitCombo")) : nullptr;
            if (!paper || !units) {
                if (open)
                    open->reject();
                return;
            }
            units->setCurrentIndex(units->findData(QVariant::fromValue(QPageLayout::Millimeter)));
            const QPageSize size = paper->currentData().value<QPageSize>();
            shown = {"", size.size(QPageSize::Point).width(), size.size(QPageSize::Point).height(), QMarginsF()};
            auto margin = [&](const char* name) {
                auto* field = open->findChild<QDoubleSpinBox*>(QLatin1String(name));
                return field ? field->value() * 72.0 / 25.4 : -1.0;
            };
            shown.margins = QMarginsF(margin("leftMargin"), margin("topMargin"), margin("rightMargin"),
                                      margin("bottomMargin"));
            if (choice) {
                for (int i = 0; i < paper->count(); ++i)
                    if (paper->itemData(i).value<QPageSize>().id() == choice->paper)
                        paper->setCurrentIndex(i);
                for (QDoubleSpinBox* margin : open->findChildren<QDoubleSpinBox*>(QRegularExpression("Margin$")))
                    margin->setValue(choice->marginMm);
            }
            answered = true;
            open->accept();
        });
        properties->click();
        return answered;
    };

    // The queue's own page is shown; A4 with margins of 10 mm is chosen.
    printer::SetPrinterSetupDialogResponder([&](QWidget* dialog) {
        return Choose(dialog, letter->name()) && openProperties(dialog, Choice{QPageSize::A4, 10}) && PressOk(dialog);
    });
    ASSERT_TRUE(printer::ExecutePrinterSetupDialog(nullptr));
    EXPECT_NEAR(shown.width, kLetter.width, 0.5);
    EXPECT_NEAR(shown.height, kLetter.height, 0.5);
    EXPECT_NEAR(shown.margins.left(), kLetterMargins.left(), 0.5);
    EXPECT_NEAR(shown.margins.top(), kLetterMargins.top(), 0.5);
    const double tenMm = 10 * 72.0 / 25.4;
    const PpdPaper chosen{"A4", kA4.width, kA4.height, QMarginsF(tenMm, tenMm, tenMm, tenMm)};
    ExpectPaperOnPrinterAndInTheJob(letter.get(), chosen);

    // Opened again: OK keeps it; so do the properties, which show it.
    printer::SetPrinterSetupDialogResponder([](QWidget* dialog) { return PressOk(dialog); });
    ASSERT_TRUE(printer::ExecutePrinterSetupDialog(nullptr));
    ExpectPaperOnPrinterAndInTheJob(letter.get(), chosen);
    printer::SetPrinterSetupDialogResponder(
        [&](QWidget* dialog) { return openProperties(dialog, std::nullopt) && PressOk(dialog); });
    ASSERT_TRUE(printer::ExecutePrinterSetupDialog(nullptr));
    EXPECT_NEAR(shown.width, kA4.width, 0.5);
    EXPECT_NEAR(shown.height, kA4.height, 0.5);
    EXPECT_NEAR(shown.margins.left(), tenMm, 0.5);
    EXPECT_NEAR(shown.margins.bottom(), tenMm, 0.5);
    ExpectPaperOnPrinterAndInTheJob(letter.get(), chosen);
    Printer().UseDefaultPrinter();
}

} // namespace
