#include "installer/windows/status_form_view.h"

#include <QLabel>
#include <QProgressBar>

#include "installer/windows/StatusUnit.h"
#include "installer/windows/pending_messages.h"
#include "platform/vcl/message_box.h"

namespace quillset {

void StatusFormView::ShowFileName(const QString& name)
{
    form_.Label4->setText(name);
    form_.Label4->adjustSize();
}

void StatusFormView::SetFileProgress(int percent)
{
    filePercent_ = percent;
}

void StatusFormView::ShowFileProgress()
{
    form_.ProgressBar1->setValue(filePercent_);
}

void StatusFormView::SetTotalProgress(int percent)
{
    ShowFileProgress();
    form_.ProgressBar2->setValue(percent);
}

void StatusFormView::HandlePendingMessages()
{
    if (!PendingMessagesDue())
        return;
    ShowFileProgress();
    quillset::HandlePendingMessages();
}

void StatusFormView::ReportFailure(const QString& text)
{
    ShowFileProgress();
    // No owner: the box is modal to the whole application.
    vcl::MessageBox(nullptr, text, QStringLiteral("Fehler"), vcl::MsgButtons::Ok, vcl::MsgIcon::Information);
}

// The name on a line of its own, under the message as it always read.
void StatusFormView::ReportCopyFailure(const QString& entryFileName)
{
    ReportFailure(QStringLiteral("Datei konnte nicht kopiert werden!\n%1").arg(entryFileName));
}

// The names stand in German quotes, which a quote of their own cannot be taken for.
void StatusFormView::ReportGroupFailure(const QString& groupName)
{
    ReportFailure(QStringLiteral("Programmgruppe „%1“ konnte nicht angelegt werden!").arg(groupName));
}

void StatusFormView::ReportItemFailure(const QString& entryFileName)
{
    ReportFailure(QStringLiteral("Menüeintrag für „%1“ konnte nicht angelegt werden!").arg(entryFileName));
}

} // namespace quillset
