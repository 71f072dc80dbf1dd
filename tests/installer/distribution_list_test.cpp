// The list that scripts/install-log.sh writes for the distribution folder reads as a sound list
// and names the files that scripts/make-dist.sh puts beside it.
#include "installer/install_log.h"

#include <QProcess>
#include <QFile>
#include <gtest/gtest.h>

#include <string>

namespace {

struct ScriptResult {
    int exitCode = -1;
    QByteArray output;
};

ScriptResult InstallLogScript(const QString& targetFolder)
{
    QProcess script;
    script.start(QStringLiteral("bash"), {QStringLiteral(MV_SOURCE_DIR "/scripts/install-log.sh"), targetFolder});
    if (!script.waitForFinished(60000) || script.exitStatus() != QProcess::NormalExit)
        return {};
    return {script.exitCode(), script.readAllStandardOutput()};
}

TEST(DistributionList, ReadsAsASoundListOfTheProgramAndItsHelp)
{
    const ScriptResult list = InstallLogScript(QString::fromUtf8("/home/jürgen/Murvello"));
    ASSERT_EQ(list.exitCode, 0);
    const QByteArray& bytes = list.output;
    quillset::InstallLogState state;
    ASSERT_TRUE(quillset::parseInstallLog(std::string_view(bytes.constData(), std::size_t(bytes.size())), state));
    EXPECT_EQ(state.ProgramName, "Murvello 2.1");
    EXPECT_EQ(state.DefaultTargetDir, QString::fromUtf8("/home/jürgen/Murvello"));
    EXPECT_EQ(state.GroupName, "Murvello");
    EXPECT_FALSE(state.NoticeText.isEmpty());
    EXPECT_FALSE(state.NoticeText.contains(u'\r'));
    EXPECT_FALSE(state.NoticeText.contains(u'\n'));
    ASSERT_EQ(state.EntryCount, 2);
    EXPECT_EQ(state.Entries[0].EntryFileName, "murvel2");
    EXPECT_EQ(state.Entries[0].ItemTitle, "Murvello 2.1");
    EXPECT_EQ(state.Entries[1].EntryFileName, "murvel2.hlp");
    EXPECT_EQ(state.Entries[1].ItemTitle, quillset::kNoItemTitle);
    // Every listed file is one that the distribution script copies beside the list.
    QFile makeDist(QStringLiteral(MV_SOURCE_DIR "/scripts/make-dist.sh"));
    ASSERT_TRUE(makeDist.open(QIODevice::ReadOnly));
    const QString script = QString::fromUtf8(makeDist.readAll());
    for (int i = 0; i < state.EntryCount; ++i) {
        const QString copied = QStringLiteral("\"$build/") + state.Entries[std::size_t(i)].EntryFileName + u'"';
        EXPECT_TRUE(script.contains(copied)) << copied.toStdString();
    }
}

// A line break in the folder would add lines of its own to the list.
TEST(DistributionList, RefusesATargetFolderOfMoreThanOneLine)
{
    for (const char* folder : {"/tmp/a\r\nNEIN!", "/tmp/a\nb"}) {
        const ScriptResult list = InstallLogScript(QString::fromLatin1(folder));
        EXPECT_GT(list.exitCode, 0) << folder;
        EXPECT_TRUE(list.output.isEmpty()) << folder;
    }
}

} // namespace
