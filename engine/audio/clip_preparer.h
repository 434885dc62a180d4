#pragma once

#include "engine/audio/audio_clip.h"

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace qg
{

// Makes deferred clips on a worker thread, in the order they came, so that
// their first play need not wait while they are made. Clips are held weakly:
// one that nobody holds any more by its turn is passed over.
class ClipPreparer
{
public:
    ClipPreparer() = default;
    ClipPreparer(const ClipPreparer&) = delete;
    ClipPreparer& operator=(const ClipPreparer&) = delete;
    ~ClipPreparer();

    // Nothing for a clip that is made already.
    void Add(const ClipPtr& clip);
    // Waits until every clip added so far is made or passed over.
    void Drain();

private:
    void run();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<std::weak_ptr<const AudioClip>> queue;
    bool busy = false;
    bool stopping = false;
    std::thread worker;
};

} // namespace qg
