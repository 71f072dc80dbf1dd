// The folder scripts/run.sh starts the poster printer in, so that its file list shows the user's
// pictures: the XDG pictures folder when it is there, else the home folder; with or without
// xdg-user-dir.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/qstring_print.h"

namespace {

struct StartCase {
    const char* name;
    bool tool;          // xdg-user-dir on the PATH
    const char* dirs;   // user-dirs.dirs, or null for none; %1 the home folder
    const char* folder; // made beneath the home folder, or null
    const char* start;  // beneath the home folder ("" for the home folder itself)
};

void PrintTo(const StartCase& c, std::ostream* os)
{
    *os << c.name;
}

class StartFolder : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartFolder, IsThePicturesFolderWhenItIsThereElseHome)
{
    const StartCase& c = GetParam();
    const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xdg-user-dir"));
    if (c.tool && tool.isEmpty())
        GTEST_SKIP() << "no xdg-user-dir";
    QTemporaryDir home;
    QTemporaryDir bin; // the PATH: xdg-user-dir or nothing at all
    ASSERT_TRUE(home.isValid() && bin.isValid());
    if (c.tool) {
        ASSERT_TRUE(QFile::link(tool, bin.filePath(QStringLiteral("xdg-user-dir"))));
    }
    const QString config = home.filePath(QStringLiteral("einstellungen"));
    ASSERT_TRUE(QDir().mkpath(config));
    if (c.dirs) {
        QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
        ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
        dirs.write(QString::fromUtf8(c.dirs).arg(home.path()).toUtf8());
    }
    if (c.folder) {
        ASSERT_TRUE(QDir(home.path()).mkpath(QString::fromUtf8(c.folder)));
    }

    QProcessEnvironment env;
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    env.insert(QStringLiteral("PATH"), bin.path() + (c.tool ? QStringLiteral(":/usr/bin:/bin") : QString()));
    QProcess script;
    script.setProcessEnvironment(env);
    script.start(bash, {QStringLiteral(MV_SOURCE_DIR "/scripts/pictures-folder.sh")});
    ASSERT_TRUE(script.waitForFinished(60000));
    EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    const QString start = QString::fromUtf8(c.start);
    EXPECT_EQ(QString::fromUtf8(script.readAllStandardOutput()),
              (start.isEmpty() ? home.path() : home.filePath(start)) + u'\n');
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StartFolder,
    ::testing::Values(
        StartCase{"ToolNamesThePicturesFolder", true, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "Bilder", "Bilder"},
        StartCase{"ToolNamesAMissingFolder", true, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr, ""},
        StartCase{"ToolWithoutSettings", true, nullptr, nullptr, ""},
        StartCase{"SettingsReadWithoutTheTool", false,
                  "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                  "XDG_PICTURES_DIR=\"$HOME/Meine Bilder\"\n",
                  "Meine Bilder", "Meine Bilder"},
        StartCase{"AbsoluteFolderWithoutTheTool", false, "XDG_PICTURES_DIR=\"%1/anderswo/Fotos\"", "anderswo/Fotos",
                  "anderswo/Fotos"},
        StartCase{"MissingFolderWithoutTheTool", false, "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", nullptr, ""},
        StartCase{"NeitherToolNorSettings", false, nullptr, nullptr, ""}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
