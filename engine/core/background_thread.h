#pragma once

namespace qg
{

// Marks the calling thread as background work. On Linux it runs as
// SCHED_BATCH: it gets its fair share of the processor, but waking it never
// preempts the running thread, so a worker the frame wakes does not take the
// frame's own core from under it. Returns false where the system has no
// such policy or refuses (logged); the thread then keeps its normal policy.
bool RunAsBackgroundThread();

} // namespace qg
