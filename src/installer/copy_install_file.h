#pragma once
#include "installer/install_view.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace quillset {

inline constexpr std::size_t kCopyBlockSize = 2048;

// The overall bar's counters: TotalSize starts at 1, so it is never zero.
struct InstallCounters {
    std::int64_t TotalSize = 1;
    std::int64_t TotalCopied = 0;
};

// Copies one file in blocks of 2048 bytes, setting the file's bar after every block and the
// overall bar at the end, with the source's access and modification times and permission bits.
// A failure is reported once through the view; what was written of Dest stays. Only regular
// files count as sources, and a Dest that is the source itself is left untouched as a failure.
void CopyInstallFile(const QString& Source, const QString& Dest, const QString& DisplayName,
                     InstallCounters& counters, InstallView& view);

// A listed file that must not be touched: shown and reported as a failed copy.
void RefuseInstallFile(const QString& DisplayName, InstallCounters& counters, InstallView& view);

// The size of a source file that can be opened for copying, or nothing.
std::optional<std::int64_t> InstallFileSize(const QString& Source);

} // namespace quillset
