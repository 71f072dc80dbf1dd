/*
 * Builds the two Program Manager command texts of a run, checks each by parsing it back that it
 * names exactly the group or item it was built from, and counts its characters against the limit.
 * runInstallation sends a command only when both its check and commandFits pass.
 */
#include "installer/progman_commands.h"

#include "installer/install_paths.h"
#include "platform/progman/progman_command.h"

namespace quillset {

QString groupCommand(const QString& groupName)
{
    return QStringLiteral("[CreateGroup(\"") + groupName + QStringLiteral("\")]");
}

QString itemCommand(const QString& targetFolder, const QString& entryFileName, const QString& itemTitle)
{
    return QStringLiteral("[AddItem(\"") + joinInstallPath(targetFolder, entryFileName) + QStringLiteral("\",") +
           itemTitle + QStringLiteral(")]");
}

bool commandCarriesGroup(const QString& command, const QString& groupName)
{
    const std::optional<progman::ProgManCommand> parsed = progman::parseProgManCommand(command);
    const auto* group = parsed ? std::get_if<progman::CreateGroupCommand>(&*parsed) : nullptr;
    return group && group->name == groupName;
}

bool commandCarriesItem(const QString& command, const QString& commandLine, const QString& title)
{
    const std::optional<progman::ProgManCommand> parsed = progman::parseProgManCommand(command);
    const auto* item = parsed ? std::get_if<progman::AddItemCommand>(&*parsed) : nullptr;
    // The item must parse with a title as well; an AddItem read without one fails even when its
    // command line matches.
    return item && item->commandLine == commandLine && item->hasTitle && item->title == title;
}

bool commandFits(const QString& command)
{
    qsizetype characters = 0;
    // Counts characters, not UTF-16 units: a high surrogate with any unit after it takes two units
    // as one character. The loop stops once the count passes 255, so 300 plain units end at 256
    // characters and give false without walking the rest.
    for (qsizetype units = 0; units < command.size() && characters <= kMaxCommandLength; ++characters)
        units += command[units].isHighSurrogate() && units + 1 < command.size() ? 2 : 1;
    return characters <= kMaxCommandLength;
}

} // namespace quillset
