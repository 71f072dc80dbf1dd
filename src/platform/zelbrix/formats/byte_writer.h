#pragma once
// Appending little- and big-endian fields to a file being written by our own codecs.
#include <cstdint>
#include <vector>

namespace zelbrix {

inline void putU8(std::vector<std::uint8_t>& out, unsigned v) { out.push_back(std::uint8_t(v)); }
inline void putU16le(std::vector<std::uint8_t>& out, unsigned v)
{
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
inline void putU16be(std::vector<std::uint8_t>& out, unsigned v)
{
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
}
inline void putU32be(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    putU16be(out, v >> 16);
    putU16be(out, v & 0xFFFF);
}

} // namespace zelbrix
