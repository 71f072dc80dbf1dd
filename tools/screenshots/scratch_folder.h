#pragma once
// The run's own files in a temporary folder: a picture to work on, a file that only pretends to
// be one, and a scanner configuration of SANE's `test` backend, so that no real scanner of the
// machine is touched.
#include <QString>
#include <QTemporaryDir>

class ScratchFolder {
public:
    // Points SANE at the folder's configuration: call it before the program's first scanner
    // session, since SANE reads the folder's name only once.
    ScratchFolder();

    QString Path() const { return folder_.path(); }

    // SANE's test backend with two devices, or no backend, so that no scanner is found.
    void UseTestScanners() const;
    void RemoveScanners() const;

private:
    QTemporaryDir folder_;
};
