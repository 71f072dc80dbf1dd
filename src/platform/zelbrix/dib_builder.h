#pragma once
// The DecodeTarget that loading uses: it makes the picture with newdib and hands it over only
// when the reader succeeded; otherwise everything it made is freed with it.
#include "platform/zelbrix/codec.h"
#include "platform/zelbrix/picture_info.h"

namespace zelbrix {

class DibBuilder : public DecodeTarget {
public:
    explicit DibBuilder(Progress progress) : progress_(std::move(progress)) {}
    ~DibBuilder() override;
    DibBuilder(const DibBuilder&) = delete;
    DibBuilder& operator=(const DibBuilder&) = delete;

    bool create(int width, int height, int bitCount, const gdi::RGBQUAD* palette,
                int paletteCount) override;
    std::uint8_t* row(int y) override;
    void progress(int percent) override;

    bool created() const { return dib_.Bits != nullptr; }
    // Hands the picture over; the builder holds nothing afterwards.
    TDib release();

private:
    TDib dib_{};
    PictureInfo info_{};
    Progress progress_;
};

} // namespace zelbrix
