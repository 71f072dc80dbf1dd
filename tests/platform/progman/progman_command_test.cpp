// Parsing the two Program Manager commands; anything malformed parses to nothing.
#include "platform/progman/progman_command.h"

#include <gtest/gtest.h>

#include "support/case_names.h"

using namespace progman;

namespace {

// The three spellings parse to the same name: quotes around the only argument are optional, and
// neither the command name's case nor spaces outside the quotes matter.
TEST(ProgManCommand, CreateGroupQuotedOrNot)
{
    for (const char* text : {"[CreateGroup(\"Murvello 2.1\")]", "[CreateGroup(Murvello 2.1)]", " [creategroup( \"Murvello 2.1\" )] "}) {
        const auto command = parseProgManCommand(QString::fromUtf8(text));
        // The assertion ends the test at the first spelling that fails, so std::get below never
        // sees an empty result; the streamed text names the failing spelling.
        ASSERT_TRUE(command) << text;
        ASSERT_TRUE(std::holds_alternative<CreateGroupCommand>(*command));
        EXPECT_EQ(std::get<CreateGroupCommand>(*command).name, "Murvello 2.1") << text;
    }
}

// A group has one argument, so its quotes are the outer two, whatever stands between them.
TEST(ProgManCommand, GroupNameIsAllBetweenTheOuterQuotes)
{
    struct Case {
        const char* text;
        const char* name;
    };
    for (const Case& c : {Case{"[CreateGroup(\"Murvello \"Pro\"\")]", "Murvello \"Pro\""},
                          Case{"[CreateGroup(\"\"Zitat\"\")]", "\"Zitat\""},
                          Case{"[CreateGroup(\"a\")]b, (c) [d]\\\")]", "a\")]b, (c) [d]\\"},
                          Case{"[CreateGroup(\"\"\"\")]", "\"\""}}) {
        const auto command = parseProgManCommand(QString::fromUtf8(c.text));
        // Checking presence and kind in one assertion keeps std::get from throwing when the text
        // parses to the other command.
        ASSERT_TRUE(command && std::holds_alternative<CreateGroupCommand>(*command)) << c.text;
        EXPECT_EQ(std::get<CreateGroupCommand>(*command).name, QString::fromUtf8(c.name)) << c.text;
    }
}

// hasTitle tells an empty title given after a comma apart from no title at all, since both leave
// title empty.
struct ItemCase {
    const char* text;
    const char* commandLine;
    const char* title;
    bool hasTitle;
};

class AddItemCases : public ::testing::TestWithParam<ItemCase> {};

TEST_P(AddItemCases, SplitsCommandLineAndTitle)
{
    const auto command = parseProgManCommand(QString::fromUtf8(GetParam().text));
    ASSERT_TRUE(command) << GetParam().text;
    ASSERT_TRUE(std::holds_alternative<AddItemCommand>(*command));
    const auto& item = std::get<AddItemCommand>(*command);
    EXPECT_EQ(item.commandLine, QString::fromUtf8(GetParam().commandLine));
    EXPECT_EQ(item.title, QString::fromUtf8(GetParam().title));
    EXPECT_EQ(item.hasTitle, GetParam().hasTitle);
}

// The title is everything from after the comma up to the final )], spaces, commas, quotes and )]
// included. In the case with a space before the comma, that space is dropped, but the one after
// the comma stays in " Titel". In the last case no comma follows any quote, so all of /opt/a"b is
// the command line and hasTitle is false.
INSTANTIATE_TEST_SUITE_P(
    Items, AddItemCases,
    ::testing::Values(ItemCase{"[AddItem(\"/opt/m/murvel2\",Murvello 2.1)]", "/opt/m/murvel2", "Murvello 2.1", true},
                      ItemCase{"[AddItem(\"/opt/m/murvel2\",)]", "/opt/m/murvel2", "", true},
                      ItemCase{"[AddItem(/opt/m/murvel2)]", "/opt/m/murvel2", "", false},
                      ItemCase{"[AddItem(\"/opt/a,b (x)/p\",Titel)]", "/opt/a,b (x)/p", "Titel", true},
                      ItemCase{"[AddItem(\"/p\",Eins, zwei)]", "/p", "Eins, zwei", true},
                      ItemCase{"[AddItem(\"/p\",\"Zitat\")]", "/p", "Zitat", true},
                      ItemCase{"[AddItem(\"/p\",Sag \"hallo\")]", "/p", "Sag \"hallo\"", true},
                      ItemCase{"[AddItem(\"/p\",a)]b)]", "/p", "a)]b", true},
                      ItemCase{"[AddItem(\"/ä/€\",Grüße)]", "/ä/€", "Grüße", true},
                      // A quoted command line ends at the one quote that a comma follows.
                      ItemCase{"[AddItem(\"/opt/Sag \"hallo\".txt\",Titel)]", "/opt/Sag \"hallo\".txt", "Titel", true},
                      ItemCase{"[AddItem(\"/opt/ende\"\",Ende)]", "/opt/ende\"", "Ende", true},
                      ItemCase{"[AddItem(\"/opt/a,\"b (c) [d]\\e\",x\"y, (z))]", "/opt/a,\"b (c) [d]\\e", "x\"y, (z)", true},
                      ItemCase{"[AddItem(\"/opt/zitat\" , Titel)]", "/opt/zitat", " Titel", true},
                      ItemCase{"[AddItem(\"/opt/a\"b\")]", "/opt/a\"b", "", false}),
    testsupport::CaseNumber());

TEST(ProgManCommand, MalformedCommandsParseToNothing)
{
    // Each text breaks one rule: no outer brackets or parentheses, an empty argument or empty
    // quotes, no closing quote, text between the closing quote and the parenthesis or comma, a
    // second command, an unknown command or an empty command line.
    for (const char* text : {"", "CreateGroup(\"x\")", "[CreateGroup(\"x\")", "[CreateGroup(\"x\"]", "[CreateGroup\"x\"]",
                             "[CreateGroup()]", "[CreateGroup(\"\")]", "[CreateGroup(\"x)]", "[CreateGroup(\"x\"y)]",
                             "[CreateGroup(\"x\")][AddItem(\"/p\",t)]", "[DeleteGroup(\"x\")]", "[ShowGroup(x,1)]",
                             "[AddItem()]", "[AddItem(,t)]", "[AddItem(\"/p\"x,t)]", "[AddItem(\"/p,t)]", "[(x)]"}) {
        EXPECT_FALSE(parseProgManCommand(QString::fromUtf8(text))) << text;
    }
    // The NUL is added with QChar(0) because a char literal would end there; a name holding a NUL
    // must also parse to nothing.
    EXPECT_FALSE(parseProgManCommand(QStringLiteral("[CreateGroup(\"a") + QChar(0) + QStringLiteral("b\")]")));
}

// Each of these has two quotes that a comma follows, and either could end the command line:
// "/a" with the title "b\",c" or "/a\",b" with "c". Guessing would make an entry for another
// file or under another name.
TEST(ProgManCommand, ItemsWhoseCommandLineCouldEndTwiceParseToNothing)
{
    // In the last case both /p" and "Eins" are followed by a comma; the third shows that spaces
    // between quote and comma do not settle which quote ends the command line.
    for (const char* text : {"[AddItem(\"/a\",b\",c)]", "[AddItem(\"/p\",Sag \"hallo\", Welt)]",
                             "[AddItem(\"/a\" ,b\" ,c)]", "[AddItem(\"/p\",\"Eins\",\"Zwei\")]"}) {
        EXPECT_FALSE(parseProgManCommand(QString::fromUtf8(text))) << text;
    }
}

} // namespace
