#pragma once
// The name and format of a saved picture follow the save dialog's chosen filter entry (counted
// from 1): the library's format code is the entry + 2, and a name without an extension gets the
// entry's extension.
#include <QString>
#include <array>

inline constexpr std::array<const char*, 11> SaveExtensions = {
    ".bmp", ".dib", ".gif", ".iff", ".jif", ".jpg", ".lbm", ".pcx", ".rle", ".tga", ".tif",
};

inline int SaveFormatCode(int filterIndex) { return filterIndex + 2; }

// True when, of the dots and slashes in the name, the last is a dot: a dot in a folder's name
// does not count, and a name that ends in a bare dot has one.
bool HasExtension(const QString& name);

// The name as typed when it has an extension or the entry lies outside the list; otherwise the
// name with the entry's extension appended.
QString SaveFileName(const QString& name, int filterIndex);
