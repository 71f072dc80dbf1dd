// The "ProgMan" conversation and the menu files it writes into temporary XDG folders.
#include "platform/progman/dde_client.h"
#include "platform/progman/dde_server.h"
#include "platform/progman/desktop_entry.h"
#include "platform/progman/menu_service.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/scoped_environment.h"

using namespace progman;

namespace {

class XdgFolders : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A failed assertion here ends the test before its body runs, so no test writes into a
        // folder that does not exist.
        ASSERT_TRUE(root.isValid());
    }

    // Only regular files directly inside sub, sorted by name; a folder that was never created
    // gives an empty list.
    QStringList Files(const QString& sub) const
    {
        return QDir(root.filePath(sub)).entryList(QDir::Files, QDir::Name);
    }
    QString Content(const QString& path) const
    {
        // A file that is missing or cannot be opened reads as an empty string, so a test cannot
        // tell it from an empty file.
        QFile file(root.filePath(path));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // Every file below the two XDG folders, relative to the temporary root.
    QStringList AllFiles() const
    {
        QStringList found;
        for (const QString& top : {QStringLiteral("data"), QStringLiteral("config")}) {
            QDir base(root.path());
            // The walk is held in a std::function so that the lambda can call itself for each
            // subfolder; it yields paths such as "data/applications/x.desktop".
            std::function<void(const QString&)> walk = [&](const QString& rel) {
                const QDir dir(root.filePath(rel));
                for (const QString& f : dir.entryList(QDir::Files))
                    found << rel + u'/' + f;
                for (const QString& d : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
                    walk(rel + u'/' + d);
            };
            walk(top);
        }
        // Sorted, so that comparisons do not depend on the order in which the folders are listed.
        found.sort();
        return found;
    }

    QTemporaryDir root;
    MenuService service;
    // Members are initialised in declaration order, so root already exists when these two point
    // XDG_DATA_HOME and XDG_CONFIG_HOME at its "data" and "config" folders, where Files, Content
    // and AllFiles look for what the service writes.
    testsupport::ScopedEnvironment dataHome{"XDG_DATA_HOME", QFile::encodeName(root.filePath("data"))};
    testsupport::ScopedEnvironment configHome{"XDG_CONFIG_HOME", QFile::encodeName(root.filePath("config"))};
};

TEST_F(XdgFolders, GroupBecomesSubmenuAndItemsItsDesktopEntries)
{
    // AddItem names no group, yet its entry below carries the group's category, so an item goes
    // into the group created before it.
    ASSERT_TRUE(service.execute({}, QString::fromUtf8("[CreateGroup(\"Murvello Grüße\")]")));
    ASSERT_TRUE(service.execute({}, QStringLiteral("[AddItem(\"/opt/murvello/murvel2\",Murvello 2.1)]")));

    const QString id = groupMenuId(QString::fromUtf8("Murvello Grüße"));
    EXPECT_TRUE(id.startsWith("quillset-Murvello-"));
    EXPECT_EQ(Files("data/desktop-directories"), QStringList{id + ".directory"});
    EXPECT_EQ(Content("data/desktop-directories/" + id + ".directory"),
              QString::fromUtf8("[Desktop Entry]\nType=Directory\nName=Murvello Grüße\n"));
    const QString menu = Content("config/menus/applications-merged/" + id + ".menu");
    EXPECT_TRUE(menu.contains("<Name>Applications</Name>"));
    EXPECT_TRUE(menu.contains("<Name>" + id + "</Name>"));
    EXPECT_TRUE(menu.contains("<Directory>" + id + ".directory</Directory>"));
    EXPECT_TRUE(menu.contains("<Category>X-" + id + "</Category>"));

    const QStringList apps = Files("data/applications");
    ASSERT_EQ(apps.size(), 1);
    // The title's space and dot appear as hyphens in the file name, and more follows after them.
    EXPECT_TRUE(apps[0].startsWith(id + "-Murvello-2-1-"));
    EXPECT_EQ(Content("data/applications/" + apps[0]),
              "[Desktop Entry]\nType=Application\nName=Murvello 2.1\nExec=\"/opt/murvello/murvel2\"\n"
              "Categories=X-" + id + ";\n");
}

TEST_F(XdgFolders, ValuesAreEscapedSoNoKeyOrCommandCanBeAdded)
{
    // The group name carries markup and a newline with a key behind it; the title below ends in a
    // backslash just before the closing parenthesis.
    ASSERT_TRUE(service.execute({}, QStringLiteral("[CreateGroup(\"G</Name><Include>\nExec=x\")]")));
    ASSERT_TRUE(service.execute({}, QStringLiteral("[AddItem(\"/opt/a b/$(rm -rf ~)`x`\\%f\",T\nExec=evil\\)]")));

    const QString id = groupMenuId(QStringLiteral("G</Name><Include>\nExec=x"));
    // The newline is written as the two characters backslash and n, so "Exec=x" stays inside the
    // Name value.
    EXPECT_EQ(Content("data/desktop-directories/" + id + ".directory"),
              "[Desktop Entry]\nType=Directory\nName=G</Name><Include>\\nExec=x\n");
    EXPECT_FALSE(Content("config/menus/applications-merged/" + id + ".menu").contains("<Include>\n      <Include>"));
    // Two names: the Applications menu and the group's own, so the group name added no element.
    EXPECT_TRUE(Content("config/menus/applications-merged/" + id + ".menu").count("<Name>") == 2);
    const QStringList apps = Files("data/applications");
    ASSERT_EQ(apps.size(), 1);
    const QString entry = Content("data/applications/" + apps[0]);
    const QStringList lines = entry.split('\n', Qt::SkipEmptyParts);
    // Five lines (header, Type, Name, Exec, Categories): the title's newline added no key.
    ASSERT_EQ(lines.size(), 5) << entry.toStdString();
    // The trailing backslash of the title is kept and doubled.
    EXPECT_EQ(lines[2], "Name=T\\nExec=evil\\\\");
    // Inside quotes ", `, $ and \ are escaped, % doubled, and the value escaped once more.
    EXPECT_EQ(lines[3].toStdString(), R"(Exec="/opt/a b/\\$(rm -rf ~)\\`x\\`\\\\%%f")");
}

TEST_F(XdgFolders, FileNamesHoldNoPathCharacters)
{
    // Both the group name and the title try to climb out of their folders.
    ASSERT_TRUE(service.execute({}, QStringLiteral("[CreateGroup(\"../../etc/x\")]")));
    ASSERT_TRUE(service.execute({}, QStringLiteral("[AddItem(\"/p\",../../../.bashrc)]")));
    for (const QString& file : AllFiles()) {
        EXPECT_FALSE(file.contains(".."));
    }
    // Three files: the directory entry, the merged menu and the desktop entry.
    EXPECT_EQ(AllFiles().size(), 3);
}

TEST_F(XdgFolders, MalformedCommandChangesNothing)
{
    // The first command lacks its closing bracket, and the second has text between the quoted path
    // and the comma.
    EXPECT_FALSE(service.execute({}, QStringLiteral("[CreateGroup(\"A\")")));
    EXPECT_FALSE(service.execute({}, QStringLiteral("[AddItem(\"/p\"x,t)]")));
    // Empty means that neither failed command wrote anything, not even part of its files.
    EXPECT_TRUE(AllFiles().isEmpty());
}

TEST_F(XdgFolders, ItemsWithDistinctTitlesOrPathsGetDistinctFiles)
{
    ASSERT_TRUE(service.execute({}, QStringLiteral("[CreateGroup(\"G\")]")));
    // "x y" and "x_y" differ only in the character that may be replaced in a file name, and the
    // last command has an empty title; four files means none of them overwrote another.
    for (const char* command : {"[AddItem(\"/a\",x y)]", "[AddItem(\"/a\",x_y)]", "[AddItem(\"/b\",x y)]",
                                "[AddItem(\"/c\",)]"})
        ASSERT_TRUE(service.execute({}, QString::fromUtf8(command)));
    EXPECT_EQ(Files("data/applications").size(), 4);
}

// A desktop entry with an empty Name is invalid and shows as a blank line in the menu.
TEST_F(XdgFolders, ItemWithoutVisibleTitleIsNamedAfterItsFile)
{
    struct Case {
        const char* command;
        const char* name;
    };
    // An empty, blank or missing title falls back to the file name without its last suffix, a name
    // that starts with a dot stays whole, and a visible title keeps its spaces.
    for (const Case& c : {Case{"[AddItem(\"/opt/m/murvel2\",)]", "murvel2"},
                          Case{"[AddItem(\"/opt/m/liesmich.txt\",)]", "liesmich"},
                          Case{"[AddItem(\"/opt/m/liesmich.txt\",   )]", "liesmich"},
                          Case{"[AddItem(\"/opt/m/liesmich.txt\")]", "liesmich"},
                          Case{"[AddItem(\"/opt/m/.profil\",)]", ".profil"},
                          Case{"[AddItem(\"/opt/m/murvel2\", Murvello )]", " Murvello "}}) {
        // Cleared for each case, so that exactly one file is there afterwards.
        QDir(root.filePath("data/applications")).removeRecursively();
        ASSERT_TRUE(service.execute({}, QString::fromUtf8(c.command))) << c.command;
        const QStringList apps = Files("data/applications");
        ASSERT_EQ(apps.size(), 1) << c.command;
        const QStringList lines = Content("data/applications/" + apps[0]).split('\n');
        // The expected name goes through the same escaping as the service, so only the chosen name
        // is compared.
        EXPECT_TRUE(lines.contains("Name=" + escapeDesktopValue(QString::fromUtf8(c.name)))) << c.command;
    }
}

// The menu starts an entry from its own folder, so a relative path would name another file or
// none at all.
TEST_F(XdgFolders, ARelativeCommandLineNamesTheFileAsTheCurrentFolderFindsIt)
{
    const QString previous = QDir::currentPath();
    // The current folder is restored before any assertion can return from the test, so a failure
    // does not leave the process inside the temporary root.
    ASSERT_TRUE(QDir::setCurrent(root.path()));
    const QString here = QDir::currentPath();
    const bool added = service.execute({}, QStringLiteral("[AddItem(\"Programme/../m/murvel2\",M)]"));
    QDir::setCurrent(previous);
    ASSERT_TRUE(added);
    const QStringList apps = Files("data/applications");
    ASSERT_EQ(apps.size(), 1);
    const QStringList lines = Content("data/applications/" + apps[0]).split('\n');
    // The path is put after the current folder as it is, with its ".." kept, and then quoted and
    // escaped.
    EXPECT_TRUE(lines.contains("Exec=" + escapeDesktopValue(quoteExecArgument(here + "/Programme/../m/murvel2"))))
        << lines.join('|').toStdString();
}

TEST_F(XdgFolders, DefaultsToTheHomeFoldersWhenUnset)
{
    qunsetenv("XDG_DATA_HOME");
    // A relative value counts as unset and falls back to ~/.config, just as the missing data
    // variable falls back to ~/.local/share.
    qputenv("XDG_CONFIG_HOME", "relative/not/used");
    EXPECT_EQ(xdgDataHome(), QDir::homePath() + "/.local/share");
    EXPECT_EQ(xdgConfigHome(), QDir::homePath() + "/.config");
}

// Records each call as "topic|command"; carriesOut decides what execute returns.
struct RecordingServer : DdeServer {
    QStringList commands;
    bool carriesOut = true;
    bool execute(const QString& topic, const QString& command) override
    {
        commands << topic + u'|' + command;
        return carriesOut;
    }
};

TEST(DdeClientConvTest, ConnectsWhenMadeAndSendsToItsService)
{
    RecordingServer server;
    // The server lives on this test's stack, so its registration is removed with nullptr before
    // the test returns.
    registerDdeServer("ProgMan", &server);
    DdeClientConv conversation("ProgMan", "");
    EXPECT_TRUE(conversation.Connected());
    EXPECT_TRUE(conversation.OpenLink());
    EXPECT_TRUE(conversation.ExecuteMacro("[CreateGroup(\"x\")]"));
    conversation.CloseLink();
    // After CloseLink nothing more reaches the server: the list below holds only the first
    // command, with an empty topic before the bar.
    EXPECT_FALSE(conversation.ExecuteMacro("after close"));
    EXPECT_EQ(server.commands, QStringList{"|[CreateGroup(\"x\")]"});
    registerDdeServer("ProgMan", nullptr);
}

TEST(DdeClientConvTest, ExecuteFailsWhenTheServerRefuses)
{
    RecordingServer server;
    server.carriesOut = false;
    registerDdeServer("ProgMan", &server);
    DdeClientConv conversation("ProgMan", "");
    EXPECT_FALSE(conversation.ExecuteMacro("[CreateGroup(\"x\")]"));
    EXPECT_EQ(server.commands, QStringList{"|[CreateGroup(\"x\")]"});
    registerDdeServer("ProgMan", nullptr);
}

TEST(DdeClientConvTest, UnansweredServiceIsForgotten)
{
    // No server has this name, so the conversation stays unconnected and drops the service name.
    DdeClientConv conversation("NoSuchService", "");
    EXPECT_FALSE(conversation.Connected());
    EXPECT_TRUE(conversation.DdeService().isEmpty());
    EXPECT_FALSE(conversation.OpenLink());
    EXPECT_FALSE(conversation.ExecuteMacro("[CreateGroup(\"x\")]"));
}

TEST(DdeClientConvTest, ProgManIsStartedOnceWhenNobodyAnswers)
{
    // Ensures that no ProgMan server is registered, so whatever connects below is one started by
    // the conversation itself.
    registerDdeServer("ProgMan", nullptr);
    DdeClientConv conversation("ProgMan", "");
    EXPECT_TRUE(conversation.Connected());
    // The started server is also found under the lower-case name.
    EXPECT_NE(findDdeServer("progman"), nullptr);
    registerDdeServer("ProgMan", nullptr);
}

} // namespace
