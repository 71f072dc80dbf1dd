#pragma once
// A new file under a name nobody else holds, made beside the file it is to replace, so that a
// rename can put it in place in one step.
#include <string>
#include <sys/types.h>

namespace files {

// Creates `prefix` followed by random letters in the folder `folder` (an open folder, or
// AT_FDCWD when the prefix holds the folder's path), never through a symlink; the name made is
// left in `name`. Returns the open descriptor, or -1 with errno set.
int createTemporaryFile(int folder, const std::string& prefix, mode_t mode, std::string& name);

} // namespace files
