#include "engine/platform/process_memory.h"

#include <cstdlib>
#include <fstream>
#include <string>

// Under a sanitizer, malloc is the sanitizer's own and glibc's arenas stay
// empty: the heap figures come from the sanitizer's allocator.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define QG_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define QG_SANITIZER_HEAP 1
#endif
#endif

#if defined(QG_SANITIZER_HEAP)
#include <cstddef>
// The sanitizers' allocator interface (not every compiler ships its header).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" size_t __sanitizer_get_free_bytes();
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace qg
{

ProcessMemory ReadProcessMemory()
{
    ProcessMemory memory;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
    {
        if (line.rfind("VmRSS:", 0) == 0)
            memory.residentKb = std::atol(line.c_str() + 6);
        else if (line.rfind("VmHWM:", 0) == 0)
            memory.peakKb = std::atol(line.c_str() + 6);
    }
#if defined(QG_SANITIZER_HEAP)
    memory.heapKb = long(__sanitizer_get_current_allocated_bytes() / 1024);
    memory.heapFreeKb = long(__sanitizer_get_free_bytes() / 1024);
#elif defined(__GLIBC__)
    const struct mallinfo2 heap = mallinfo2();
    memory.heapKb = long((heap.uordblks + heap.hblkhd) / 1024);
    memory.heapFreeKb = long(heap.fordblks / 1024);
#endif
    return memory;
}

void ReturnFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void TuneMalloc()
{
#if defined(__GLIBC__) && !defined(QG_SANITIZER_HEAP)
    // glibc's starting values, kept fixed (setting them turns off their rise).
    constexpr int threshold = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, threshold);
    mallopt(M_TRIM_THRESHOLD, threshold);
#endif
}

} // namespace qg
