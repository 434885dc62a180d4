/*
 * Moves the calling thread to Linux's batch scheduling policy and reports whether that worked.
 */
#include "engine/core/background_thread.h"

#include "engine/core/log.h"

#include <cstring>
#include <string>

#if defined(__linux__)
#include <pthread.h>
#include <sched.h>
#endif

namespace qg
{

bool RunAsBackgroundThread()
{
#if defined(__linux__)
    sched_param param{};
    // SCHED_BATCH accepts only priority 0. Failure comes back as the return value, not through
    // errno.
    param.sched_priority = 0;
    const int failed = pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
    if (failed != 0)
    {
        LogWarning(std::string("A worker thread keeps the normal policy: ") + std::strerror(failed));
        return false;
    }
    return true;
#else
    return false;
#endif
}

} // namespace qg
