#pragma once
// The scanner chooser of the "Scannen" tab: lists the scanners that were found, by maker and
// model, and names the one chosen.
#include <QDialog>

#include <string>
#include <vector>

#include "platform/scanner/sane_session.h"

class QLabel;
class QListWidget;
class QPushButton;

class TScanDeviceForm : public QDialog {
    Q_OBJECT

public:
    explicit TScanDeviceForm(QWidget* parent = nullptr);

    // Lists `devices` and selects `current` among them (the first when it is not there).
    void SetDevices(const std::vector<scanner::DeviceInfo>& devices, const std::string& current);
    // The selected device's name; empty when none is selected.
    std::string SelectedName() const;

    QLabel* PromptLabel{};
    QListWidget* DeviceList{};
    QPushButton* OKButton{};
    QPushButton* CancelButton{};

private:
    std::vector<scanner::DeviceInfo> devices_;
};

// "Maker Model (name)", the way the dialogs name a device.
QString ScanDeviceTitle(const scanner::DeviceInfo& device);
