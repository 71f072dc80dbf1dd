#pragma once
// Modal dialogs run through ShowModal, so tests can drive them: a responder set for the test gets
// the dialog instead of the event loop, shown but not modal, may change its controls, and returns
// whether it ends with OK.
#include <functional>

#include "platform/rtl/scoped_setting.h"

class QDialog;

namespace vcl {

// True when the dialog ended with OK (accepted).
bool ShowModal(QDialog& dialog);

// While set, ShowModal shows the dialog, calls the responder and closes the dialog with the
// result it returns; a responder may instead close the dialog itself (accept, reject), and then
// that result counts. nullptr removes it.
using ModalResponder = std::function<bool(QDialog&)>;
void SetModalResponder(ModalResponder responder);
using ModalResponderScope = rtl::ScopedSetting<SetModalResponder>;

} // namespace vcl
