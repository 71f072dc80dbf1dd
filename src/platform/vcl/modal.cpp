#include "platform/vcl/modal.h"

#include <QDialog>

namespace vcl {

namespace {

ModalResponder& responder()
{
    static ModalResponder r;
    return r;
}

} // namespace

void SetModalResponder(ModalResponder r)
{
    responder() = std::move(r);
}

bool ShowModal(QDialog& dialog)
{
    if (!responder())
        return dialog.exec() == QDialog::Accepted;
    // Shown, so that its show-time handlers run; closed as a modal run would close it.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    const bool ok = responder()(dialog);
    if (dialog.isVisible()) {
        dialog.done(ok ? QDialog::Accepted : QDialog::Rejected);
        return ok;
    }
    return dialog.result() == QDialog::Accepted;
}

} // namespace vcl
