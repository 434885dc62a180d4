#pragma once

#include <cstddef>

namespace qg::test
{

// Counts the heap allocations a program makes while a counter is alive (the
// program links allocation_counter.cpp, which replaces operator new).
class AllocationCounter
{
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    size_t Count() const;
};

} // namespace qg::test
