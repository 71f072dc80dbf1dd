#pragma once
// The scan dialog of the "Scannen" tab: the chosen device's mode and resolution, a progress bar,
// "Scannen" and "Abbrechen". The scan runs on the user-interface thread in steps, with the event
// loop running between them, so the dialog repaints and its "Abbrechen" stops the device. The
// dialog ends accepted with a picture, or rejected with the reason (none when the user closed it
// before scanning).
#include <QDialog>
#include <QString>

#include "platform/scanner/scan_run.h"
#include "platform/scanner/scanner_device.h"
#include "platform/zelbrix/tdib.h"

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;

class TScanForm : public QDialog {
    Q_OBJECT

public:
    TScanForm(scanner::ScannerDevice& device, const QString& deviceTitle, QWidget* parent = nullptr);
    ~TScanForm() override;

    // The scanned picture, handed over once (null Bits when there is none).
    TDib TakePicture();
    // Why the dialog ended without a picture; empty when nothing went wrong.
    QString FailureText() const { return failure_; }

    // Closing the dialog or pressing Escape while a scan runs stops the scan instead.
    void reject() override;

    QLabel* DeviceLabel{};
    QComboBox* ModeBox{};
    QComboBox* ResolutionBox{};
    QProgressBar* ScanProgress{};
    QPushButton* ScanButton{};
    QPushButton* CancelButton{};

private:
    void Scan();
    scanner::ScanSettings Settings() const;

    scanner::ScannerDevice& device_;
    scanner::ScanRun* running_ = nullptr;
    TDib picture_{};
    QString failure_;
};
