#include "engine/audio/clip_preparer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace qg
{
namespace
{

std::shared_ptr<AudioClip> deferredClip(std::function<std::vector<int16_t>()> maker)
{
    return AudioClip::Deferred("clip", 1, 22050, 10, std::move(maker));
}

// Clips are made off the caller's thread, in order; one released before its
// turn is not made at all, and the preparer can go with work still queued.
TEST(ClipPreparer, MakesClipsOnItsWorkerAndPassesOverReleasedOnes)
{
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::thread::id makerThread;
    std::atomic<int> made{0};
    ClipPreparer preparer;
    auto first = deferredClip(
        [&]
        {
            makerThread = std::this_thread::get_id();
            released.wait(); // holds the worker while the next clip goes
            ++made;
            return std::vector<int16_t>(10, 1);
        });
    auto dropped = deferredClip(
        [&]
        {
            ++made;
            return std::vector<int16_t>(10, 2);
        });
    auto kept = deferredClip(
        [&]
        {
            ++made;
            return std::vector<int16_t>(10, 3);
        });
    preparer.Add(first);
    preparer.Add(dropped);
    preparer.Add(kept);
    std::weak_ptr<AudioClip> droppedWatch = dropped;
    dropped.reset();
    release.set_value();
    preparer.Drain();

    EXPECT_TRUE(droppedWatch.expired());
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(first->IsMade());
    EXPECT_TRUE(kept->IsMade());
    EXPECT_NE(makerThread, std::this_thread::get_id());
    EXPECT_EQ(kept->Samples()[0], 3);

    // Made clips, and clips in memory from the start, are not queued again.
    preparer.Add(kept);
    preparer.Add(AudioClip::FromSamples("plain", 1, 22050, std::vector<int16_t>(4, 0)));
    preparer.Drain();
    EXPECT_EQ(made, 2);

    ClipPreparer leaving;
    leaving.Add(deferredClip([] { return std::vector<int16_t>(10, 0); }));
}

} // namespace
} // namespace qg
