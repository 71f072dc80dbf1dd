#pragma once
// The two Program Manager commands the menu service understands:
//   [CreateGroup(name)]                    name quoted or not
//   [AddItem(command line,title)]          command line quoted or not; the title is the rest
// Anything else, or a command with stray characters, parses to nothing.
#include <QString>
#include <optional>
#include <variant>

namespace progman {

struct CreateGroupCommand {
    QString name;
};

struct AddItemCommand {
    QString commandLine;
    QString title;
    bool hasTitle = false;
};

using ProgManCommand = std::variant<CreateGroupCommand, AddItemCommand>;

std::optional<ProgManCommand> ParseProgManCommand(const QString& text);

} // namespace progman
