// Folder texts, listed names and the Program Manager commands built from them.
#include "installer/install_paths.h"
#include "installer/progman_commands.h"

#include <gtest/gtest.h>

using namespace quillset;

namespace {

TEST(InstallPaths, OneTrailingSeparatorIsTrimmed)
{
    // Exactly one separator is removed, so a doubled one leaves one behind and "/" becomes the
    // empty string.
    const std::pair<const char*, const char*> cases[] = {
        {"/opt/ziel/", "/opt/ziel"}, {"/opt/ziel//", "/opt/ziel/"}, {"/opt/ziel", "/opt/ziel"}, {"/", ""}, {"", ""}};
    for (const auto& [text, trimmed] : cases)
        EXPECT_EQ(trimTrailingSeparator(text), trimmed) << text;
    // The root, trimmed to nothing, still puts the files into the root.
    EXPECT_EQ(joinInstallPath(trimTrailingSeparator("/"), "prog"), "/prog");
}

TEST(InstallPaths, ProgramFolderHasNoTrailingSeparator)
{
    // programFolder drops the last part with its separator; a name in the root or with no
    // separator gives the empty string.
    EXPECT_EQ(programFolder("/opt/quillset/Quillset"), "/opt/quillset");
    EXPECT_EQ(programFolder("/Quillset"), "");
    EXPECT_EQ(programFolder("Quillset"), "");
}

TEST(InstallPaths, NamesThatLeaveTheFolderAreUnsafe)
{
    for (const char* safe : {"murvel2", "hilfe/murvel2.hlp", "a..b", "..x/y", "x/...", "./a", "leer zeichen"})
        EXPECT_TRUE(isSafeEntryFileName(QString::fromUtf8(safe))) << safe;
    // A name is unsafe when it is empty, absolute, or has a part that is exactly ".."; parts that
    // merely contain dots, such as a..b, ..x or ..., pass.
    for (const char* unsafe : {"", "/etc/passwd", "..", "../x", "a/../../x", "a/..", "a//../b"})
        EXPECT_FALSE(isSafeEntryFileName(QString::fromUtf8(unsafe))) << unsafe;
    // A NUL inside the name makes it unsafe too.
    EXPECT_FALSE(isSafeEntryFileName(QStringLiteral("kurz") + QChar(0) + QStringLiteral("lang")));
}

TEST(ProgManCommands, BuiltFromTheDecodedTexts)
{
    EXPECT_EQ(groupCommand(QString::fromUtf8("Grüße")), QString::fromUtf8("[CreateGroup(\"Grüße\")]"));
    // The path is quoted but the title is not; with an empty title nothing stands before the
    // closing parenthesis.
    EXPECT_EQ(itemCommand("/opt/m", "bin/murvel2", "Murvello 2.1"), "[AddItem(\"/opt/m/bin/murvel2\",Murvello 2.1)]");
    EXPECT_EQ(itemCommand("/opt/m", "x", ""), "[AddItem(\"/opt/m/x\",)]");
}

TEST(ProgManCommands, FitWithin255Characters)
{
    // A character outside the basic plane is one character, though two units of the text.
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
    // 255 characters fit and 256 do not; 254 letters plus one clef make 255 characters in 256
    // units and still fit, so commandFits counts characters, not units.
    const std::pair<QString, bool> cases[] = {
        {"", true},
        {"kurz", true},
        {QString(255, 'a'), true},
        {QString(256, 'a'), false},
        {QString(254, 'a') + clef, true},
        {QString(254, 'a') + clef + clef, false},
    };
    for (const auto& [command, fits] : cases)
        EXPECT_EQ(commandFits(command), fits) << command.size() << " units";
}

} // namespace
