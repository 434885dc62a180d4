#include "engine/platform/process_memory.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace qg
{
namespace
{

void* touched(size_t bytes)
{
    void* block = std::malloc(bytes);
    std::memset(block, 1, bytes);
    asm volatile("" : : "r"(block) : "memory"); // kept: the test reads its effect on the system
    return block;
}

// A large block freed makes glibc raise its thresholds by default; a worker's
// later blocks then come from its own arena and stay resident once freed.
TEST(ProcessMemoryTest, AWorkersFreedBlocksGoBackAfterALargeOneWasFreed)
{
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "glibc's own allocator only";
#endif
    TuneMalloc();
    long returnedKb = 0;
    std::thread worker(
        [&returnedKb]
        {
            std::free(touched(8u << 20));
            std::vector<void*> blocks;
            for (int i = 0; i < 24; ++i)
                blocks.push_back(touched(512u << 10));
            const long held = ReadProcessMemory().residentKb;
            for (void* block : blocks)
                std::free(block);
            returnedKb = held - ReadProcessMemory().residentKb;
        });
    worker.join();
    EXPECT_GT(returnedKb, 8 * 1024) << "of 12 MB freed";
}

} // namespace
} // namespace qg
