#pragma once
// A view that records what the run shows, for tests of the copy and the run.
#include <QStringList>
#include <cstring>
#include <functional>
#include <ostream>
#include <vector>

#include "installer/install_view.h"

struct RecordingView : quillset::InstallView {
    QStringList names;
    std::vector<int> fileProgress;  // every value set, in order
    std::vector<int> totalProgress; // every value set, in order
    int pending = 0;
    int failures = 0;
    QStringList failedNames;                    // the names the failures were reported with
    std::vector<quillset::CopyFailure> reasons; // and the reasons
    std::function<void()> onFileProgress; // runs after a value is recorded, as the copy goes on

    void showFileName(const QString& name) override { names << name; }
    void setFileProgress(int percent) override
    {
        fileProgress.push_back(percent);
        if (onFileProgress)
            onFileProgress();
    }
    void setTotalProgress(int percent) override { totalProgress.push_back(percent); }
    void handlePendingMessages() override { ++pending; }
    void reportCopyFailure(const QString& entryFileName, const quillset::CopyFailure& failure) override
    {
        ++failures;
        failedNames << entryFileName;
        reasons.push_back(failure);
    }
    // The tests of copies give the run no menu service; the menu's messages, and the note of a
    // target folder not made, are tested on the windows.
    void reportTargetFolderFailure(const QString&, int) override {}
    void reportGroupFailure(const QString&) override {}
    void reportItemFailure(const QString&) override {}
};

namespace quillset {

inline void PrintTo(const CopyFailure& failure, std::ostream* os)
{
    *os << copyStepName(failure.step) << ": " << std::strerror(failure.error);
}

} // namespace quillset
