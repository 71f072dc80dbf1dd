#pragma once
#include <QString>
#include <cstdint>
#include <optional>

#include "installer/copy_failure.h"
#include "installer/install_view.h"
#include "platform/rtl/expected.h"

namespace quillset {

class FolderRoot;

// The bars move by blocks of 2048 bytes; the bytes move in chunks of many blocks.
inline constexpr std::size_t kCopyBlockSize = 2048;
inline constexpr std::size_t kCopyChunkSize = 256 * 1024;
static_assert(kCopyChunkSize % kCopyBlockSize == 0);

// The overall bar's counters: TotalSize starts at 1, so it is never zero.
struct InstallCounters {
    std::int64_t TotalSize = 1;
    std::int64_t TotalCopied = 0;
};

// Copies the file `Source`, a name beneath `sourceRoot`, to `Dest`, a name beneath `target`,
// with the source's access and modification times and permission bits. The file's bar and the
// pending messages are handled after every 2048-byte block, the overall bar at the end. The copy
// takes Dest's place only when complete; a failure is reported once through the view and leaves
// what was at Dest as it was. Only regular files beneath the source folder count as sources; a
// source that ends before the size it had when the copy began has been cut meanwhile and fails.
// A Dest that is the source itself, a folder or a read-only file, or that lies outside the
// target, is left untouched as a failure. The failure names the step that failed.
rtl::Expected<void, CopyFailure> CopyInstallFile(const FolderRoot& sourceRoot, const QString& Source,
                                                 const FolderRoot& target, const QString& Dest,
                                                 const QString& DisplayName, InstallCounters& counters,
                                                 InstallView& view);

// A listed file that must not be touched: shown and reported as a failed copy at the name check.
void refuseInstallFile(const QString& DisplayName, InstallCounters& counters, InstallView& view);

// The size of a source file beneath `sourceRoot` that can be opened for copying, or nothing.
std::optional<std::int64_t> installFileSize(const FolderRoot& sourceRoot, const QString& Source);

} // namespace quillset
