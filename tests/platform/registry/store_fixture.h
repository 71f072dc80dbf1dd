#pragma once
// The settings store's tests work in a configuration folder of their own, each, and look at the
// store's file byte for byte.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/registry/ini_text.h"
#include "support/scoped_environment.h"

inline const QString kKey = QStringLiteral("Software\\murvel2\\TResizeForm");

namespace registry {
inline void PrintTo(const Value& v, std::ostream* os)
{
    *os << v.name.toStdString() << '=' << v.data.left(40).toStdString();
}
} // namespace registry

inline QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

inline QString dataOf(const registry::Values& values, const QString& name)
{
    const registry::Value* v = registry::FindValue(values, name);
    return v ? v->data : QStringLiteral("<missing>");
}

// Everything in the store's folder, so that a temporary file left behind shows.
inline QStringList folderEntries(const QString& storeFile)
{
    return QDir(QFileInfo(storeFile).absolutePath())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

class RegistryStore : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(config.isValid()); }

    QTemporaryDir config;
    testsupport::ScopedEnvironment configHome{"XDG_CONFIG_HOME", config.path().toUtf8()};
};
