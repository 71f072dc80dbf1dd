#pragma once
// The run's view on the status window: file name, both bars, the failure message.
#include "installer/install_view.h"

class TStatusForm;

namespace quillset {

class StatusFormView : public InstallView {
public:
    explicit StatusFormView(TStatusForm& form) : form_(form) {}

    void ShowFileName(const QString& name) override;
    void SetFileProgress(int percent) override;
    void SetTotalProgress(int percent) override;
    void HandlePendingMessages() override;
    void ReportCopyFailure() override;

private:
    TStatusForm& form_;
};

} // namespace quillset
