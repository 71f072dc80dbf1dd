#pragma once
// The two Program Manager commands the menu service understands:
//   [CreateGroup(name)]                    name quoted or not
//   [AddItem(command line,title)]          command line quoted or not; the title is the rest
// A quoted text may hold quotes: a group's name is all between the outer ones, and a command
// line ends at the quote a comma follows. Anything else, a command with stray characters, or an
// item where two such quotes leave it open which one ends the command line, parses to nothing.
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

std::optional<ProgManCommand> parseProgManCommand(const QString& text);

} // namespace progman
