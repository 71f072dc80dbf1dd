/*
 * Builds the status window the run reports into: a captioned frame whose client area holds the
 * file name label and two bars from 0 to 100, one for the current file and one for the whole run.
 * It also owns the ProgMan conversation, whose link runInstallation opens and closes around the
 * menu commands. Every request to close the window is refused.
 */
#include "installer/windows/StatusUnit.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

#include "installer/windows/caption_bar.h"
#include "installer/windows/window_frame.h"
#include "platform/vcl/application.h"

TStatusForm* StatusForm = nullptr;

namespace {

QProgressBar* makeBar(QWidget* parent, int left, int top, int width, int height)
{
    auto* bar = new QProgressBar(parent);
    bar->setGeometry(left, top, width, height);
    bar->setRange(0, 100);
    bar->setValue(0);
    // Both bars show no percentage text.
    bar->setTextVisible(false);
    return bar;
}

} // namespace

// The conversation is built along with the window; runInstallation opens its link only after the
// copies.
TStatusForm::TStatusForm(QWidget* parent) : QWidget(parent), DDEClient(QStringLiteral("ProgMan"), QString())
{
    using quillset::makeLabel;
    ClientArea = quillset::setCaptionedFrame(*this, QStringLiteral("Programm wird installiert..."), 384, 157);
    QWidget* client = ClientArea;
    const QFont font = vcl::ClassicFont();
    Label1 = makeLabel(client, QStringLiteral("Das Programm wird kopiert..."), vcl::SerifFont(16, true),
                       QColor(128, 0, 0), 8, 16);
    Label4 = makeLabel(client, QStringLiteral("Dateiname"), font, Qt::black, 8, 64);
    Label2 = makeLabel(client, QStringLiteral("Aktuelle Datei:"), font, Qt::black, 8, 96, 113, 13);
    ProgressBar1 = makeBar(client, 128, 96, 241, 16);
    Label3 = makeLabel(client, QStringLiteral("Insgesamt:"), font, Qt::black, 8, 128, 113, 13);
    ProgressBar2 = makeBar(client, 128, 128, 238, 16);
}

void TStatusForm::showEvent(QShowEvent* event)
{
    quillset::centreOnScreen(*this);
    QWidget::showEvent(event);
}

void TStatusForm::closeEvent(QCloseEvent* event)
{
    // Ignored, so the user cannot end the run midway; GoOnBtnClick hides the window when the run
    // is over.
    event->ignore();
}
