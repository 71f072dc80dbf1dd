#include "mainwindow/main_form.h"

// The passport sheet's print comes with its tab's work; until then the click only puts the
// print picture back to rest.
void TMainForm::PassDruckClick(QObject*)
{
    ResetPictureButton(GoBtn2, GoBtn2Down, GoBtn2Pressed);
}
