#include "installer/target_folder.h"

#include <cerrno>
#include <optional>
#include <sys/stat.h>

#include "installer/install_paths.h"

namespace quillset {

namespace {

rtl::Expected<void, int> makeFolder(const QString& folder)
{
    const std::optional<QByteArray> path = nativePath(folder);
    if (!path)
        return rtl::Unexpected(EINVAL);
    // "" is the root.
    if (path->isEmpty() || ::mkdir(path->constData(), 0777) == 0)
        return {};
    const int error = errno;
    struct stat there;
    if (error == EEXIST && ::stat(path->constData(), &there) == 0 && S_ISDIR(there.st_mode))
        return {};
    return rtl::Unexpected(error);
}

} // namespace

rtl::Expected<void, int> createTargetFolder(const QString& folder)
{
    if (makeFolder(folder))
        return {};
    // Every "/" but a leading one closes a parent; the root needs no creating.
    std::optional<int> parentError;
    for (qsizetype i = 1; i < folder.size(); ++i) {
        if (folder[i] == u'/') {
            const rtl::Expected<void, int> parent = makeFolder(folder.left(i));
            if (!parent && !parentError)
                parentError = parent.error();
        }
    }
    const rtl::Expected<void, int> made = makeFolder(folder);
    // A parent missing: why the first of them could not be made says more (a read-only file
    // system, no permission).
    if (!made && made.error() == ENOENT && parentError)
        return rtl::Unexpected(*parentError);
    return made;
}

} // namespace quillset
