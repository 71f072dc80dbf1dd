// The value-or-reason result: a value, a reason, a value that can only move, and success alone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "platform/rtl/expected.h"

namespace {

enum class Reason { truncated, tooLarge };

rtl::Expected<int, Reason> parseDigit(char c)
{
    if (c == '\0')
        return rtl::Unexpected(Reason::truncated);
    if (c < '0' || c > '9')
        return rtl::Unexpected(Reason::tooLarge);
    return c - '0';
}

TEST(Expected, HoldsTheValueOrTheReason)
{
    const auto seven = parseDigit('7');
    ASSERT_TRUE(seven);
    EXPECT_EQ(*seven, 7);
    EXPECT_EQ(seven.value_or(-1), 7);

    const auto cut = parseDigit('\0');
    ASSERT_FALSE(cut.has_value());
    EXPECT_EQ(cut.error(), Reason::truncated);
    EXPECT_EQ(cut.value_or(-1), -1);
    EXPECT_EQ(parseDigit('x').error(), Reason::tooLarge);
}

TEST(Expected, MovesAValueThatCannotBeCopied)
{
    rtl::Expected<std::unique_ptr<std::string>, Reason> made = std::make_unique<std::string>("Bild");
    ASSERT_TRUE(made);
    EXPECT_EQ(*made->get(), "Bild");
    const std::unique_ptr<std::string> taken = std::move(made).value();
    EXPECT_EQ(*taken, "Bild");
}

// A value whose type takes a number only explicitly, as a file descriptor does, is not made
// from a bare number by a return: such a number is a reason.
struct Descriptor {
    explicit Descriptor(int fd) : fd(fd) {}
    int fd;
};
static_assert(!std::is_convertible_v<int, rtl::Expected<Descriptor, int>>);
static_assert(std::is_constructible_v<rtl::Expected<Descriptor, int>, int>);
static_assert(std::is_convertible_v<Descriptor, rtl::Expected<Descriptor, int>>);

TEST(Expected, VoidCarriesOnlyTheReason)
{
    const rtl::Expected<void, Reason> done;
    EXPECT_TRUE(done);
    const rtl::Expected<void, Reason> failed = rtl::Unexpected(Reason::tooLarge);
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.error(), Reason::tooLarge);
}

} // namespace
