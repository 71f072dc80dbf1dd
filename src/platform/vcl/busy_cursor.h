#pragma once
// The busy cursor over all of the program's windows while a guard lives, for work that keeps the
// user waiting without a window of its own to show it. Guards may nest.

namespace vcl {

class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

} // namespace vcl
