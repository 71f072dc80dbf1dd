#pragma once
// A value or the reason there is none: the result of our functions that can fail for more than
// one reason. It has the names and the meaning of C++23's std::expected (has_value, value, error,
// value_or, Unexpected for the failure), so that it can give way to the standard one once the
// compiler has it; only what the code uses is here.
#include <cassert>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

namespace rtl {

// The failure side, so that `return Unexpected(Reason::truncated);` reads as what it is.
template <class E>
class Unexpected {
public:
    constexpr explicit Unexpected(E error) : error_(std::move(error)) {}
    constexpr const E& error() const { return error_; }

private:
    E error_;
};

template <class E>
Unexpected(E) -> Unexpected<E>;

template <class T, class E>
class [[nodiscard]] Expected {
public:
    constexpr Expected()
        requires std::is_default_constructible_v<T>
        : state_(std::in_place_index<0>)
    {
    }
    // Explicit where T's own constructor is, so that `return errno;` cannot pass for a value.
    template <class U = T>
        requires std::is_constructible_v<T, U&&>
    constexpr explicit(!std::is_convertible_v<U&&, T>) Expected(U&& value)
        : state_(std::in_place_index<0>, std::forward<U>(value))
    {
    }
    template <class G>
    constexpr Expected(const Unexpected<G>& failure) : state_(std::in_place_index<1>, failure.error())
    {
    }

    constexpr bool has_value() const { return state_.index() == 0; }
    constexpr explicit operator bool() const { return has_value(); }

    constexpr T& value() &
    {
        assert(has_value());
        return *std::get_if<0>(&state_);
    }
    constexpr const T& value() const&
    {
        assert(has_value());
        return *std::get_if<0>(&state_);
    }
    constexpr T&& value() &&
    {
        assert(has_value());
        return std::move(*std::get_if<0>(&state_));
    }
    constexpr T& operator*() & { return value(); }
    constexpr const T& operator*() const& { return value(); }
    constexpr T* operator->() { return &value(); }
    constexpr const T* operator->() const { return &value(); }

    constexpr const E& error() const
    {
        assert(!has_value());
        return *std::get_if<1>(&state_);
    }

    template <class U>
    constexpr T value_or(U&& fallback) const&
    {
        return has_value() ? value() : static_cast<T>(std::forward<U>(fallback));
    }

private:
    std::variant<T, E> state_;
};

// Success without a value: only the reason of a failure is carried.
template <class E>
class [[nodiscard]] Expected<void, E> {
public:
    constexpr Expected() = default;
    template <class G>
    constexpr Expected(const Unexpected<G>& failure) : error_(failure.error())
    {
    }

    constexpr bool has_value() const { return !error_.has_value(); }
    constexpr explicit operator bool() const { return has_value(); }
    constexpr void value() const { assert(has_value()); }
    constexpr const E& error() const
    {
        assert(!has_value());
        return *error_;
    }

private:
    std::optional<E> error_;
};

} // namespace rtl
