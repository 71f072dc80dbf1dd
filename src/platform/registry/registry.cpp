#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <chrono>
#include <optional>
#include <utility>

#include "platform/files/lock_file.h"
#include "platform/files/replace_file.h"
#include "platform/files/whole_file.h"
#include "platform/registry/ini_update.h"

namespace registry {

namespace {

// A store larger than this is no store of ours: it is taken as damaged and not read.
constexpr qint64 kMaxStoreBytes = qint64(1) << 20;

// A write waits this long for another program's write of the store to end, then gives up.
constexpr std::chrono::milliseconds kLockWait(2000);

QString configFolder()
{
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

// The store's bytes; nothing when it is there but could not be read (too large, no regular file,
// no access), so that a write does not replace keys it never saw.
std::optional<files::FileBytes> readStore(const QString& path)
{
    files::ReadResult store = files::readWholeFile(QFile::encodeName(path).constData(), kMaxStoreBytes);
    if (store.status == files::ReadStatus::Missing)
        return files::FileBytes{};
    if (store.status != files::ReadStatus::Read)
        return std::nullopt;
    return std::move(store.file);
}

} // namespace

QString StoreFile()
{
    return configFolder() + QStringLiteral("/murvello/registry.ini");
}

QString ProgramKey()
{
    return QStringLiteral("Software\\") + QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

Values ReadKey(const QString& key)
{
    const std::optional<files::FileBytes> store = readStore(StoreFile());
    Sections sections = store ? ParseIni(store->text()) : Sections{};
    const Section* section = FindSection(sections, key);
    return section ? section->values : Values{};
}

bool WriteKey(const QString& key, const Values& values)
{
    if (!IsStorableKey(key))
        return false;
    for (const Value& v : values)
        if (!IsStorableName(v.name))
            return false;

    const QString path = StoreFile();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // Another program's write between this one's read and its replacing of the store would be
    // lost: every writer reads, changes and replaces the store under one lock.
    const files::FileLock lock = files::lockFile(QFile::encodeName(path + QStringLiteral(".lock")).constData(), kLockWait);
    if (lock.status != files::LockStatus::Locked)
        return false;
    const std::optional<files::FileBytes> store = readStore(path);
    if (!store)
        return false;
    return files::writeFileReplacing(QFile::encodeName(path).constData(), SetIniValues(store->text(), key, values),
                                     files::Durability::Synced)
        .written();
}

} // namespace registry
