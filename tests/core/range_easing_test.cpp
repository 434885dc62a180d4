/*
 * Checks random ranges and the sine easing curve. The range tests seed the global generator, then
 * look at the values seen, the number of draws or a second generator with the same seed.
 */
#include "core/helpers/easing.h"
#include "core/helpers/range.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace qg
{
namespace
{

TEST(Range, RandomIntCoversTheWholeBoundsTruncated)
{
    struct Case
    {
        Range range;
        std::set<int> values;
    };
    const Case cases[] = {
        {Range(2, 4), {2, 3, 4}},
        {Range(2.7f, 4.2f), {2, 3, 4}},
        {Range(5, 5), {5}},
        {Range(-2.5f, -1.5f), {-2, -1}},
    };
    Random::Global().Seed(8);
    for (const Case& c : cases)
    {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i)
            seen.insert(c.range.randomInt());
        EXPECT_EQ(seen, c.values) << c.range.min << ".." << c.range.max;
    }
    Random::Global().Seed(8);
    // A range with a single value still uses one draw, so the width of a range does not shift
    // later results.
    Range(0, 0).randomInt();
    EXPECT_EQ(Random::Global().Draws(), 1u);
}

TEST(Range3, DrawsXThenYThenZ)
{
    Range3 r(Vec3(0, 10, 100), Vec3(1, 20, 200));
    Random::Global().Seed(31);
    Vec3 v = r.random();
    Random reference(31);
    // Drawn in separate statements because C++ leaves the evaluation order of function arguments
    // open.
    float x = reference.Range(0.0f, 1.0f);
    float y = reference.Range(10.0f, 20.0f);
    float z = reference.Range(100.0f, 200.0f);
    EXPECT_EQ(v, Vec3(x, y, z));
    EXPECT_EQ(Random::Global().Draws(), 3u);
}

TEST(Easing, OutSineRunsFromStartToStartPlusChange)
{
    EXPECT_FLOAT_EQ(Easing::OutSine(0.0f, 2.0f, 3.0f, 1.5f), 2.0f);
    EXPECT_FLOAT_EQ(Easing::OutSine(1.5f, 2.0f, 3.0f, 1.5f), 5.0f);
    // The arguments are time, start, change and duration. Half the time gives 2 + 3 * sin(45°),
    // about 4.12.
    EXPECT_NEAR(Easing::OutSine(0.75f, 2.0f, 3.0f, 1.5f), 2.0f + 3.0f * std::sqrt(0.5f), 1e-5f);
    EXPECT_GT(Easing::OutSine(0.75f, 0.0f, 1.0f, 1.5f), 0.5f) << "eases out: more than half at half time";
    EXPECT_FLOAT_EQ(Easing::OutSine(0.0f, 2.0f, 3.0f, 0.0f), 5.0f) << "no duration is finished, not NaN";
}

} // namespace
} // namespace qg
