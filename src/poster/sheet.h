#pragma once
// A sheet of the poster by its column (0 = leftmost) and row (0 = top), and its place in the
// grid of switched-off sheets: 101 x 101 flags, the 101 rows of column 0 first.

namespace poster {

struct SheetIndex {
    int column = 0;
    int row = 0;
    bool operator==(const SheetIndex&) const = default;
};

constexpr int kPageOffSide = 101;
constexpr int kPageOffCount = kPageOffSide * kPageOffSide;

constexpr int pageOffIndex(int column, int row) { return column * kPageOffSide + row; }

} // namespace poster
