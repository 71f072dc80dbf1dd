#pragma once
// The name of a write failure, for checks that compare texts a child process handed back.
#include <string>

#include "platform/files/write_failure.h"

namespace testsupport {

inline std::string WriteFailureName(files::WriteFailure failure)
{
    using files::WriteFailure;
    switch (failure) {
    case WriteFailure::None: return "None";
    case WriteFailure::ReadOnly: return "ReadOnly";
    case WriteFailure::NoSpace: return "NoSpace";
    case WriteFailure::NoPermission: return "NoPermission";
    case WriteFailure::FolderInTheWay: return "FolderInTheWay";
    case WriteFailure::NotAFile: return "NotAFile";
    case WriteFailure::NotAFolder: return "NotAFolder";
    case WriteFailure::FolderMissing: return "FolderMissing";
    case WriteFailure::Other: return "Other";
    }
    return "?";
}

} // namespace testsupport
