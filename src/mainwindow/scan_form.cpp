/*
 * Runs one scan as a modal dialog on a device that is already open. The constructor fills the mode
 * and resolution boxes from the device's choices. Scan applies the chosen settings, then steps a
 * scanner::ScanRun in a loop while pumping events, and keeps the outcome in picture_ or in
 * failure_. While a run is active, running_ points at it, so Cancel, Escape or closing the window
 * asks the run to stop instead of closing. The dialog holds picture_ until TakePicture hands it
 * out, and the destructor frees whatever is still held.
 */
#include "mainwindow/scan_form.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

#include "platform/scanner/scan_messages.h"
#include "platform/zelbrix/zelbrix.h"

namespace {

QString modeName(scanner::ScanMode mode)
{
    switch (mode) {
    case scanner::ScanMode::Colour: return QStringLiteral("Farbe");
    case scanner::ScanMode::Grey: return QStringLiteral("Graustufen");
    case scanner::ScanMode::Lineart: return QStringLiteral("Schwarzweiß");
    }
    return QString();
}

QLabel* rowLabel(const QString& text, int top, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setGeometry(8, top, 80, 21);
    return label;
}

} // namespace

TScanForm::TScanForm(scanner::ScannerDevice& device, const QString& deviceTitle, QWidget* parent)
    : QDialog(parent), device_(device)
{
    setWindowTitle(QStringLiteral("Scannen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(320, 170);

    rowLabel(QStringLiteral("Gerät:"), 8, this);
    DeviceLabel = new QLabel(deviceTitle, this);
    DeviceLabel->setGeometry(92, 8, 220, 21);

    const scanner::DeviceChoices choices = device_.choices();
    rowLabel(QStringLiteral("Modus:"), 38, this);
    ModeBox = new QComboBox(this);
    ModeBox->setGeometry(92, 38, 220, 23);
    for (scanner::ScanMode mode : choices.modes)
        ModeBox->addItem(modeName(mode), int(mode));
    // Colour is used when the device reports no current mode. findData gives -1 when that mode is
    // not offered, and max turns -1 into the first entry.
    const scanner::ScanMode preferred = choices.mode.value_or(scanner::ScanMode::Colour);
    ModeBox->setCurrentIndex(std::max(0, ModeBox->findData(int(preferred))));
    // A device that offers no modes leaves the box empty and disabled, and Settings then leaves
    // the mode unset.
    ModeBox->setEnabled(ModeBox->count() > 0);

    rowLabel(QStringLiteral("Auflösung:"), 68, this);
    ResolutionBox = new QComboBox(this);
    ResolutionBox->setGeometry(92, 68, 220, 23);
    for (double dpi : choices.resolutions)
        ResolutionBox->addItem(QStringLiteral("%1 dpi").arg(QLocale(QLocale::German).toString(dpi)), dpi);
    // Falls back to the first entry in the same way when the device's current resolution is not
    // among the listed values.
    ResolutionBox->setCurrentIndex(std::max(0, ResolutionBox->findData(choices.resolution)));
    ResolutionBox->setEnabled(ResolutionBox->count() > 0);

    ScanProgress = new QProgressBar(this);
    ScanProgress->setGeometry(8, 102, 304, 16);
    ScanProgress->setRange(0, 100);
    ScanProgress->setValue(0);

    ScanButton = new QPushButton(QStringLiteral("Scannen"), this);
    ScanButton->setGeometry(156, 134, 75, 25);
    ScanButton->setDefault(true);
    connect(ScanButton, &QPushButton::clicked, this, &TScanForm::Scan);
    CancelButton = new QPushButton(QStringLiteral("Abbrechen"), this);
    CancelButton->setGeometry(237, 134, 75, 25);
    connect(CancelButton, &QPushButton::clicked, this, &TScanForm::reject);
}

TScanForm::~TScanForm()
{
    // After TakePicture, picture_ is an empty TDib, so a picture that was handed out is not freed
    // here.
    deldib(picture_);
}

TDib TScanForm::TakePicture()
{
    // Handing out the picture and clearing picture_ passes ownership to the caller; a second call
    // returns an empty TDib.
    const TDib picture = picture_;
    picture_ = TDib{};
    return picture;
}

scanner::ScanSettings TScanForm::Settings() const
{
    scanner::ScanSettings settings;
    if (ModeBox->count() > 0)
        settings.mode = scanner::ScanMode(ModeBox->currentData().toInt());
    if (ResolutionBox->count() > 0)
        settings.resolution = ResolutionBox->currentData().toDouble();
    return settings;
}

void TScanForm::reject()
{
    // During a run, Cancel only asks the run to stop; Scan closes the dialog once its loop ends.
    if (running_)
        running_->cancel();
    else
        QDialog::reject();
}

void TScanForm::Scan()
{
    // Events pumped during a run can re-enter Scan, and this guard keeps a second run from
    // starting on top of the first.
    if (running_)
        return;
    const SANE_Status applied = device_.apply(Settings());
    if (applied != SANE_STATUS_GOOD) {
        // Setting failure_ before closing lets the caller tell a failed apply from a plain cancel,
        // where failure_ stays empty.
        failure_ = QStringLiteral("Die Einstellungen konnten nicht an den Scanner übergeben werden. ") +
                   scanner::statusText(applied);
        QDialog::reject();
        return;
    }
    // The controls are not enabled again, since every path after the run closes the dialog.
    ScanButton->setEnabled(false);
    ModeBox->setEnabled(false);
    ResolutionBox->setEnabled(false);
    scanner::ScanRun run(device_.handle());
    // running_ points at this local run only for the loop. It is cleared right after, so reject
    // goes back to closing the dialog.
    running_ = &run;
    while (run.step() == scanner::ScanState::Running) {
        ScanProgress->setValue(run.percent());
        // Pumping events keeps the progress bar painted and lets the Cancel button reach reject
        // while the run goes on.
        QApplication::processEvents();
    }
    running_ = nullptr;
    // The step that ends the loop is not drawn inside it, so the final percentage is shown here.
    ScanProgress->setValue(run.percent());
    if (run.state() == scanner::ScanState::Done) {
        picture_ = run.takePicture();
        accept();
    } else {
        // Every run that did not end in Done lands here; the message is built from the run's
        // failure and the device status.
        failure_ = scanner::failureText(run.failure(), run.deviceStatus());
        QDialog::reject();
    }
}
