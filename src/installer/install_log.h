#pragma once
// The installer's list file "Install.log": two fixed header lines, the program's name, the
// proposed target folder, the menu group, a notice text, the entry count and per entry a file
// name and a menu item title ("NEIN!" for none).
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace quillset {

inline constexpr int kMaxEntries = 100;
inline constexpr std::size_t kMaxEntryTextBytes = 255;
// A list of 100 entries whose file names and titles use all their 255 characters takes
// 200 x 257 bytes with CR LF line ends, about 50 KiB, and the header lines and the count less than
// 100 bytes more. The four texts are taken whole, but in a list the welcome window can show none
// is longer than a few lines. 1 MiB holds the largest table twenty times over and leaves the texts
// nearly all of it. A larger file, or anything that is no regular file (a FIFO, a device), is no
// list: it counts as damaged before it is read, so it can neither block the start nor fill the
// memory.
inline constexpr std::int64_t kMaxListBytes = std::int64_t(1) << 20;
inline const QString kNoItemTitle = QStringLiteral("NEIN!");

struct InstallEntry {
    QString EntryFileName;
    QString ItemTitle;
};

struct InstallLogState {
    QString ProgramName;
    QString DefaultTargetDir;
    QString GroupName;
    QString NoticeText;
    std::int32_t EntryCount = 0;                   // never more than the entries stored
    std::array<InstallEntry, kMaxEntries> Entries; // entry i of the list is Entries[i - 1]
};

// The list as the program read it at start-up; the windows and the run read it afterwards.
InstallLogState& installLog();

// Reads "Install.log" from the current folder into installLog(); false when the file is missing,
// unreadable, no regular file, larger than kMaxListBytes or damaged. A count above 100 counts as
// damaged.
bool ReadInstallLog();

// Validates and decodes list bytes as they stand in the file; false when damaged, leaving
// `state` partly filled.
bool parseInstallLog(std::string_view bytes, InstallLogState& state);

// The count line: leading blanks, then a signed decimal within 32 bits or "$" and hex digits
// whose 32-bit pattern is taken as two's complement. Nothing else on the line.
std::optional<std::int32_t> parseEntryCount(std::string_view line);

} // namespace quillset
