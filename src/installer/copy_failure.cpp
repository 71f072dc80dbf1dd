/*
 * Turns a copy failure into text: a fixed English word for the step that failed, joined with the
 * system's description of the errno.
 */
#include "installer/copy_failure.h"

#include <cstring>

namespace quillset {

const char* copyStepName(CopyStep step)
{
    switch (step) {
    case CopyStep::NameCheck: return "name check";
    case CopyStep::SourceOpen: return "source open";
    case CopyStep::FolderOpen: return "folder open";
    case CopyStep::ReplaceCheck: return "replace check";
    case CopyStep::TemporaryFile: return "temporary file";
    case CopyStep::ReadWrite: return "read/write";
    case CopyStep::Close: return "close";
    case CopyStep::Rename: return "rename";
    }
    // Reached only by a value outside the listed enumerators, such as one cast from an integer.
    return "copy";
}

QString describeCopyFailure(const CopyFailure& failure)
{
    return QStringLiteral("copy failed at %1: %2")
        .arg(QLatin1String(copyStepName(failure.step)), QString::fromLocal8Bit(std::strerror(failure.error)));
}

} // namespace quillset
