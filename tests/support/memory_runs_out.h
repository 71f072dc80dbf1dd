#pragma once
// Memory that runs out while a test runs: after a given number of allocations, every picture the
// library is asked to make and every table asked for without exceptions (new (std::nothrow)) is
// refused, as they are when the address space is used up. The program asks for its large memory
// only in these two ways; the throwing allocations go on as ever. Only the test programs that
// list memory_runs_out.cpp have it.
#include "platform/zelbrix/dib_store.h"

namespace testsupport {

class MemoryRunsOut {
public:
    // The next `allowed` allocations succeed; every one after them fails.
    explicit MemoryRunsOut(int allowed);
    ~MemoryRunsOut();
    MemoryRunsOut(const MemoryRunsOut&) = delete;
    MemoryRunsOut& operator=(const MemoryRunsOut&) = delete;

    // The allocations refused so far: 0 when what ran needed no more than were allowed.
    int refused() const;

private:
    zelbrix::AllocationGateScope gate_;
};

} // namespace testsupport
