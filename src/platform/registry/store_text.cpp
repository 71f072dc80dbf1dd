#include "platform/registry/store_text.h"

namespace registry {

StoreText ReadStoreText(std::string_view text)
{
    if (text.size() <= kMaxStoreBytes)
        return {ParseIni(text), true};
    // A line the limit cuts through is not read at all: its start could pass for a whole value.
    const std::size_t feed = text.substr(0, kMaxStoreBytes).rfind('\n');
    const std::string_view read = feed == std::string_view::npos ? std::string_view() : text.substr(0, feed);
    return {ParseIni(read), false};
}

} // namespace registry
