/*
 * Builds the scanner chooser and maps between its list rows and the devices it is given.
 * SetDevices copies the devices into devices_ and adds one row per device in the same order, so a
 * row index is also an index into devices_. SelectedName maps the current row back to a device
 * name. Double-click or OK accepts, and Cancel rejects.
 */
#include "mainwindow/scan_device_form.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

TScanDeviceForm::TScanDeviceForm(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Scanner auswählen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(360, 230);

    PromptLabel = new QLabel(QStringLiteral("Wählen Sie das Gerät, von dem das Bild geholt werden soll:"), this);
    PromptLabel->setGeometry(8, 8, 344, 34);
    PromptLabel->setWordWrap(true);

    DeviceList = new QListWidget(this);
    DeviceList->setGeometry(8, 46, 344, 137);
    connect(DeviceList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    OKButton = new QPushButton(QStringLiteral("Auswählen"), this);
    OKButton->setGeometry(196, 195, 75, 25);
    OKButton->setDefault(true);
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    CancelButton = new QPushButton(QStringLiteral("Abbrechen"), this);
    CancelButton->setGeometry(277, 195, 75, 25);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

QString ScanDeviceTitle(const scanner::DeviceInfo& device)
{
    // Vendor and model are joined with a space and trimmed. Vendor "V", model "M" and name "n"
    // give "V M (n)". If vendor and model are both empty, only "n" is shown.
    const QString maker = QString::fromStdString(device.vendor + " " + device.model).trimmed();
    const QString name = QString::fromStdString(device.name);
    return maker.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(maker, name);
}

void TScanDeviceForm::SetDevices(const std::vector<scanner::DeviceInfo>& devices, const std::string& current)
{
    devices_ = devices;
    DeviceList->clear();
    // The loop keeps overwriting this, so when several devices share the name `current`, the last
    // of them is selected.
    int selected = 0;
    for (std::size_t i = 0; i < devices_.size(); ++i) {
        DeviceList->addItem(ScanDeviceTitle(devices_[i]));
        if (devices_[i].name == current)
            selected = int(i);
    }
    // An empty list gets no current row, so SelectedName then returns an empty name.
    if (!devices_.empty())
        DeviceList->setCurrentRow(selected);
}

std::string TScanDeviceForm::SelectedName() const
{
    const int row = DeviceList->currentRow();
    // The bounds check covers -1, which QListWidget reports when no row is current.
    return row >= 0 && row < int(devices_.size()) ? devices_[std::size_t(row)].name : std::string();
}
