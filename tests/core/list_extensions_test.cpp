/*
 * Checks the random and end-of-list helpers for vectors and fixed arrays, including their answers
 * for empty input. Tests of random picks seed the global generator and a local one alike, then
 * repeat the expected draws on the local one to predict the result. This ties the helpers to the
 * number and order of their draws, not just to plausible values.
 */
#include "core/helpers/array_extensions.h"
#include "core/helpers/list_extensions.h"
#include "engine/core/maths.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace qg
{
namespace
{

TEST(ListExtensions, EmptyListsGiveTheEmptyValueWithoutDrawing)
{
    std::vector<Vec2> points;
    std::vector<std::string> names;
    std::vector<int*> pointers;
    Random::Global().Seed(3);
    EXPECT_EQ(ListExtensions::PopRandom(points), Vec2(0, 0));
    EXPECT_EQ(ListExtensions::PickRandom(names), "");
    EXPECT_EQ(ListExtensions::First(pointers), nullptr);
    EXPECT_EQ(ListExtensions::Last(names), "");
    EXPECT_EQ(ListExtensions::PopLast(points), Vec2(0, 0));
    EXPECT_TRUE(ListExtensions::PickRandom(names, 4).empty());
    // Draws counts from the last Seed. An empty list must not use up a number, otherwise it would
    // shift the results of later draws in a seeded run.
    EXPECT_EQ(Random::Global().Draws(), 0u);
}

TEST(ListExtensions, FirstLastAndPops)
{
    std::vector<int> v = {4, 5, 6};
    EXPECT_EQ(ListExtensions::First(v), 4);
    EXPECT_EQ(ListExtensions::Last(v), 6);
    EXPECT_EQ(ListExtensions::PopLast(v), 6);
    EXPECT_EQ(v, (std::vector<int>{4, 5}));

    Random::Global().Seed(9);
    Random reference(9);
    std::vector<int> w = {10, 11, 12, 13};
    // The upper bound is exclusive, so four elements give an index of 0 to 3. An index of 2, for
    // instance, means that 12 is popped and 10, 11 and 13 remain.
    int index = reference.Range(0, 4);
    EXPECT_EQ(ListExtensions::PopRandom(w), 10 + index);
    EXPECT_EQ(w.size(), 3u);
    EXPECT_EQ(std::count(w.begin(), w.end(), 10 + index), 0);
    // The second draw of both generators, now over the three elements left. It matches only if
    // PopRandom used exactly one draw.
    EXPECT_EQ(ListExtensions::PickRandom(w), w[size_t(reference.Range(0, 3))]);
    EXPECT_EQ(w.size(), 3u) << "PickRandom leaves the list";
}

TEST(ListExtensions, PickingMoreThanThereAreGivesAllInDrawOrder)
{
    const std::vector<int> source = {1, 2, 3};
    Random::Global().Seed(40);
    std::vector<int> picked = ListExtensions::PickRandom(source, 5);
    EXPECT_EQ(source, (std::vector<int>{1, 2, 3})) << "the source stays as it is";
    EXPECT_TRUE(std::is_permutation(picked.begin(), picked.end(), source.begin()));
    EXPECT_EQ(Random::Global().Draws(), 3u) << "one PopRandom per pick";

    Random reference(40);
    std::vector<int> pool = source, expected;
    // Rebuilds the picks by hand: each draw covers only what is still in the pool, and erasing
    // closes the gap, so the same index can mean another element next time. Drawing three times
    // from the full list would allow repeats.
    while (!pool.empty())
    {
        size_t i = size_t(reference.Range(0, int(pool.size())));
        expected.push_back(pool[i]);
        pool.erase(pool.begin() + long(i));
    }
    EXPECT_EQ(picked, expected);
    EXPECT_EQ(ListExtensions::PickRandom(source, 2).size(), 2u);
    // A negative count is treated like zero and gives an empty list.
    EXPECT_TRUE(ListExtensions::PickRandom(source, -1).empty());
}

TEST(ListExtensions, CloneIsShallowAndIndependent)
{
    int shared = 1;
    std::vector<int*> v = {&shared};
    std::vector<int*> c = ListExtensions::Clone(v);
    // Growing the copy leaves the original at one element, while both still point to the same int.
    c.push_back(nullptr);
    EXPECT_EQ(v.size(), 1u);
    EXPECT_EQ(c[0], &shared);
}

TEST(ArrayExtensions, WorkOnFixedArrays)
{
    std::array<float, 3> a = {1.5f, 2.5f, 3.5f};
    // A zero-length array has no element to return, so First, Last and PickRandom give 0.0f, and
    // PickRandom does so without a draw.
    std::array<float, 0> none{};
    EXPECT_EQ(ArrayExtensions::First(a), 1.5f);
    EXPECT_EQ(ArrayExtensions::Last(a), 3.5f);
    EXPECT_EQ(ArrayExtensions::First(none), 0.0f);
    EXPECT_EQ(ArrayExtensions::Last(none), 0.0f);
    Random::Global().Seed(2);
    EXPECT_EQ(ArrayExtensions::PickRandom(none), 0.0f);
    EXPECT_EQ(Random::Global().Draws(), 0u);
    Random reference(2);
    EXPECT_EQ(ArrayExtensions::PickRandom(a), a[size_t(reference.Range(0, 3))]);
}

} // namespace
} // namespace qg
