/*
 * Replaces the global operator new and delete with versions built on malloc and free, so that
 * allocations can be counted while an AllocationCounter is alive. The forms of new lead to
 * allocate(), which adds to a tally when counting is on and can print the call stack. Counter
 * objects hold no data of their own: they share the two atomics here, so allocations of all
 * threads go into one tally.
 */
#include "support/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <execinfo.h>
#include <new>
#include <unistd.h>

namespace
{
// The number of live counters rather than a flag, so counting goes on until the last one is gone.
std::atomic<int> counting{0};
std::atomic<size_t> allocations{0};
// QG_TRACE_ALLOCATIONS set: each counted allocation writes its call stack to
// stderr (resolve it with addr2line or by the printed names).
const bool tracing = std::getenv("QG_TRACE_ALLOCATIONS") != nullptr;
// Stops recursion when tracing itself allocates through operator new. Being per thread, it does
// not silence a trace on another thread.
thread_local bool inTrace = false;

void trace()
{
    if (inTrace)
        return;
    inTrace = true;
    void* frames[32];
    int n = backtrace(frames, 32);
    static const char marker[] = "-- counted allocation\n";
    (void)!write(2, marker, sizeof(marker) - 1);
    // Writes straight to the descriptor; unlike backtrace_symbols it does not allocate its result
    // with malloc.
    backtrace_symbols_fd(frames, n, 2);
    inTrace = false;
}

void* allocate(std::size_t size, std::size_t alignment = 0)
{
    if (counting.load(std::memory_order_relaxed) > 0)
    {
        allocations.fetch_add(1, std::memory_order_relaxed);
        if (tracing)
            trace();
    }
    // malloc(0) may return null, which would be taken for a failure below.
    if (size == 0)
        size = 1;
    // aligned_alloc gets a size rounded up to a multiple of the alignment: 100 bytes at 64 become
    // 163 / 64 * 64 = 128. The default alignment of 0 leads to malloc.
    void* p = alignment > alignof(std::max_align_t)
                  ? std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)
                  : std::malloc(size);
    if (!p)
        throw std::bad_alloc();
    return p;
}
} // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void* operator new(std::size_t size, std::align_val_t a)
{
    return allocate(size, std::size_t(a));
}
void* operator new[](std::size_t size, std::align_val_t a)
{
    return allocate(size, std::size_t(a));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    // allocate() reports failure by throwing, which would end the program if it left this noexcept
    // function.
    try
    {
        return allocate(size);
    }
    catch (...)
    {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept
{
    return operator new(size, t);
}
// Memory from both malloc and aligned_alloc goes back through free, so no form of delete needs the
// size or alignment.
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete[](void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept
{
    std::free(p);
}

namespace qg::test
{

AllocationCounter::AllocationCounter()
{
    allocations.store(0);
    counting.fetch_add(1);
}

AllocationCounter::~AllocationCounter()
{
    counting.fetch_sub(1);
}

size_t AllocationCounter::Count() const
{
    return allocations.load();
}

} // namespace qg::test
