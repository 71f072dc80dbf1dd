#pragma once
// The run's own files in a temporary folder: a picture to work on, one of a single pixel (too
// small for a poster of several sheets), a file that only pretends to be one, a PDF of the
// user's that printing to "Mein Plakat.pdf" must not write over, a scanner configuration of
// SANE's `test` backend, so that no real scanner of the machine is touched, and a configuration
// folder, so that the windows start from their defaults and the user's settings store stays as
// it is.
#include <QString>
#include <QTemporaryDir>

class ScratchFolder {
public:
    // Points SANE and the settings at the folder: make it before the application, since SANE
    // reads the folder's name only once.
    ScratchFolder();

    QString Path() const { return folder_.path(); }

    // SANE's test backend with two devices, or no backend, so that no scanner is found. Either
    // ends the program's scanner session, so that the next scanner command reads it.
    void UseTestScanners() const;
    void RemoveScanners() const;

private:
    QTemporaryDir folder_;
};
