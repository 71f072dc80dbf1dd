#include "installer/target_folder.h"

#include <sys/stat.h>

#include "installer/install_paths.h"

namespace quillset {

namespace {

bool makeFolder(const QString& folder)
{
    const std::optional<QByteArray> path = nativePath(folder);
    return path && !path->isEmpty() && ::mkdir(path->constData(), 0777) == 0;
}

} // namespace

void createTargetFolder(const QString& folder)
{
    if (makeFolder(folder))
        return;
    // Every "/" but a leading one closes a parent; the root needs no creating.
    for (qsizetype i = 1; i < folder.size(); ++i) {
        if (folder[i] == u'/')
            makeFolder(folder.left(i));
    }
    makeFolder(folder);
}

} // namespace quillset
