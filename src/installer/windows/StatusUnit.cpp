#include "installer/windows/StatusUnit.h"

#include "installer/windows/window_frame.h"
#include "platform/vcl/application.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>

TStatusForm* StatusForm = nullptr;

namespace {

QProgressBar* MakeBar(QWidget* parent, int left, int top, int width, int height)
{
    auto* bar = new QProgressBar(parent);
    bar->setGeometry(left, top, width, height);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

} // namespace

TStatusForm::TStatusForm(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      DDEClient(QStringLiteral("ProgMan"), QString())
{
    using quillset::MakeLabel;
    quillset::SetDialogFrame(*this, QStringLiteral("Programm wird installiert..."), 384, 157);
    const QFont font = vcl::ClassicFont();
    Label1 = MakeLabel(this, QStringLiteral("Das Programm wird kopiert..."), vcl::SerifFont(16, true), QColor(128, 0, 0),
                       8, 16);
    Label4 = MakeLabel(this, QStringLiteral("Dateiname"), font, Qt::black, 8, 64);
    Label2 = MakeLabel(this, QStringLiteral("Aktuelle Datei:"), font, Qt::black, 8, 96, 113, 13);
    ProgressBar1 = MakeBar(this, 128, 96, 241, 16);
    Label3 = MakeLabel(this, QStringLiteral("Insgesamt:"), font, Qt::black, 8, 128, 113, 13);
    ProgressBar2 = MakeBar(this, 128, 128, 238, 16);
}

void TStatusForm::showEvent(QShowEvent* event)
{
    quillset::CentreOnScreen(*this);
    QWidget::showEvent(event);
}

void TStatusForm::closeEvent(QCloseEvent* event)
{
    event->ignore();
}
