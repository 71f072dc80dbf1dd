#pragma once
// The words for why a file could not be written, a sentence for the line below the message
// that names the file.
#include <QString>

#include "platform/files/write_failure.h"

// Empty for a file that was written.
QString writeFailureText(const files::WriteResult& result);
