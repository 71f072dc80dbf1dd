#pragma once
// A process-wide setting that tests (and tools) change for a while, such as a responder in place
// of a modal window or another screen depth: set through its setter when the scope begins and
// set back to the setter's "nothing" (an empty responder, 0, an empty list) when it ends, so that
// no test leaves it behind for the next, whichever way the test ends. A scope made without a
// value sets nothing and only resets at its end.
#include <utility>

namespace rtl {

template <auto Setter>
class ScopedSetting {
public:
    ScopedSetting() = default;
    template <class Value>
    explicit ScopedSetting(Value&& value)
    {
        Setter(std::forward<Value>(value));
    }
    ~ScopedSetting() { Setter({}); }
    ScopedSetting(const ScopedSetting&) = delete;
    ScopedSetting& operator=(const ScopedSetting&) = delete;
};

} // namespace rtl
