/*
 * A single worker thread, started by the first clip that needs it, takes clips off a queue and
 * makes them by calling Samples outside the lock. The mutex guards the queue and both flags.
 */
#include "engine/audio/clip_preparer.h"

namespace qg
{

ClipPreparer::~ClipPreparer()
{
    {
        std::lock_guard lock(mutex);
        stopping = true;
        // Drops waiting clips, so the join waits only for the one in hand.
        queue.clear();
    }
    wake.notify_all();
    if (worker.joinable())
        worker.join();
}

void ClipPreparer::Add(const ClipPtr& clip)
{
    if (!clip || clip->IsMade())
        return;
    {
        std::lock_guard lock(mutex);
        queue.push_back(clip);
        if (!worker.joinable())
            worker = std::thread([this] { run(); });
    }
    wake.notify_one();
}

void ClipPreparer::Drain()
{
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return queue.empty() && !busy; });
}

void ClipPreparer::run()
{
    std::unique_lock lock(mutex);
    for (;;)
    {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        if (stopping)
            break;
        std::weak_ptr<const AudioClip> next = std::move(queue.front());
        queue.pop_front();
        // Set under the lock that popped the clip, so Drain cannot take an empty queue for
        // finished work.
        busy = true;
        lock.unlock();
        if (ClipPtr clip = next.lock())
            clip->Samples();
        lock.lock();
        busy = false;
        if (queue.empty())
            idle.notify_all();
    }
    busy = false;
    idle.notify_all();
}

} // namespace qg
