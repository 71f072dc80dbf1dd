/*
 * Carries out ProgMan commands by writing freedesktop menu files. execute parses the text.
 * CreateGroup writes a directory file and a merge file, then makes that group current. AddItem
 * writes a desktop entry in the current group's category. groupName_ and groupId_ link the two, so
 * items land in the group created last, or in no submenu before any group.
 */
#include "platform/progman/menu_service.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/files/replace_file.h"
#include "platform/progman/desktop_entry.h"
#include "platform/progman/progman_command.h"

namespace progman {

namespace {

QString xdgHome(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // An empty or relative value is ignored, and the path under the home folder is used instead.
    if (!value.isEmpty() && QDir::isAbsolutePath(value))
        return value;
    return QDir::homePath() + u'/' + fallback;
}

// Replaces the file whole or leaves it as it was.
bool writeFile(const QString& folder, const QString& name, const QString& content)
{
    if (!QDir().mkpath(folder))
        return false;
    const QByteArray bytes = content.toUtf8();
    // The path is encoded for the local file system with QFile::encodeName, and the result is what
    // written() reports.
    return files::writeFileReplacing(QFile::encodeName(folder + u'/' + name).constData(),
                                     std::string_view(bytes.constData(), std::size_t(bytes.size())),
                                     files::Durability::Synced)
        .written();
}

QString category(const QString& groupId)
{
    // Items are tied to a group through the category "X-" plus the group id, which the group's
    // merge file includes.
    return QStringLiteral("X-") + groupId;
}

// A desktop entry needs a Name that shows: an item without a title, or with a blank one, is named
// after its file, as a file list would show it.
QString itemName(const AddItemCommand& item)
{
    if (item.hasTitle && !item.title.trimmed().isEmpty())
        return item.title;
    // A command line "/opt/app/tool.sh" with no title gives "tool"; ".sh" has an empty complete
    // base name and falls back to the file name ".sh".
    const QFileInfo file(item.commandLine);
    const QString base = file.completeBaseName();
    return base.trimmed().isEmpty() ? file.fileName() : base;
}

} // namespace

QString xdgDataHome()
{
    return xdgHome("XDG_DATA_HOME", QStringLiteral(".local/share"));
}

QString xdgConfigHome()
{
    return xdgHome("XDG_CONFIG_HOME", QStringLiteral(".config"));
}

QString groupMenuId(const QString& groupName)
{
    // The group name is both the slug source and the hashed identity, so one name always gives one
    // id, and creating the group again rewrites its files.
    return menuFileId(QStringLiteral("quillset-"), groupName, groupName);
}

bool MenuService::execute(const QString&, const QString& command)
{
    const std::optional<ProgManCommand> parsed = parseProgManCommand(command);
    if (!parsed)
        return false;
    if (const auto* group = std::get_if<CreateGroupCommand>(&*parsed))
        return CreateGroup(group->name);
    // parseProgManCommand yields only these two kinds, so once the group case is handled the
    // variant holds an item.
    const auto& item = std::get<AddItemCommand>(*parsed);
    // The desktop starts an entry from a folder of its own: a relative command line means the
    // file as the caller's current folder finds it.
    return AddItem(QDir::current().absoluteFilePath(item.commandLine), itemName(item));
}

bool MenuService::CreateGroup(const QString& name)
{
    const QString id = groupMenuId(name);
    const QString directory = QStringLiteral("[Desktop Entry]\nType=Directory\nName=") + escapeDesktopValue(name) +
                              u'\n';
    // The merge file adds a submenu under Applications, named by the id, that shows the same id's
    // directory file and every entry in the group's category.
    const QString menu = QStringLiteral("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
                                        " \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">\n"
                                        "<Menu>\n"
                                        "  <Name>Applications</Name>\n"
                                        "  <Menu>\n"
                                        "    <Name>%1</Name>\n"
                                        "    <Directory>%1.directory</Directory>\n"
                                        "    <Include>\n"
                                        "      <Category>%2</Category>\n"
                                        "    </Include>\n"
                                        "  </Menu>\n"
                                        "</Menu>\n")
                             .arg(escapeXml(id), escapeXml(category(id)));
    // The group becomes current only after both files are written; if either write fails, items
    // keep going to the group made before.
    if (!writeFile(xdgDataHome() + QStringLiteral("/desktop-directories"), id + QStringLiteral(".directory"),
                   directory) ||
        !writeFile(xdgConfigHome() + QStringLiteral("/menus/applications-merged"), id + QStringLiteral(".menu"), menu))
        return false;
    groupName_ = name;
    groupId_ = id;
    return true;
}

bool MenuService::AddItem(const QString& commandLine, const QString& title)
{
    // Items of a group take the group id plus '-' as prefix, others "quillset-". The identity
    // joins group name, command line and title with line feeds, so one title used for two commands
    // or in two groups gives two files.
    const QString id = menuFileId(groupId_.isEmpty() ? QStringLiteral("quillset-") : groupId_ + u'-', title,
                                  groupName_ + u'\n' + commandLine + u'\n' + title);
    // The command line is first quoted as one Exec argument, then escaped as a value.
    QString entry = QStringLiteral("[Desktop Entry]\nType=Application\nName=") + escapeDesktopValue(title) +
                    QStringLiteral("\nExec=") + escapeDesktopValue(quoteExecArgument(commandLine)) + u'\n';
    if (!groupId_.isEmpty())
        entry += QStringLiteral("Categories=") + escapeDesktopValue(category(groupId_)) + QStringLiteral(";\n");
    return writeFile(xdgDataHome() + QStringLiteral("/applications"), id + QStringLiteral(".desktop"), entry);
}

} // namespace progman
