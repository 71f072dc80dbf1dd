#pragma once
// A new file under a name nobody else holds, made beside the file it is to replace, so that a
// rename can put it in place in one step.
#include <string>
#include <sys/types.h>

#include "platform/files/file_descriptor.h"

namespace files {

// Creates `prefix` followed by random letters in the open folder `folder`, never through a
// symlink; the name made is left in `name`. Returns the open file; not open, with errno set, when none could be made.
FileDescriptor createTemporaryFile(int folder, const std::string& prefix, mode_t mode, std::string& name);

} // namespace files
