#pragma once
// German texts for what can go wrong between the program and a scanner.
#include <sane/sane.h>

#include <QString>

#include "platform/scanner/scan_run.h"

namespace scanner {

// What a device's answer means for the user, in a sentence.
QString statusText(SANE_Status status);
// Why the named device could not be opened.
QString openFailureText(const QString& device, SANE_Status status);
// Why a scan ended without a picture.
QString failureText(ScanFailure failure, SANE_Status deviceStatus);

} // namespace scanner
