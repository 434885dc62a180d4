/*
 * Pins down the number, colour, angle, curve, layer mask and random helpers with small tables of
 * inputs and results. Log output counts as part of the behaviour, so the parsing tests capture it
 * and check the lines. The random helpers and both shuffles draw from Random::Global(), so those
 * tests seed it first and replay the same draws with a separate generator or compare the number of
 * draws.
 */
#include "core/helpers/general_helper.h"
#include "core/helpers/list_extensions.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"

#include <gtest/gtest.h>

#include <cmath>

namespace qg
{
namespace
{

TEST(GeneralHelper, FloatParseAcceptsEitherSeparatorAndTrailingF)
{
    struct Case
    {
        const char* text;
        float value;
        int warnings; // 0 when the strict parse took it
    };
    // Text the strict parse refuses goes through the manual one, which logs two warnings; -1 marks
    // text that gives no value at all. The manual parse stops at a second separator, so "1.2.3"
    // gives 1.2, while the exponent in "1e5" makes it fail.
    const Case cases[] = {
        {"7", 7.0f, 0},    {"1.25", 1.25f, 0}, {"-0.5", -0.5f, 0},   {"+3", 3.0f, 0},    {".5", 0.5f, 0},
        {"7f", 7.0f, 2},   {"1,25", 1.25f, 2}, {"-1,25", -1.25f, 2}, {"-0,5", -0.5f, 2}, {"2f", 2.0f, 2},
        {"0.5f", 0.5f, 2}, {"3,05", 3.05f, 2}, {" 7", 7.0f, 2},      {"1.2.3", 1.2f, 2}, {"1e5", 0.0f, -1},
        {"", 0.0f, -1},    {"abc", 0.0f, -1},  {"1,x", 0.0f, -1},
    };
    for (const Case& c : cases)
    {
        // A new capture for each case, so that warnings of earlier cases are not counted.
        LogCapture capture;
        std::optional<float> v = GeneralHelper::floatParse(c.text);
        if (c.warnings < 0)
        {
            EXPECT_FALSE(v) << '"' << c.text << '"';
            continue;
        }
        ASSERT_TRUE(v) << '"' << c.text << '"';
        EXPECT_FLOAT_EQ(*v, c.value) << '"' << c.text << '"';
        EXPECT_EQ(capture.Count(LogLevel::Warning), c.warnings) << '"' << c.text << '"';
    }
}

TEST(GeneralHelper, FloatParseLogsWhatItDid)
{
    LogCapture capture;
    GeneralHelper::floatParse("-1,25");
    ASSERT_EQ(capture.Lines().size(), 3u);
    EXPECT_EQ(capture.Lines()[0].text, "Can't parse value str to float.. doing it manually!");
    EXPECT_EQ(capture.Lines()[1].level, LogLevel::Message);
    // Two digits follow the separator, so the fraction is 25 divided by 100.
    EXPECT_EQ(capture.Lines()[1].text, "100") << "the divisor";
    EXPECT_EQ(capture.Lines()[2].text, "Converted -1.25 -> -1.25");
}

TEST(GeneralHelper, ColorToHexGivesUpperCaseRgb)
{
    EXPECT_EQ(GeneralHelper::ColorToHex(Color::FromBytes(255, 128, 0)), "FF8000");
    // 1 is padded to "01", 171 is AB and 205 is CD; the alpha of 7 does not appear.
    EXPECT_EQ(GeneralHelper::ColorToHex(Color::FromBytes(1, 171, 205, 7)), "01ABCD");
    EXPECT_EQ(GeneralHelper::ColorToHex(Color(2.0f, -1.0f, 0.0f)), "FF0000") << "channels are clamped";
}

TEST(GeneralHelper, TolerantComparisons)
{
    // The limits differ: the scalar comparison excludes the epsilon, while the vector one includes
    // it, as the 3-4-5 triangle with a distance of exactly 5 shows.
    EXPECT_TRUE(GeneralHelper::NearlyEqual(1.0f, 1.05f, 0.1f));
    EXPECT_FALSE(GeneralHelper::NearlyEqual(1.0f, 1.1f, 0.1f)) << "the epsilon itself is not below";
    EXPECT_TRUE(GeneralHelper::NearlyEqual3(Vec3(0), Vec3(3, 4, 0), 5.0f)) << "the distance itself counts";
    EXPECT_FALSE(GeneralHelper::NearlyEqual3(Vec3(0), Vec3(3, 4, 0), 4.99f));
}

TEST(GeneralHelper, HeadingsOnTheGroundPlane)
{
    struct Case
    {
        Vec2 vec;
        float deg;
    };
    // Headings run clockwise from the positive y axis and are not negative here: (-1, 0) is 270,
    // not -90.
    for (Case c :
         {Case{{1, 0}, 90}, Case{{0, 1}, 0}, Case{{0, -1}, 180}, Case{{-1, 0}, 270}, Case{{1, -1}, 135}})
        EXPECT_NEAR(GeneralHelper::Vec2Deg(c.vec), c.deg, 1e-4f) << c.vec.x << "," << c.vec.y;

    struct PosCase
    {
        Vec3 target;
        float deg;
    };
    // Height is ignored, so (0, 5, -3) is plainly 180. The same direction can have another number
    // than in Vec2Deg: negative x gives -90 here, while the diagonal (-1, -1) stays at 225.
    for (PosCase c : {PosCase{{0, 0, 1}, 0}, PosCase{{1, 0, 0}, 90}, PosCase{{0, 5, -3}, 180},
                      PosCase{{-2, 0, 0}, -90}, PosCase{{-1, 0, -1}, 225}})
        EXPECT_NEAR(GeneralHelper::GetYRotationFromPosToPos(Vec3(0), c.target), c.deg, 1e-4f)
            << c.target.x << "," << c.target.z;
}

TEST(GeneralHelper, AZeroDirectionGivesAFiniteHeading)
{
    // Positions on one spot (heights aside) and the zero vector give heading 0.
    float same = GeneralHelper::GetYRotationFromPosToPos(Vec3(4, 1, 4), Vec3(4, 9, 4));
    EXPECT_FALSE(std::isnan(same));
    EXPECT_FLOAT_EQ(same, 0.0f);
    EXPECT_FLOAT_EQ(GeneralHelper::Vec2Deg(Vec2(0.0f)), 0.0f);
}

TEST(GeneralHelper, VectorAndCurveMaths)
{
    EXPECT_EQ(GeneralHelper::Vec3Multiply(Vec3(1, 2, 3), Vec3(4, 5, -6)), Vec3(4, 10, -18));
    // This angle is counted from the x axis, so 90 gives (0, 1), a vector for which Vec2Deg gives
    // 0. The two are not inverses.
    Vec2 d = GeneralHelper::Deg2Vec(90.0f);
    EXPECT_NEAR(d.x, 0.0f, 1e-6f);
    EXPECT_NEAR(d.y, 1.0f, 1e-6f);
    Vec2 p0(0, 0), p1(2, 4), p2(4, 0);
    EXPECT_EQ(GeneralHelper::QuadricBezier(p0, p1, p2, 0.0f), p0);
    EXPECT_EQ(GeneralHelper::QuadricBezier(p0, p1, p2, 1.0f), p2);
    // At the middle the weights are 0.25, 0.5 and 0.25, so x is 1 + 1 and y is 2 + 0.
    EXPECT_EQ(GeneralHelper::QuadricBezier(p0, p1, p2, 0.5f), Vec2(2, 2));
}

TEST(GeneralHelper, RaycastMaskLeavesOutDoodadsIgnoreRaycastAndOwnLayer)
{
    GameObject unit("Unit");
    unit.SetLayer(9);
    uint32_t mask = GeneralHelper::CreateRaycastMaskForUnit(unit);
    uint32_t expected = ~0u & ~(1u << 2) & ~(1u << 9);
    // A negative index means the layer is not defined; shifting by it would be undefined
    // behaviour, so the bit is cleared only for a real layer.
    if (int doodads = Layers::NameToLayer("Doodads"); doodads >= 0)
        expected &= ~(1u << doodads);
    EXPECT_EQ(mask, expected);
    EXPECT_TRUE(mask & 1u) << "the default layer is hit";
}

TEST(GeneralHelper, RandomDirectionsAreUnitLengthAndUseTheGlobalGenerator)
{
    Random::Global().Seed(21);
    for (int i = 0; i < 200; ++i)
    {
        Vec2 p = GeneralHelper::GetPointOnUnitCircle();
        ASSERT_NEAR(glm::length(p), 1.0f, 1e-5f);
        Vec3 around = GeneralHelper::GetRandomPosAroundCenter(Vec3(10, 3, -2), 2.5f);
        ASSERT_EQ(around.y, 3.0f);
        // Subtracting the centre (10, -2) leaves the offset on the ground, whose length must be
        // the radius.
        ASSERT_NEAR(glm::length(Vec2(around.x - 10, around.z + 2)), 2.5f, 1e-4f);
    }
    Random::Global().Seed(21);
    Random reference(21);
    // The same seed and the same steps give the same bits, so an exact comparison is possible.
    Vec2 expected = glm::normalize(reference.InsideUnitCircle());
    EXPECT_EQ(GeneralHelper::GetPointOnUnitCircle(), expected);
}

// The partner of each swap, drawn as each shuffle draws it.
std::vector<int> referenceShuffle(uint64_t seed, int n, bool wholeRange)
{
    std::vector<int> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[size_t(i)] = i;
    Random r(seed);
    // The upper bound is exclusive. With wholeRange the partner is any index, otherwise one from 0
    // to i; both make n - 1 draws, which is 9 for ten elements.
    for (int i = n - 1; i >= 1; --i)
        std::swap(v[size_t(r.Range(0, wholeRange ? n : i + 1))], v[size_t(i)]);
    return v;
}

TEST(Shuffles, BothDrawFromTheGlobalGeneratorInTheirOwnWay)
{
    const std::vector<int> ordered = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    std::vector<int> whole = ordered, fisherYates = ordered;
    Random::Global().Seed(77);
    GeneralHelper::Shuffle(whole);
    EXPECT_EQ(Random::Global().Draws(), 9u);
    // Seeding again restarts the sequence and the draw counter, so both shuffles begin from the
    // same state.
    Random::Global().Seed(77);
    ListExtensions::Shuffle(fisherYates);
    EXPECT_EQ(Random::Global().Draws(), 9u);

    EXPECT_EQ(whole, referenceShuffle(77, 10, true));
    EXPECT_EQ(fisherYates, referenceShuffle(77, 10, false));
    EXPECT_NE(whole, fisherYates) << "the two shuffles differ for the same seed";
    EXPECT_TRUE(std::is_permutation(whole.begin(), whole.end(), ordered.begin()));

    int array[4] = {0, 1, 2, 3};
    Random::Global().Seed(5);
    GeneralHelper::Shuffle(array);
    EXPECT_EQ(GeneralHelper::MakeList(array), referenceShuffle(5, 4, true));
}

TEST(Shuffles, NoneOrOneElementDrawsNothing)
{
    for (int n : {0, 1})
    {
        // Parentheses are needed: braces would make a list holding n and 7 instead of n sevens.
        std::vector<int> a(size_t(n), 7), b(size_t(n), 7);
        Random::Global().Seed(1);
        GeneralHelper::Shuffle(a);
        ListExtensions::Shuffle(b);
        EXPECT_EQ(Random::Global().Draws(), 0u);
    }
}

} // namespace
} // namespace qg
