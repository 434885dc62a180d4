/*
 * Pins the generator's exact output and the edges of its ranges. Apart from the last test, each
 * one seeds generators of its own, so a failure repeats on every run. Draws() or a second
 * generator with the same seed shows how many raw draws a call used up. The rare lowest and
 * highest floats are reached by skipping a known number of draws.
 */
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace qg
{
namespace
{

// Seeds found by search whose draw at the given index has the lowest or the
// highest 24 bits that Value() maps.
constexpr uint64_t SEED_WITH_ZERO = 1336;
// Counts the draws to throw away, so the wanted one is the draw after them. A seed and its count
// belong together and hold only while the generator's sequence stays as it is.
constexpr int ZERO_AT = 642;
constexpr uint64_t SEED_WITH_ONE = 1175;
constexpr int ONE_AT = 5939;

Random skipped(uint64_t seed, int draws)
{
    Random r(seed);
    for (int i = 0; i < draws; ++i)
        r.NextUInt();
    return r;
}

TEST(Random, SameSeedGivesTheSameSequenceAndPinnedValues)
{
    Random a(12345);
    Random b(12345);
    const uint32_t golden[] = {2251339066u, 380381740u, 3135122815u, 3539316216u, 3092115165u};
    for (uint32_t expected : golden)
    {
        EXPECT_EQ(a.NextUInt(), expected);
        // Steps b along unchecked, so both generators stand five draws in when the loop below
        // compares them.
        b.NextUInt();
    }
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.NextUInt(), b.NextUInt());

    Random other(12346);
    EXPECT_NE(other.NextUInt(), golden[0]);

    // By now a has made 105 draws; seeding must restart both the sequence and the count, so one
    // more draw reads as 1.
    a.Seed(12345);
    EXPECT_EQ(a.NextUInt(), golden[0]);
    EXPECT_EQ(a.Draws(), 1u);
}

TEST(Random, ValueReachesBothEndsExactly)
{
    Random low = skipped(SEED_WITH_ZERO, ZERO_AT);
    EXPECT_EQ(low.Value(), 0.0f);
    Random high = skipped(SEED_WITH_ONE, ONE_AT);
    EXPECT_EQ(high.Value(), 1.0f);

    // The same draws give the exact ends of a float range, in either order.
    EXPECT_EQ(skipped(SEED_WITH_ZERO, ZERO_AT).Range(0.1f, 0.7f), 0.1f);
    EXPECT_EQ(skipped(SEED_WITH_ONE, ONE_AT).Range(0.1f, 0.7f), 0.7f);
    EXPECT_EQ(skipped(SEED_WITH_ONE, ONE_AT).Range(5.0f, -3.0f), -3.0f);
}

TEST(Random, FloatRangeStaysInsideAndUsesOneDraw)
{
    Random r(7);
    for (int i = 0; i < 10000; ++i)
    {
        float v = r.Range(-2.5f, 3.25f);
        ASSERT_GE(v, -2.5f);
        ASSERT_LE(v, 3.25f);
    }
    EXPECT_EQ(r.Draws(), 10000u);
}

TEST(Random, IntRangeExcludesUpperEnd)
{
    Random r(99);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i)
        seen.insert(r.Range(-3, 3));
    EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2}));
}

TEST(Random, DegenerateIntRangeReturnsLowerEndAndStillDraws)
{
    struct Case
    {
        int min, max;
    };
    for (Case c : {Case{5, 5}, Case{5, 3}, Case{0, 0}, Case{-4, -9}})
    {
        Random r(3);
        Random reference(3);
        EXPECT_EQ(r.Range(c.min, c.max), c.min);
        EXPECT_EQ(r.Draws(), 1u);
        reference.NextUInt();
        EXPECT_EQ(r.NextUInt(), reference.NextUInt()) << "the sequence moved on by one draw";
    }
}

TEST(Random, IntRangeCoversExtremeSpans)
{
    Random r(11);
    for (int i = 0; i < 1000; ++i)
    {
        int v = r.Range(INT32_MIN, INT32_MAX);
        // The span here is 2^32 - 1, too wide for an int, so a signed subtraction of the ends
        // would overflow.
        ASSERT_LT(v, INT32_MAX);
    }
}

TEST(Random, PointsLieInsideTheUnitCircleAndSphere)
{
    Random r(5);
    for (int i = 0; i < 5000; ++i)
    {
        glm::vec2 c = r.InsideUnitCircle();
        ASSERT_LE(c.x * c.x + c.y * c.y, 1.0f);
        glm::vec3 s = r.InsideUnitSphere();
        ASSERT_LE(s.x * s.x + s.y * s.y + s.z * s.z, 1.0f);
        glm::vec3 on = r.OnUnitSphere();
        ASSERT_NEAR(on.x * on.x + on.y * on.y + on.z * on.z, 1.0f, 1e-5f);
    }
    Random counted(5);
    counted.InsideUnitCircle();
    // The number of attempts depends on the seed, so only its evenness is checked.
    EXPECT_EQ(counted.Draws() % 2, 0u) << "two draws per attempt";
}

TEST(Random, GlobalIsOneGenerator)
{
    EXPECT_EQ(&Random::Global(), &Random::Global());
}

} // namespace
} // namespace qg
