/*
 * Checks the noise functions and the terrain generator by recomputing their results from short
 * formulas. The noise tests make a base grid from a seeded generator and compare single octaves
 * and their weighted sum cell by cell. The generator tests construct a small level by hand, adjust
 * it, run GenerateTerrain and then read the nodes and cell heights it left behind. The random
 * source is global, so every test that draws from it seeds it first.
 */
#include "tests/world/test_levels.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "world/terrain/perlin_noise.h"
#include "world/terrain/terrain_generator.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// Despite its name the function follows 3t² - 2t³: at t = 0.25 that is 0.1875 - 0.03125 = 0.15625.
// Values of t outside 0 to 1 are clamped to the ends. With the last argument true a negative end
// counts as absent and the other end is returned unblended; with false it is blended like any
// number.
TEST(PerlinNoise, InterpolationIsSmoothStep)
{
    EXPECT_FLOAT_EQ(PerlinNoise::InterpolateCosine(0, 1, 0.5f, false), 0.5f);
    EXPECT_FLOAT_EQ(PerlinNoise::InterpolateCosine(0, 1, 0.25f, false), 0.15625f);
    EXPECT_FLOAT_EQ(PerlinNoise::InterpolateCosine(2, 4, 3.0f, false), 4.0f);
    EXPECT_FLOAT_EQ(PerlinNoise::InterpolateCosine(2, 4, -1.0f, false), 2.0f);
    EXPECT_FLOAT_EQ(PerlinNoise::InterpolateCosine(-1, 3, 0.3f, true), 3.0f);
    EXPECT_FLOAT_EQ(PerlinNoise::InterpolateCosine(2, -1, 0.3f, true), 2.0f);
    EXPECT_NE(PerlinNoise::InterpolateCosine(-1, 3, 0.3f, false), 3.0f);
}

TEST(PerlinNoise, OctavesSampleTheirPeriodAndWrap)
{
    Random::Global().Seed(4);
    // Width comes before height here, while the grid is indexed row first. One number is drawn per
    // cell, 15 in all.
    NoiseGrid base = PerlinNoise::GenerateNoise2D(3, 5);
    ASSERT_EQ(base.Rows(), 5);
    ASSERT_EQ(base.Columns(), 3);
    EXPECT_EQ(Random::Global().Draws(), 15u);

    // Octave 0 has a period of 1, so every cell is its own sample point and comes back unchanged.
    NoiseGrid same = PerlinNoise::GenerateSmoothNoise2D(base, 0, false);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_FLOAT_EQ(same(i, j), base(i, j));

    // Period 8 over 5 rows and 3 columns wraps: every cell blends rows 0 and
    // (0 + 8) mod 5 = 3, and columns 0 and (0 + 8) mod 3 = 2.
    NoiseGrid wide = PerlinNoise::GenerateSmoothNoise2D(base, 3, false);
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 3; ++j)
        {
            // Both samples on this line lie in column 0 and are blended by the row i. The column j
            // enters only in the final blend.
            const float top = PerlinNoise::InterpolateCosine(base(0, 0), base(3, 0), i / 8.0f, false);
            const float bottom = PerlinNoise::InterpolateCosine(base(0, 2), base(3, 2), i / 8.0f, false);
            EXPECT_FLOAT_EQ(wide(i, j), PerlinNoise::InterpolateCosine(top, bottom, j / 8.0f, false));
        }
}

TEST(PerlinNoise, OctaveSumIsNormalisedWeighting)
{
    Random::Global().Seed(9);
    NoiseGrid base = PerlinNoise::GenerateNoise2D(12, 10);
    // With a persistance of 1 all four octaves weigh the same, a quarter each after normalising.
    NoiseGrid equal = PerlinNoise::GeneratePerlinNoise2D(base, 4, 1.0f);
    // Each finer octave weighs a hundredth of the next coarser one, so octave 3 holds about 0.99
    // of the sum. That leaves a difference of roughly 0.01 at most, inside the tolerance of 0.02.
    NoiseGrid coarse = PerlinNoise::GeneratePerlinNoise2D(base, 4, 0.01f);
    NoiseGrid period8 = PerlinNoise::GenerateSmoothNoise2D(base, 3, false);
    for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 12; ++j)
        {
            float mean = 0;
            for (int o = 0; o < 4; ++o)
                mean += PerlinNoise::GenerateSmoothNoise2D(base, o, false)(i, j) / 4.0f;
            EXPECT_NEAR(equal(i, j), mean, 1e-5f);
            EXPECT_NEAR(coarse(i, j), period8(i, j), 0.02f);
            EXPECT_GE(equal(i, j), 0.0f);
            EXPECT_LE(equal(i, j), 1.0f);
        }
    // A persistance of 0 weights nothing; the sum stays 0 instead of 0 / 0.
    NoiseGrid zero = PerlinNoise::GeneratePerlinNoise2D(base, 4, 0.0f);
    EXPECT_EQ(zero(3, 3), 0.0f);
}

// A hand-made map of 6 rows and 7 columns: one block owning a 3 by 2 ground
// with a ring around it, and cells of every type.
struct HandMadeLevel
{
    // The members own what the raw pointers refer to: the block points to its section, and the map
    // cells point to the block.
    std::unique_ptr<test::TestLevel> level = test::MakeSmallLevel();
    std::shared_ptr<LevelSection> section = std::make_shared<LevelSection>(0, -1, std::vector<MapBlockTemplate>{});
    std::shared_ptr<MapBlock> block;

    HandMadeLevel(MapBlockMaterial material, float threshold)
    {
        Random::Global().Seed(1);
        // Setup has to run before the lines below, because it fills sections from the small
        // level's shape and they are replaced here. It also sets textures and heightFactor, so a
        // test that wants other values changes them after construction.
        level->Setup();
        MapBlockTemplate t(2, 1);
        t.material = material;
        t.heightThreshold = threshold;
        block = std::make_shared<MapBlock>(std::make_shared<MapBlockTemplate>(t), 1, 1);
        block->section = section.get();
        section->blocks = {block};
        level->sections = {section};
        level->map = std::make_shared<MapGrid>(6, 7);
        MapGrid& map = *level->map;
        // Row 0, row 5, column 0 and column 6 keep default cells without a block.
        for (int r = 1; r <= 4; ++r)
            for (int c = 1; c <= 5; ++c)
                map(r, c) = MapCell(block->baseRect.Contains(float(c), float(r)) ? MapCellType::Reserved
                                                                                  : MapCellType::BorderVisible,
                                    block.get());
        map(1, 1).type = MapCellType::BorderHidden;
        map(4, 5).type = MapCellType::Border;
    }
};

TEST(TerrainGenerator, NodesFollowCellsBlocksAndTextures)
{
    HandMadeLevel hand(MapBlockMaterial::Natural, 0.0f);
    // Taken after the construction, so draws made while setting the level up are not counted.
    // GenerateTerrain then makes 126 draws, three for each of the 42 cells.
    const uint64_t before = Random::Global().Draws();
    TerrainGenerator::GenerateTerrain(*hand.level);
    EXPECT_EQ(Random::Global().Draws() - before, 3u * 6u * 7u);
    const TerrainNodeGrid& nodes = *hand.level->nodes;
    ASSERT_EQ(nodes.Rows(), 6);
    ASSERT_EQ(nodes.Columns(), 7);
    EXPECT_EQ(nodes(2, 2).type, TerrainType::Ground);
    EXPECT_EQ(nodes(1, 1).type, TerrainType::CliffDeep);
    EXPECT_EQ(nodes(1, 2).type, TerrainType::Cliff);
    // A Border cell yields an empty node just like an untouched cell, even though it belongs to
    // the block.
    EXPECT_EQ(nodes(4, 5).type, TerrainType::Empty);
    EXPECT_EQ(nodes(0, 0).type, TerrainType::Empty);
    EXPECT_EQ(nodes(0, 0).material, MapBlockMaterial::None);
    EXPECT_EQ(nodes(2, 2).material, MapBlockMaterial::Natural);
    EXPECT_EQ(nodes(0, 0).texture, hand.level->baseTexture);
    EXPECT_EQ(nodes(1, 2).texture, hand.level->baseTexture);
    // Column 4 gives x = 4 * 4 - 2 = 14 and row 3 gives z = 10; y is the height stored in the
    // cell.
    EXPECT_EQ(nodes(3, 4).position, Vec3(14, (*hand.level->map)(3, 4).height, 10));

    const float factor = hand.level->heightFactor;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c)
        {
            const float h = nodes(r, c).position.y;
            // Heights are factor * (noise - 0.5) with noise from 0 to 1, so a factor of 5 allows
            // -2.5 to 2.5. Rim nodes lack a neighbour on some side and get a straight-up normal.
            EXPECT_LE(std::abs(h), factor / 2 + 1e-5f);
            if (r == 0 || c == 0 || r == 5 || c == 6)
                EXPECT_EQ(nodes(r, c).normal, Vec3(0, 1, 0));
            else
                EXPECT_NEAR(glm::length(nodes(r, c).normal), 1.0f, 1e-5f);
        }
}

TEST(TerrainGenerator, FullThresholdFlattensTheWholeBlock)
{
    HandMadeLevel hand(MapBlockMaterial::Manmade, 1.0f);
    hand.level->manmadeTextures.clear();
    TerrainGenerator::GenerateTerrain(*hand.level);
    const MapGrid& map = *hand.level->map;
    // averageHeight is on the noise scale of 0 to 1: an average of 0.7 with a factor of 5 would
    // put the whole block, ring included, at height 1.
    const float expected = hand.level->heightFactor * (hand.block->averageHeight - 0.5f);
    for (int r = 1; r <= 4; ++r)
        for (int c = 1; c <= 5; ++c)
            EXPECT_FLOAT_EQ(map(r, c).height, expected) << r << "," << c;
    // Flat block: the inner normals point straight up.
    EXPECT_NEAR(hand.level->nodes->operator()(2, 3).normal.y, 1.0f, 1e-5f);
    // No manmade textures: manmade ground gets none; its cliffs keep the base.
    EXPECT_EQ((*hand.level->nodes)(2, 2).texture, nullptr);
    EXPECT_EQ((*hand.level->nodes)(1, 2).texture, hand.level->baseTexture);
}

// The cross-product sum over the four neighbours reduces to the central
// difference normal (hW - hE, 8, hS - hN): it leans away from rising ground.
TEST(TerrainGenerator, NormalsLeanAwayFromRisingGround)
{
    HandMadeLevel hand(MapBlockMaterial::Both, 0.0f);
    // The steeper field makes the normals tilt clearly. It must be set after the constructor,
    // whose Setup call puts 5 here.
    hand.level->heightFactor = 40.0f;
    TerrainGenerator::GenerateTerrain(*hand.level);
    const TerrainNodeGrid& nodes = *hand.level->nodes;
    EXPECT_EQ(nodes(2, 2).texture, hand.level->baseTexture); // material Both keeps the base texture
    for (int r = 1; r < 5; ++r)
        for (int c = 1; c < 6; ++c)
        {
            const float hW = nodes(r, c - 1).position.y, hE = nodes(r, c + 1).position.y;
            const float hS = nodes(r - 1, c).position.y, hN = nodes(r + 1, c).position.y;
            // The 8 is the distance between opposite neighbours, two steps of 4. With hW = 1, hE =
            // 3 and hS = hN the vector is (-2, 8, 0), which leans towards the lower west side.
            const Vec3 expected = glm::normalize(Vec3(hW - hE, 8.0f, hS - hN));
            EXPECT_NEAR(glm::distance(nodes(r, c).normal, expected), 0.0f, 1e-5f) << r << "," << c;
        }
}

} // namespace
} // namespace qg
