// The PDF file printer chosen in "Drucker Einrichten": the poster and the passport sheet go to the
// file the user typed there, or each to its own name when nothing was typed; a file that is there
// already is never written over, and the box at the end names the file written.
#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "platform/printer/print_fixture.h"
#include "platform/printer/setup_dialog_answer.h"
#include "platform/vcl/picture_button.h"
#include "platform/vcl/spin_edit.h"
#include "poster_fixture.h"

namespace {

// Fixture for the file printer cases; each test ends by clearing the printer setup dialog
// responder before the base teardown, so an answer installed in one test cannot reach a later one.
class PrintFileChoiceTest : public PosterWindowTest {
protected:
    void TearDown() override
    {
        printer::SetPrinterSetupDialogResponder(nullptr);
        PosterWindowTest::TearDown();
    }
};

// The expected box texts show paths with the platform's own separators, so every path is converted
// before it is compared.
QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

QString WrittenText(const QString& path)
{
    return QStringLiteral("Die Seiten wurden in die Datei \"%1\" geschrieben.").arg(Native(path));
}

} // namespace

TEST_F(PrintFileChoiceTest, EachJobGoesToTheTypedFileOrItsOwnNameAndTheBoxSaysWhere)
{
    // One case for each of the eight combinations: poster or passport sheet, a typed file name or
    // the proposed one, and whether a file of that name is already there.
    struct Case {
        bool poster;
        bool typed;
        bool existing;
    };
    const Case cases[] = {
        {true, false, false}, {true, false, true}, {true, true, false}, {true, true, true},
        {false, false, false}, {false, false, true}, {false, true, false}, {false, true, true},
    };
    // A 300 x 300 picture two sheets wide lays out 2 x 2 sheets, so each poster job must write a
    // PDF of 4 pages.
    loadQuarters(300, 300);
    form->BreitEd->SetText(QStringLiteral("2"));
    ASSERT_EQ(form->SheetsAcross * form->SheetsDown, 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.poster ? "poster" : "passport") << (c.typed ? ", typed" : ", as proposed")
                                          << (c.existing ? ", existing" : ""));
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        printer::Printer().UsePdfFile(dir.path());
        const QString base = c.typed ? QStringLiteral("Mein Plakat")
                             : c.poster ? QStringLiteral("Murvello Poster")
                                        : QStringLiteral("Murvello Passbilder");
        const QString wanted = dir.filePath(base + QStringLiteral(".pdf"));
        // The old file holds "alt", so that the end of the case can show it was never written
        // over.
        if (c.existing) {
            QFile old(wanted);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("alt");
        }
        printtest::FileFieldAnswer answer;
        // A typed case answers the file field with the full path; otherwise the field is left as
        // proposed.
        printtest::AnswerFileField(answer, c.typed ? std::optional(wanted) : std::nullopt);
        form->BitBtn3Click(form->SetupBtn);
        EXPECT_TRUE(answer.confirmed);
        // Any question the setup dialog asks (such as about a file already there) would fail the
        // case here.
        EXPECT_TRUE(answer.questions.isEmpty()) << answer.questions.join(QLatin1Char('|')).toStdString();

        // Twice: the second job finds the first one's file.
        for (int job = 1; job <= 2; ++job) {
            boxes.clear();
            if (c.poster)
                form->PrintBtnClick(form->GoBtn1);
            else
                form->PassDruckClick(form->GoBtn2);
            // The file's number counts jobs plus the old file: with an existing file the first job
            // writes "(2)" and the second "(3)", for example "Mein Plakat (3).pdf".
            const int number = job + (c.existing ? 1 : 0);
            const QString written =
                number == 1 ? wanted : dir.filePath(QStringLiteral("%1 (%2).pdf").arg(base, QString::number(number)));
            EXPECT_EQ(printtest::ReadPdfInfo(written).pages, c.poster ? 4 : 1) << written.toStdString();
            ASSERT_EQ(boxes.size(), 1u);
            // The box mentions the typed file being there only when a job had to choose another
            // name for a typed one; a proposed name gets only the written-file sentence.
            const QString text = c.typed && number > 1
                                     ? QStringLiteral("Die Datei \"%1\" gibt es bereits und wurde nicht überschrieben.\n")
                                               .arg(Native(wanted)) + WrittenText(written)
                                     : WrittenText(written);
            EXPECT_EQ(boxes[0].text, text);
            EXPECT_EQ(boxes[0].icon, vcl::MsgIcon::Information);
        }
        if (c.existing) {
            QFile old(wanted);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), "alt");
        }
        // Two jobs write two files, and an existing old file makes three.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), c.existing ? 3 : 2);
    }
}
