#pragma once
// The run's view on the status window: file name, both bars, the failure messages. The file's
// bar takes its latest value at each pass through the event loop and before the overall bar or
// a message: a progress bar repaints at once whenever its value changes, and values that
// follow each other within a pass would never be seen.
#include "installer/install_view.h"

class TStatusForm;

namespace quillset {

class StatusFormView : public InstallView {
public:
    explicit StatusFormView(TStatusForm& form) : form_(form) {}

    void showFileName(const QString& name) override;
    void setFileProgress(int percent) override;
    void setTotalProgress(int percent) override;
    void handlePendingMessages() override;
    void reportCopyFailure(const QString& entryFileName, const CopyFailure& failure) override;
    void reportTargetFolderFailure(const QString& folder, int error) override;
    void reportGroupFailure(const QString& groupName) override;
    void reportItemFailure(const QString& entryFileName) override;

private:
    void showFileProgress();
    void reportFailure(const QString& text);

    TStatusForm& form_;
    int filePercent_ = 0;
};

} // namespace quillset
