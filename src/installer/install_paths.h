#pragma once
// Folder texts as the installer's fields hold them: "/" separates, a folder's text carries no
// trailing separator, and "" stands for the root.
#include <QByteArray>
#include <QString>
#include <optional>

namespace quillset {

// Removes one trailing "/" (a text ending in two keeps one); an empty text stays empty.
QString trimTrailingSeparator(const QString& folder);
// The folder text, "/" and the name.
QString joinInstallPath(const QString& folder, const QString& name);
// A listed name is safe when it stays inside the folder it is joined to: not absolute, no ".."
// part, no NUL (which would cut the name short), not empty.
bool isSafeEntryFileName(const QString& name);
// The bytes of a path for the file system; none when it holds a NUL, which would shorten it.
std::optional<QByteArray> nativePath(const QString& path);
// The folder of a program's path, without the last "/" and what follows; "" for a program in
// the root or a path without "/".
QString programFolder(const QString& programPath);

} // namespace quillset
