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

// Keeps malloc from holding freed memory for good: by default it raises its
// thresholds after a large block is freed, and the arenas of other threads
// (painters, rasterisers, workers) then keep their freed tops resident. Fixed
// thresholds hand large blocks and freed tops back at once. Called first
// thing in main, before any thread starts.
void TuneMalloc();

} // namespace qg
