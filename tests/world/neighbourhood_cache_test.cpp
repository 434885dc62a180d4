#include "world/layout/neighbourhood_cache.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// A change forgets exactly the answers of its 3x3 neighbourhood, inside the
// box only; cells outside the box are never kept.
TEST(NeighbourhoodCache, AChangeForgetsItsNeighbourhoodOnly)
{
    NeighbourhoodCache cache(-2, 3, 4, 8);
    for (int y = 3; y <= 8; ++y)
        for (int x = -2; x <= 4; ++x)
            cache.Keep(x, y, 7);
    cache.Keep(5, 3, 7);
    cache.Keep(-3, 8, 7);
    cache.Keep(0, 9, 7);
    EXPECT_EQ(cache.Get(5, 3), NeighbourhoodCache::Unknown);
    EXPECT_EQ(cache.Get(-3, 8), NeighbourhoodCache::Unknown);
    EXPECT_EQ(cache.Get(0, 9), NeighbourhoodCache::Unknown);

    cache.Changed(4, 3); // a corner of the box: its neighbours outside are skipped
    cache.Changed(0, 6);
    for (int y = 3; y <= 8; ++y)
        for (int x = -2; x <= 4; ++x)
        {
            const bool nearCorner = x >= 3 && y <= 4;
            const bool nearMiddle = x >= -1 && x <= 1 && y >= 5 && y <= 7;
            EXPECT_EQ(cache.Get(x, y), nearCorner || nearMiddle ? NeighbourhoodCache::Unknown : 7)
                << x << "," << y;
        }
}

TEST(NeighbourhoodCache, AnEmptyBoxKeepsNothing)
{
    NeighbourhoodCache cache(5, 5, 4, 9);
    cache.Keep(5, 5, 3);
    cache.Changed(5, 5);
    EXPECT_EQ(cache.Get(5, 5), NeighbourhoodCache::Unknown);
}

} // namespace
} // namespace qg
