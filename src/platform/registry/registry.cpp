#include "platform/registry/registry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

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

Sections readStore()
{
    QFile file(StoreFile());
    if (file.size() > kMaxStoreBytes || !file.open(QIODevice::ReadOnly))
        return {};
    return ParseIni(QString::fromUtf8(file.read(kMaxStoreBytes)));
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
    Sections sections = readStore();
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

    Sections sections = readStore();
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = FormatIni(sections).toUtf8();
    if (file.write(text) != text.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace registry
