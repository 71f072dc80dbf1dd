#pragma once
// The current user's part of the registry: one INI file of our own in the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config), one section per key named as the key is
// ("Software\murvel2\TResizeForm"), string values under their own names. A missing, unreadable
// or damaged store reads as holding nothing (or what is still legible of it; of a store too
// large, its lines within the read limit), so callers keep their designed defaults. Writes
// replace the whole file at once: a reader never sees half of one, and a failed write leaves the
// old store as it was. A write changes only the lines of the values it sets and keeps every
// other line as it stands. Programs writing at once take turns through a lock file beside the
// store ("registry.ini.lock"), so none loses another's values; of two writes of one value the
// later one stays. A write is made only when reading takes its result whole and finds in it what
// was there before with the values set. A store that is there but cannot be read whole (too
// large, no regular file, no access) is never written over, since the keys in it that the write
// did not see would be lost.
#include <QString>

#include "platform/registry/ini_text.h"

namespace registry {

// The store's file, found afresh at each call (tests point XDG_CONFIG_HOME elsewhere).
QString StoreFile();

// "Software\" followed by the running program's file name without its extension.
QString ProgramKey();

// The values of one key in stored order; empty when the store or the key is missing.
Values ReadKey(const QString& key);

// What came of a write; unless Written, the store is as it was.
enum class WriteStatus {
    Written,
    Unstorable,      // the key, a name or a value cannot be held by the text as given
    TooLarge,        // the store is, or would grow, larger than reading takes whole
    StoreUnreadable, // the store is there but is no regular file or cannot be read
    Busy,            // another program's write held the lock for longer than two seconds
    NotWritten,      // no folder, no lock file (or none that is a regular file), or no new store
                     // could be made
};

struct WriteResult {
    WriteStatus status = WriteStatus::NotWritten;
    explicit operator bool() const { return status == WriteStatus::Written; }
};

// Sets the given values of `key` (adding the key and values that are missing) and keeps all
// else in the store.
WriteResult WriteKey(const QString& key, const Values& values);

} // namespace registry
