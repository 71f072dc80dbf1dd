/*
 * Builds and drives the welcome window. The constructor lays out the controls and at once reads
 * the install list, filling the name, the notice and both folder fields from it, or ending the
 * program when the list is broken. Durchsuchen hands over to the folder window, which writes its
 * choice back into Edit2. Weiter trims both folder texts and swaps to the status window. It then
 * runs the whole installation through runInstallation before returning, and shows a final message
 * that matches the outcome before ending the program.
 */
#include "installer/windows/InstUnit1.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "artwork/installer_glyphs.h"
#include "installer/install_log.h"
#include "installer/install_paths.h"
#include "installer/install_run.h"
#include "installer/windows/StatusUnit.h"
#include "installer/windows/ZielUnit.h"
#include "installer/windows/application_end.h"
#include "installer/windows/status_form_view.h"
#include "installer/windows/window_frame.h"
#include "platform/vcl/application.h"
#include "platform/vcl/message_box.h"

TInstForm* InstForm = nullptr;

namespace {

// The notice's height as laid out; FormCreate passes it to wrappedLabelHeight with the room above
// the buttons.
constexpr int kNoticeHeight = 41;
// The notice may grow down to this far above the buttons.
constexpr int kNoticeGap = 4;

QLineEdit* makeEdit(QWidget* parent, int left, int top, int width, int height)
{
    auto* edit = new QLineEdit(parent);
    edit->setGeometry(left, top, width, height);
    return edit;
}

// After a file not copied or a menu entry not made, the end must not read as if all were there.
QString finalMessage(const quillset::InstallOutcome& outcome)
{
    // Both failures are checked first, so neither single message hides the other.
    if (!outcome.AllFilesCopied && !outcome.AllMenuMade)
        return QStringLiteral("Die Installation wurde abgeschlossen, aber nicht alle Dateien konnten installiert "
                              "und nicht alle Menüeinträge angelegt werden.");
    if (!outcome.AllFilesCopied)
        return QStringLiteral("Die Installation wurde abgeschlossen, aber nicht alle Dateien konnten installiert "
                              "werden.");
    if (!outcome.AllMenuMade)
        return QStringLiteral("Die Installation wurde abgeschlossen, aber nicht alle Menüeinträge konnten angelegt "
                              "werden.");
    return QStringLiteral("Die Installation wurde abgeschloßen.");
}

} // namespace

TInstForm::TInstForm(QWidget* parent) : QDialog(parent)
{
    using quillset::makeLabel;
    // The window is 427 x 283; every control below is placed at fixed pixel positions within it.
    quillset::setDialogFrame(*this, QStringLiteral("Quillset 2.0"), 427, 283);
    const QColor maroon(128, 0, 0);
    Label1 = makeLabel(this, QStringLiteral("Willkommen im Installationsprogramm von"), vcl::SerifFont(19, true),
                       Qt::black, 0, 8, 425, 20);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2 = makeLabel(this, QStringLiteral("Name"), vcl::SerifFont(21, true), maroon, 0, 32, 425, 24);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label3 = makeLabel(this, QStringLiteral("Quellverzeichnis:"), vcl::SerifFont(13, false), Qt::black, 8, 80);
    Label4 = makeLabel(this, QStringLiteral("Zielverzeichnis:"), vcl::SerifFont(13, false), Qt::black, 8, 104);
    Edit1 = makeEdit(this, 120, 80, 297, 21);
    Edit2 = makeEdit(this, 120, 104, 297, 21);
    DurchsBtn = quillset::makeGlyphButton(this, QStringLiteral("&Durchsuchen..."), artwork::folderTreeGlyph(), 120, 136,
                                          129, 25);
    Label5 = makeLabel(this, QStringLiteral("Info"), vcl::SerifFont(13, false), Qt::black, 8, 192, 409, kNoticeHeight);
    Label5->setWordWrap(true);
    Label5->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    GoOnBtn = quillset::makeGlyphButton(this, QStringLiteral("&Weiter >>>"), artwork::checkMarkGlyph(), 216, 248, 89,
                                        25);
    GoOnBtn->setDefault(true);
    AbortBtn = quillset::makeGlyphButton(this, QStringLiteral("A&bbrechen"), artwork::prohibitionGlyph(), 320, 248, 97,
                                         25);
    // Tab runs from the buttons through both fields to Durchsuchen; GoOnBtn starts with the focus
    // and is the default, so Enter continues.
    setTabOrder(GoOnBtn, AbortBtn);
    setTabOrder(AbortBtn, Edit1);
    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, DurchsBtn);
    GoOnBtn->setFocus();

    connect(GoOnBtn, &QPushButton::clicked, this, &TInstForm::GoOnBtnClick);
    connect(AbortBtn, &QPushButton::clicked, this, &TInstForm::AbortBtnClick);
    connect(DurchsBtn, &QPushButton::clicked, this, &TInstForm::DurchSBtnClick);
    // FormCreate runs inside the constructor, so the list is read while the windows are made; if
    // it ends the program, main never shows this window.
    FormCreate();
}

void TInstForm::FormCreate()
{
    // A broken list ends the program before any field is filled.
    if (!quillset::ReadInstallLog()) {
        vcl::MessageBox(this,
                        QStringLiteral("Die Datei Install.log ist defekt! Die Installation muß abgebrochen werden!"),
                        QStringLiteral("Installation abbgebrochen!"), vcl::MsgButtons::Ok, vcl::MsgIcon::Information);
        quillset::terminateApplication();
        return;
    }
    const quillset::InstallLogState& log = quillset::installLog();
    // The source field starts as the folder this program runs from.
    Edit1->setText(quillset::programFolder(QCoreApplication::applicationFilePath()));
    Edit2->setText(log.DefaultTargetDir);
    Label2->setText(log.ProgramName);
    Label5->setText(log.NoticeText);
    // Lets the wrapped notice grow no lower than kNoticeGap above the Weiter button; with the
    // layout above, that room is 248 - 4 - 192 = 52 pixels.
    Label5->resize(Label5->width(),
                   quillset::wrappedLabelHeight(Label5->font(), Label5->width(), log.NoticeText, kNoticeHeight,
                                                GoOnBtn->y() - kNoticeGap - Label5->y()));
}

void TInstForm::AbortBtnClick()
{
    // Only OK on the prompt ends the program; Cancel leaves the welcome window as it was.
    if (vcl::MessageBox(this, QStringLiteral("Hiermit brechen Sie die Installation ab!"),
                        QStringLiteral("Installation abbrechen"), vcl::MsgButtons::OkCancel,
                        vcl::MsgIcon::Information) == vcl::IDOK)
        quillset::terminateApplication();
}

void TInstForm::DurchSBtnClick()
{
    // The folder window shows this one again on OK, on Abbrechen and on its close box.
    hide();
    ZielForm->show();
}

void TInstForm::GoOnBtnClick()
{
    // Trimmed before the run, since runInstallation takes folder texts without a trailing "/";
    // written back, the fields show the texts that were used.
    Edit1->setText(quillset::trimTrailingSeparator(Edit1->text()));
    Edit2->setText(quillset::trimTrailingSeparator(Edit2->text()));
    hide();
    StatusForm->show();

    // The view lets the run update the status window; runInstallation hands pending messages to it
    // after each file, so the window repaints during the copy.
    quillset::StatusFormView view(*StatusForm);
    const quillset::InstallOutcome outcome = quillset::runInstallation(
        Edit1->text(), Edit2->text(), quillset::installLog(), view, StatusForm->DDEClient);

    StatusForm->hide();
    // No parent: both windows are hidden by now.
    vcl::MessageBox(nullptr, finalMessage(outcome), QStringLiteral("Programm installiert"), vcl::MsgButtons::Ok,
                    vcl::MsgIcon::Information);
    // Every outcome, whole or partial, ends the program after the message.
    quillset::terminateApplication();
}

void TInstForm::showEvent(QShowEvent* event)
{
    // Centred on each show, since the window comes back after the folder window.
    quillset::centreOnScreen(*this);
    QDialog::showEvent(event);
}

void TInstForm::closeEvent(QCloseEvent* event)
{
    // The main window: its close box ends the program without the prompt.
    event->accept();
    // Needed because main turns off quitting when the last window closes.
    quillset::terminateApplication();
}

void TInstForm::keyPressEvent(QKeyEvent* event)
{
    // There is no cancel button: Escape presses nothing.
    if (event->key() == Qt::Key_Escape)
        return event->accept();
    QDialog::keyPressEvent(event);
}
