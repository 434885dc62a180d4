#pragma once

namespace qg
{

// The process's resident memory as the kernel counts it, in kilobytes; -1
// where the system does not tell.
struct ProcessMemory
{
    long residentKb = -1; // now
    long peakKb = -1;     // the most ever resident
    long heapKb = -1;     // handed out by malloc
    long heapFreeKb = -1; // free in malloc's arenas, its pages given back or not
};

ProcessMemory ReadProcessMemory();

// Hands the free pages of malloc's arenas back to the system: after a burst
// of temporaries (painting the interface kit, building a level) the heap
// otherwise keeps them resident for good.
void ReturnFreeMemory();

} // namespace qg
