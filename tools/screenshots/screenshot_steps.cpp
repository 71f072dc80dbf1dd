#include "screenshot_steps.h"

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolButton>

#include "mainwindow/help_file.h"
#include "mainwindow/main_form.h"
#include "mainwindow/retouch/depth_change_form.h"
#include "platform/help/help.h"
#include "platform/printer/printer.h"
#include "platform/vcl/file_lists.h"
#include "platform/vcl/spin_edit.h"
#include "scratch_folder.h"
#include "window_shots.h"

namespace {

// Loads a file of the scratch folder as a user does: the folder in the folder list, then a double
// click on the file.
void Load(TMainForm& form, const ScratchFolder& scratch, const QString& name)
{
    form.DirectoryListBox1->SetDirectory(scratch.Path());
    form.FileListBox1->SetItemIndex(int(form.FileListBox1->Items().indexOf(name)));
    form.FileListBox1DblClick(form.FileListBox1);
}

// The colour-count dialog's entry for 256 colours: lower than the loaded picture's, so that its OK
// leads on to the colour-reduction dialog.
void Choose256Colours(QWidget&)
{
    DepthChangeForm->ColorBox->setCurrentIndex(2);
}

} // namespace

void TakeScreenshots(TMainForm& form, WindowShots& shots, const ScratchFolder& scratch)
{
    const auto step = [&shots](std::vector<ModalShot> expected, auto&& action) {
        shots.Expect(std::move(expected));
        action();
        shots.StepDone();
    };
    QTabWidget& tabs = *form.PageControl1;

    tabs.setCurrentIndex(2);
    step({{QStringLiteral("filter-depth-question")}}, [&] { form.GoFilterBtn->click(); });
    step({{QStringLiteral("load-damaged-file"), End::Accept}},
         [&] { Load(form, scratch, QStringLiteral("kaputt.bmp")); });
    step({}, [&] { Load(form, scratch, QStringLiteral("bild.bmp")); });
    for (int i = 0; i < tabs.count(); ++i) {
        tabs.setCurrentIndex(i);
        shots.Save(form, QStringLiteral("tab-%1").arg(i + 1));
    }

    tabs.setCurrentIndex(0);
    step({{QStringLiteral("TAboutBox"), End::Accept}}, [&] { form.AboutBitBtnClick(nullptr); });
    step({{QStringLiteral("TDepthChangeForm"), End::Accept, Choose256Colours}, {QStringLiteral("TDepthDownForm")}},
         [&] { form.FTiefeBtn->click(); });
    step({{QStringLiteral("TResizeForm")}}, [&] { form.SizeBtn->click(); });

    tabs.setCurrentIndex(2);
    step({{QStringLiteral("THKForm")}}, [&] { form.HellpBtn->click(); });
    step({{QStringLiteral("save-dialog")}}, [&] { form.SaveBtn->click(); });
    step({{QStringLiteral("filter-keep-question")}}, [&] { form.GoFilterBtn->click(); });

    tabs.setCurrentIndex(1);
    scratch.RemoveScanners();
    step({{QStringLiteral("scan-no-scanner"), End::Accept}}, [&] { form.TSetupBtnClick(nullptr); });
    scratch.UseTestScanners();
    step({{QStringLiteral("TScanDeviceForm"), End::Accept}}, [&] { form.TSetupBtnClick(nullptr); });
    step({{QStringLiteral("TScanForm")}}, [&] { form.ScanBtnClick(nullptr); });

    tabs.setCurrentIndex(3);
    step({{QStringLiteral("printer-setup")}}, [&] { form.BitBtn3Click(nullptr); });

    // The PDF file printer with a file of the user's own that is there already: the set-up shows
    // the name, and the passport sheet's print tells where its pages went instead.
    printer::Printer().UsePdfFile(scratch.Path(), QStringLiteral("Mein Plakat.pdf"));
    step({{QStringLiteral("printer-setup-pdf-file"), End::Accept}}, [&] { form.BitBtn3Click(nullptr); });
    tabs.setCurrentIndex(6);
    step({{QStringLiteral("pdf-file-written"), End::Accept}}, [&] { form.PassDruckClick(nullptr); });

    // A single pixel is too small for a poster of three sheets across.
    Load(form, scratch, QStringLiteral("punkt.bmp"));
    form.BreitEd->SetText(QStringLiteral("3"));
    tabs.setCurrentIndex(5);
    step({{QStringLiteral("poster-empty-sheets"), End::Accept}}, [&] { form.PrintBtnClick(nullptr); });

    tabs.setCurrentIndex(0);
    form.HelpBtnClick(nullptr);
    if (QTextBrowser* browser = help::HelpBrowser())
        shots.Save(*browser->window(), QStringLiteral("help"));
    help::WinHelp(&form, ApplicationHelpFile(), help::HELP_QUIT, 0);

    // Answered with Cancel, so the window stays.
    step({{QStringLiteral("quit-prompt")}}, [&] { form.close(); });
}
