// Folder texts, listed names and the Program Manager commands built from them.
#include "installer/install_paths.h"
#include "installer/progman_commands.h"

#include <gtest/gtest.h>

using namespace quillset;

namespace {

TEST(InstallPaths, OneTrailingSeparatorIsTrimmed)
{
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/ziel/", "/opt/ziel"}, {"/opt/ziel//", "/opt/ziel/"}, {"/opt/ziel", "/opt/ziel"}, {"/", ""}, {"", ""}};
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(TrimTrailingSeparator(text), trimmed) << text;
    // The root, trimmed to nothing, still puts the files into the root.
    EXPECT_EQ(JoinInstallPath(TrimTrailingSeparator("/"), "prog"), "/prog");
}

TEST(InstallPaths, ProgramFolderHasNoTrailingSeparator)
{
    EXPECT_EQ(ProgramFolder("/opt/quillset/Quillset"), "/opt/quillset");
    EXPECT_EQ(ProgramFolder("/Quillset"), "");
    EXPECT_EQ(ProgramFolder("Quillset"), "");
}

TEST(InstallPaths, NamesThatLeaveTheFolderAreUnsafe)
{
    for (const char* safe : {"murvel2", "hilfe/murvel2.hlp", "a..b", "..x/y", "x/...", "./a", "leer zeichen"})
        EXPECT_TRUE(IsSafeEntryFileName(QString::fromUtf8(safe))) << safe;
    for (const char* unsafe : {"", "/etc/passwd", "..", "../x", "a/../../x", "a/..", "a//../b"})
        EXPECT_FALSE(IsSafeEntryFileName(QString::fromUtf8(unsafe))) << unsafe;
    EXPECT_FALSE(IsSafeEntryFileName(QStringLiteral("kurz") + QChar(0) + QStringLiteral("lang")));
}

TEST(ProgManCommands, BuiltFromTheDecodedTexts)
{
    EXPECT_EQ(GroupCommand(QString::fromUtf8("Grüße")), QString::fromUtf8("[CreateGroup(\"Grüße\")]"));
    EXPECT_EQ(ItemCommand("/opt/m", "bin/murvel2", "Murvello 2.1"), "[AddItem(\"/opt/m/bin/murvel2\",Murvello 2.1)]");
    EXPECT_EQ(ItemCommand("/opt/m", "x", ""), "[AddItem(\"/opt/m/x\",)]");
}

TEST(ProgManCommands, FitWithin255Characters)
{
    // A character outside the basic plane is one character, though two units of the text.
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
    const std::pair<QString, bool> cases[] = {
        {"", true},
        {"kurz", true},
        {QString(255, 'a'), true},
        {QString(256, 'a'), false},
        {QString(254, 'a') + clef, true},
        {QString(254, 'a') + clef + clef, false},
    };
    for (const auto& [command, fits] : cases)
        EXPECT_EQ(CommandFits(command), fits) << command.size() << " units";
}

} // namespace
