#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <optional>

#include "platform/files/replace_file.h"
#include "platform/files/whole_file.h"

namespace registry {

namespace {

// A store larger than this is no store of ours: it is taken as damaged and not read.
constexpr qint64 kMaxStoreBytes = qint64(1) << 20;

QString configFolder()
{
    // A relative XDG_CONFIG_HOME is invalid and ignored.
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return xdg;
    return QDir::homePath() + QStringLiteral("/.config");
}

// The keys in the store; nothing when it is there but could not be read (too large, no regular
// file, no access), so that a write does not replace keys it never saw.
std::optional<Sections> readStore()
{
    const files::ReadResult store = files::readWholeFile(QFile::encodeName(StoreFile()).constData(), kMaxStoreBytes);
    if (store.status == files::ReadStatus::Missing)
        return Sections{};
    if (store.status != files::ReadStatus::Read)
        return std::nullopt;
    const std::string_view text = store.file.text();
    return ParseIni(QString::fromUtf8(text.data(), qsizetype(text.size())));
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
    std::optional<Sections> sections = readStore();
    const Section* section = sections ? FindSection(*sections, key) : nullptr;
    return section ? section->values : Values{};
}

bool WriteKey(const QString& key, const Values& values)
{
    if (!IsStorableKey(key))
        return false;
    for (const Value& v : values)
        if (!IsStorableName(v.name))
            return false;

    std::optional<Sections> stored = readStore();
    if (!stored)
        return false;
    Sections& sections = *stored;
    Section* section = FindSection(sections, key);
    if (!section) {
        sections.push_back({key, {}});
        section = &sections.back();
    }
    for (const Value& v : values) {
        if (Value* stored = FindValue(section->values, v.name))
            stored->data = v.data;
        else
            section->values.push_back(v);
    }

    const QString path = StoreFile();
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QByteArray text = FormatIni(sections).toUtf8();
    return files::writeFileReplacing(QFile::encodeName(path).constData(),
                                     std::string_view(text.constData(), std::size_t(text.size())));
}

} // namespace registry
