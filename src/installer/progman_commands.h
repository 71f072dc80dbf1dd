#pragma once
// The Program Manager commands of a run, built from the decoded texts and cut to 255
// characters as the conversation takes them.
#include <QString>

namespace quillset {

inline constexpr qsizetype kMaxCommandLength = 255;

// [CreateGroup("group")]
QString GroupCommand(const QString& groupName);
// [AddItem("target/file",title)]
QString ItemCommand(const QString& targetFolder, const QString& entryFileName, const QString& itemTitle);
// The first 255 characters; a character outside the basic plane counts as one.
QString CutCommand(const QString& command);

} // namespace quillset
