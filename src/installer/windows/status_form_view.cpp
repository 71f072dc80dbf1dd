#include "installer/windows/status_form_view.h"

#include <QLabel>
#include <QProgressBar>
#include <cstdio>
#include <cstring>

#include "installer/windows/StatusUnit.h"
#include "installer/windows/pending_messages.h"
#include "platform/vcl/message_box.h"

namespace quillset {

namespace {

// One line on standard error, for a user's report: what it is about, and what happened.
void writeNote(const QString& subject, const QString& note)
{
    const QByteArray line =
        (QStringLiteral("Quillset: ") + subject + QStringLiteral(": ") + note + u'\n').toLocal8Bit();
    std::fwrite(line.constData(), 1, std::size_t(line.size()), stderr);
}

} // namespace

void StatusFormView::showFileName(const QString& name)
{
    form_.Label4->setText(name);
    form_.Label4->adjustSize();
}

void StatusFormView::setFileProgress(int percent)
{
    filePercent_ = percent;
}

void StatusFormView::showFileProgress()
{
    form_.ProgressBar1->setValue(filePercent_);
}

void StatusFormView::setTotalProgress(int percent)
{
    showFileProgress();
    form_.ProgressBar2->setValue(percent);
}

void StatusFormView::handlePendingMessages()
{
    if (!pendingMessagesDue())
        return;
    showFileProgress();
    quillset::handlePendingMessages();
}

void StatusFormView::reportFailure(const QString& text)
{
    showFileProgress();
    // No owner: the box is modal to the whole application.
    vcl::MessageBox(nullptr, text, QStringLiteral("Fehler"), vcl::MsgButtons::Ok, vcl::MsgIcon::Information);
}

// The name on a line of its own, under the message as it always read; why goes to standard
// error, before the box waits for the user.
void StatusFormView::reportCopyFailure(const QString& entryFileName, const CopyFailure& failure)
{
    writeNote(entryFileName, describeCopyFailure(failure));
    reportFailure(QStringLiteral("Datei konnte nicht kopiert werden!\n%1").arg(entryFileName));
}

void StatusFormView::reportTargetFolderFailure(const QString& folder, int error)
{
    writeNote(folder, QStringLiteral("target folder not made: ") + QString::fromLocal8Bit(std::strerror(error)));
}

// The names stand in German quotes, which a quote of their own cannot be taken for.
void StatusFormView::reportGroupFailure(const QString& groupName)
{
    reportFailure(QStringLiteral("Programmgruppe „%1“ konnte nicht angelegt werden!").arg(groupName));
}

void StatusFormView::reportItemFailure(const QString& entryFileName)
{
    reportFailure(QStringLiteral("Menüeintrag für „%1“ konnte nicht angelegt werden!").arg(entryFileName));
}

} // namespace quillset
