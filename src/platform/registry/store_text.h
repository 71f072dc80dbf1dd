#pragma once
// How much of the settings store reading takes. A store of up to 1 MiB is read whole; a larger
// one (older versions wrote any size) only as far as its lines end within the first MiB, so that
// the keys in that part are still found. Writing takes this same reading as its check: a store
// that is not read whole is never written over, and a write whose result would not be read whole
// is not made.
#include <cstddef>
#include <string_view>

#include "platform/registry/ini_text.h"

namespace registry {

inline constexpr std::size_t kMaxStoreBytes = std::size_t(1) << 20;

// The store's start that is read: one byte more than is read whole tells a larger store from
// one of just that size.
inline constexpr std::size_t kStoreReadBytes = kMaxStoreBytes + 1;

struct StoreText {
    Sections sections;
    bool whole = true; // false: the text is larger than kMaxStoreBytes, and was read in part
};

// What reading takes from the store's text, or from its first kStoreReadBytes bytes.
StoreText ReadStoreText(std::string_view text);

} // namespace registry
