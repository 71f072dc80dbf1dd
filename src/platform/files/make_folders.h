#pragma once
// Making a folder together with the folders above it that are missing.
#include "platform/files/write_failure.h"

namespace files {

// Makes `path` and every missing folder on the way to it, each with the permissions the umask
// leaves. Written when the folder is there at the end; else why not (a file in the way of a
// folder is NotAFolder).
WriteResult makeFolders(const char* path);

} // namespace files
