#pragma once
// Reads a file held in memory without ever touching a byte outside it: a read past the end
// returns zeros and leaves the reader failed, so a parser checks ok() once after a group of reads.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zelbrix {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data) : data_(data) {}

    bool ok() const { return ok_; }
    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }
    std::size_t size() const { return data_.size(); }

    std::uint8_t u8()
    {
        const std::uint8_t* p = take(1);
        return p ? p[0] : 0;
    }
    std::uint16_t u16le()
    {
        const std::uint8_t* p = take(2);
        return p ? std::uint16_t(p[0] | (p[1] << 8)) : 0;
    }
    std::uint16_t u16be()
    {
        const std::uint8_t* p = take(2);
        return p ? std::uint16_t((p[0] << 8) | p[1]) : 0;
    }
    std::uint32_t u32be()
    {
        const std::uint8_t* p = take(4);
        return p ? (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) |
                       (std::uint32_t(p[2]) << 8) | p[3]
                 : 0;
    }
    // The next n bytes, or an empty span (and a failed reader) when fewer remain.
    std::span<const std::uint8_t> bytes(std::size_t n)
    {
        const std::uint8_t* p = take(n);
        return p ? std::span<const std::uint8_t>(p, n) : std::span<const std::uint8_t>();
    }
    void skip(std::size_t n) { take(n); }
    void seek(std::size_t pos)
    {
        if (pos > data_.size())
            ok_ = false;
        else
            pos_ = pos;
    }

private:
    const std::uint8_t* take(std::size_t n)
    {
        if (!ok_ || n > remaining()) {
            ok_ = false;
            return nullptr;
        }
        const std::uint8_t* p = data_.data() + pos_;
        pos_ += n;
        return p;
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

// Appending little- and big-endian fields to a file being written.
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
