#include <QString>

#include <utility>

#include "mainwindow/main_form.h"
#include "mainwindow/scan_choice.h"
#include "mainwindow/scan_device_form.h"
#include "mainwindow/scan_form.h"
#include "platform/scanner/program_session.h"
#include "platform/scanner/scan_messages.h"
#include "platform/scanner/scanner_device.h"
#include "platform/vcl/busy_cursor.h"
#include "platform/vcl/message_box.h"
#include "platform/vcl/modal.h"

std::string& ChosenScanner()
{
    static std::string name;
    return name;
}

namespace {

const QString kChooserCaption = QStringLiteral("Scanner auswählen");

void showProblem(QWidget* owner, const QString& text, const QString& caption, vcl::MsgIcon icon)
{
    vcl::MessageBox(owner, text, caption, vcl::MsgButtons::Ok, icon);
}

// Starting the interface loads its backends, and a search asks each of them, network scanners
// too: either may take seconds, with no window of its own to show it.
const scanner::SaneSession& startedSession()
{
    const vcl::BusyCursor busy;
    return scanner::programSession();
}

std::vector<scanner::DeviceInfo> foundScanners(const scanner::SaneSession& session)
{
    const vcl::BusyCursor busy;
    return session.devices();
}

// Lets the user choose among the scanners found now and keeps the choice; a lone scanner is taken
// without asking when `takeSoleScanner` is set. False when there is none or the user cancels.
bool ChooseScanner(QWidget* owner, const scanner::SaneSession& session, bool takeSoleScanner)
{
    const std::vector<scanner::DeviceInfo> devices = foundScanners(session);
    if (devices.empty()) {
        showProblem(owner,
                    QStringLiteral("Es wurden keine Scanner gefunden. Bitte prüfen Sie, ob der Scanner "
                                   "angeschlossen und eingeschaltet ist."),
                    kChooserCaption, vcl::MsgIcon::Information);
        return false;
    }
    if (takeSoleScanner && devices.size() == 1) {
        ChosenScanner() = devices.front().name;
        return true;
    }
    TScanDeviceForm form(owner);
    form.SetDevices(devices, ChosenScanner());
    if (!vcl::ShowModal(form) || form.SelectedName().empty())
        return false;
    ChosenScanner() = form.SelectedName();
    return true;
}

// The chosen scanner's entry for the dialog's title line.
QString chosenTitle(const scanner::SaneSession& session)
{
    for (const scanner::DeviceInfo& device : foundScanners(session))
        if (device.name == ChosenScanner())
            return ScanDeviceTitle(device);
    return QString::fromStdString(ChosenScanner());
}

bool sessionReady(QWidget* owner, const scanner::SaneSession& session)
{
    if (!session.ready())
        showProblem(owner, QStringLiteral("Die Scanner-Schnittstelle (SANE) konnte nicht gestartet werden."),
                    QStringLiteral("Fehler"), vcl::MsgIcon::Error);
    return session.ready();
}

} // namespace

// "Twain Quelle Auswahl": choose the scanner the pictures come from.
void TMainForm::TSetupBtnClick(QObject*)
{
    ResetPictureButton(TSetupBtn, TsetupBtnDown, TSetupBtnPressed);
    const scanner::SaneSession& session = startedSession();
    if (sessionReady(this, session))
        ChooseScanner(this, session, false);
}

// "Go scan!": scan with the chosen scanner (choosing one first when none is) and take the
// picture in as a loaded file is taken in.
void TMainForm::ScanBtnClick(QObject*)
{
    ResetPictureButton(ScanBtn, ScanBtnDown, ScanBtnPressed);
    const scanner::SaneSession& session = startedSession();
    if (!sessionReady(this, session))
        return;
    if (ChosenScanner().empty() && !ChooseScanner(this, session, true))
        return;
    scanner::ScannerDevice device(session, ChosenScanner());
    if (!device.isOpen()) {
        // Chosen again at the next scan: the device may be gone for good.
        const std::string name = std::exchange(ChosenScanner(), std::string());
        showProblem(this, scanner::openFailureText(QString::fromStdString(name), device.openStatus()),
                    QStringLiteral("Fehler"), vcl::MsgIcon::Error);
        return;
    }
    TScanForm form(device, chosenTitle(session), this);
    vcl::ShowModal(form);
    const TDib picture = form.TakePicture();
    if (picture.Bits) {
        TakeInPicture(picture);
        return;
    }
    if (!form.FailureText().isEmpty())
        showProblem(this, form.FailureText(), QStringLiteral("Scannen"), vcl::MsgIcon::Warning);
}
