#include "engine/platform/process_memory.h"

#include <cstdlib>
#include <fstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>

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
#if defined(__GLIBC__)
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

} // namespace qg
