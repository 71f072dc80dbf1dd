#pragma once
// The "ProgMan" service on a freedesktop desktop: a group becomes a submenu of the applications
// menu (a directory file under $XDG_DATA_HOME/desktop-directories and a merge file under
// $XDG_CONFIG_HOME/menus/applications-merged), an item a desktop entry under
// $XDG_DATA_HOME/applications in the submenu of the group made last.
#include <QString>

#include "platform/progman/dde_server.h"

namespace progman {

QString xdgDataHome();   // $XDG_DATA_HOME, or ~/.local/share when unset or not absolute
QString xdgConfigHome(); // $XDG_CONFIG_HOME, or ~/.config

class MenuService : public DdeServer {
public:
    // Commands that do not parse, or whose files cannot be written, fail and change nothing.
    bool execute(const QString& topic, const QString& command) override;

private:
    bool CreateGroup(const QString& name);
    bool AddItem(const QString& commandLine, const QString& title);

    QString groupName_;
    QString groupId_; // empty until a group is made
};

// The file id of the group's submenu and of its items' category.
QString groupMenuId(const QString& groupName);

} // namespace progman
