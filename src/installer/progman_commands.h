#pragma once
// The Program Manager commands of a run, built from the decoded texts, and the 255 characters
// that the conversation takes of one.
#include <QString>

namespace quillset {

inline constexpr qsizetype kMaxCommandLength = 255;

// [CreateGroup("group")]
QString groupCommand(const QString& groupName);
// [AddItem("target/file",title)]
QString itemCommand(const QString& targetFolder, const QString& entryFileName, const QString& itemTitle);
// Whether the menu service reads the command as the very group or item it was built from. The
// texts go in as they stand, so a quote and a comma in them can make it read others, or none.
bool commandCarriesGroup(const QString& command, const QString& groupName);
bool commandCarriesItem(const QString& command, const QString& commandLine, const QString& title);
// Whether the command has at most 255 characters; a character outside the basic plane counts
// as one.
bool commandFits(const QString& command);

} // namespace quillset
