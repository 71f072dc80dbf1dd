/*
 * Maps an errno to the WriteFailure a user can act on and keeps the errno beside it. For example,
 * EDQUOT becomes NoSpace, and an unlisted code such as EIO becomes Other.
 */
#include "platform/files/write_failure.h"

#include <cerrno>

namespace files {

WriteResult writeFailureOf(int error)
{
    switch (error) {
    case EROFS: return {WriteFailure::ReadOnly, error};
    case ENOSPC:
    case EDQUOT: return {WriteFailure::NoSpace, error};
    case EACCES:
    case EPERM: return {WriteFailure::NoPermission, error};
    case EISDIR: return {WriteFailure::FolderInTheWay, error};
    case ENOTDIR: return {WriteFailure::NotAFolder, error};
    case ENOENT: return {WriteFailure::FolderMissing, error};
    default: return {WriteFailure::Other, error};
    }
}

} // namespace files
