#pragma once
// The current user's part of the registry: one INI file of our own in the user's configuration
// folder ($XDG_CONFIG_HOME, else ~/.config), one section per key named as the key is
// ("Software\murvel2\TResizeForm"), string values under their own names. A missing, unreadable
// or damaged store reads as holding nothing (or what is still legible of it), so callers keep
// their designed defaults. Writes replace the whole file at once: a reader never sees half of
// one, and a failed write leaves the old store as it was. A write changes only the lines of the
// values it sets and keeps every other line as it stands. Programs writing at once take turns
// through a lock file beside the store ("registry.ini.lock"), so none loses another's values;
// of two writes of one value the later one stays. A store that is there but cannot be read (too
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

// Sets the given values of `key` (adding the key and values that are missing) and keeps all
// else in the store. False, with the store as it was, when a name cannot be stored, the store is
// there but cannot be read, another program's write holds the lock for longer than two seconds,
// the lock file cannot be made or is no regular file, or the file cannot be written.
bool WriteKey(const QString& key, const Values& values);

} // namespace registry
