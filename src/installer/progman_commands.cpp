#include "installer/progman_commands.h"

#include "installer/install_paths.h"

namespace quillset {

QString GroupCommand(const QString& groupName)
{
    return CutCommand(QStringLiteral("[CreateGroup(\"") + groupName + QStringLiteral("\")]"));
}

QString ItemCommand(const QString& targetFolder, const QString& entryFileName, const QString& itemTitle)
{
    return CutCommand(QStringLiteral("[AddItem(\"") + JoinInstallPath(targetFolder, entryFileName) + QStringLiteral("\",")
                      + itemTitle + QStringLiteral(")]"));
}

QString CutCommand(const QString& command)
{
    qsizetype units = 0;
    for (qsizetype characters = 0; units < command.size() && characters < kMaxCommandLength; ++characters)
        units += command[units].isHighSurrogate() && units + 1 < command.size() ? 2 : 1;
    return command.left(units);
}

} // namespace quillset
