/*
 * The reader views the caller's bytes without owning them, so the data must outlive it. Each read
 * checks remaining() first; on failure neither the position nor the output changes. Integers are
 * built byte by byte in a fixed order, whatever the host's byte order.
 */
#pragma once
// A bounds-checked reader over a file in memory, for the codecs of our own. Every read says
// whether the bytes were there; nothing is ever read past the end.
#include <cstddef>
#include <cstdint>
#include <span>

namespace zelbrix {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> data, std::size_t position = 0)
        : data_(data), pos_(position <= data.size() ? position : data.size()) {}

    std::size_t position() const { return pos_; }
    std::size_t remaining() const { return data_.size() - pos_; }
    bool atEnd() const { return pos_ == data_.size(); }

    bool seek(std::size_t position)
    {
        // Seeking to exactly data_.size() is allowed and leaves the reader at its end.
        if (position > data_.size())
            return false;
        pos_ = position;
        return true;
    }
    bool skip(std::size_t count)
    {
        if (count > remaining())
            return false;
        pos_ += count;
        return true;
    }
    bool bytes(std::size_t count, std::span<const std::uint8_t>& out)
    {
        if (count > remaining())
            return false;
        // out points into the caller's data, so it stays valid only as long as that data.
        out = data_.subspan(pos_, count);
        pos_ += count;
        return true;
    }
    bool u8(std::uint8_t& v)
    {
        if (remaining() < 1)
            return false;
        v = data_[pos_++];
        return true;
    }
    bool u16le(std::uint16_t& v) { return little(v); }
    bool u32le(std::uint32_t& v) { return little(v); }
    bool i32le(std::int32_t& v)
    {
        std::uint32_t u;
        if (!little(u))
            return false;
        // Since C++20 this conversion wraps: bytes FF FF FF FF read as -1.
        v = std::int32_t(u);
        return true;
    }
    bool u16be(std::uint16_t& v) { return big(v); }
    bool u32be(std::uint32_t& v) { return big(v); }

private:
    template <typename T> bool little(T& v)
    {
        if (remaining() < sizeof(T))
            return false;
        T r = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            r = T(r | (T(data_[pos_ + i]) << (8 * i)));
        pos_ += sizeof(T);
        v = r;
        return true;
    }
    template <typename T> bool big(T& v)
    {
        if (remaining() < sizeof(T))
            return false;
        T r = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            r = T((r << 8) | T(data_[pos_ + i]));
        pos_ += sizeof(T);
        v = r;
        return true;
    }

    std::span<const std::uint8_t> data_;
    std::size_t pos_;
};

} // namespace zelbrix
