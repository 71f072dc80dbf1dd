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
#include "platform/registry/store_text.h"

namespace registry {

namespace {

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

// The store's bytes as far as reading takes them; nothing when it is there but could not be read
// (no regular file, no access), so that a write does not replace keys it never saw.
std::optional<files::FileBytes> readStore(const QString& path)
{
    files::ReadResult store = files::readFileStart(QFile::encodeName(path).constData(), kStoreReadBytes);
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
    StoreText text = store ? ReadStoreText(store->text()) : StoreText{};
    const Section* section = FindSection(text.sections, key);
    return section ? section->values : Values{};
}

WriteResult WriteKey(const QString& key, const Values& values)
{
    if (!IsStorableKey(key))
        return {WriteStatus::Unstorable};
    for (const Value& v : values)
        if (!IsStorableName(v.name))
            return {WriteStatus::Unstorable};

    const QString path = StoreFile();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return {WriteStatus::NotWritten};
    // Another program's write between this one's read and its replacing of the store would be
    // lost: every writer reads, changes and replaces the store under one lock.
    const files::FileLock lock = files::lockFile(QFile::encodeName(path + QStringLiteral(".lock")).constData(), kLockWait);
    if (lock.status == files::LockStatus::Busy)
        return {WriteStatus::Busy};
    if (lock.status != files::LockStatus::Locked)
        return {WriteStatus::NotWritten};
    const std::optional<files::FileBytes> store = readStore(path);
    if (!store)
        return {WriteStatus::StoreUnreadable};
    StoreText expected = ReadStoreText(store->text());
    if (!expected.whole)
        return {WriteStatus::TooLarge};
    const std::string text = SetIniValues(store->text(), key, values);
    // The result is checked as reading will take it: a store too large to be read whole would
    // hide keys and refuse every later write, and a value read back otherwise would be wrong.
    const StoreText written = ReadStoreText(text);
    if (!written.whole)
        return {WriteStatus::TooLarge};
    SetValues(expected.sections, key, values);
    if (written.sections != expected.sections)
        return {WriteStatus::Unstorable};
    if (!files::writeFileReplacing(QFile::encodeName(path).constData(), text, files::Durability::Synced).written())
        return {WriteStatus::NotWritten};
    return {WriteStatus::Written};
}

} // namespace registry
