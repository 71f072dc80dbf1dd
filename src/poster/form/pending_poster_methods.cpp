#include "mainwindow/main_form.h"
#include "platform/vcl/picture_button.h"

// Least bodies of the poster methods not written yet, so that the program links and starts.
// Each goes from this file when its real definition lands.
void TMainForm::UpdateOptions(QObject*) {}
void TMainForm::RxLabel25Click(QObject*) {}
void TMainForm::RadioButton4Click(QObject*) {}
void TMainForm::UpdatePaperFormat() {}
void TMainForm::BitBtn3Click(QObject*) { ResetPictureButton(SetupBtn, SetupBtnDown, SetupBtnPressed); }
void TMainForm::KrandxlEdChange(QObject*) {}
void TMainForm::BreitEdChange(QObject*) {}
void TMainForm::HochEdChange(QObject*) {}
void TMainForm::by_anpassen() {}
void TMainForm::IncEdChange(QObject*) {}
void TMainForm::PrintPage(gdi::HDC, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                          std::int32_t, bool, bool)
{
}
void TMainForm::SpezialPrintPage(gdi::HDC, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                                 std::int32_t, std::int32_t, bool, bool)
{
}
void TMainForm::VorschauBoxPaint(QObject*) {}
void TMainForm::XitOut(std::int32_t, std::int32_t, std::int32_t, std::int32_t) {}
void TMainForm::VorschauBoxMouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, int, int) {}
void TMainForm::klickpage(std::int32_t, std::int32_t) {}
void TMainForm::ZoomEdChange(QObject*) {}
void TMainForm::PrintBtnClick(QObject*) { ResetPictureButton(GoBtn1, GoBtn1Down, GoBtn1Pressed); }
