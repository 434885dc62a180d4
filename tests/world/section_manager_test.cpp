/*
 * Checks how SectionManager gathers the blocks of its sections, finds the main path and looks up a
 * block by world position. One test links five sections by hand and calls PostInit itself; the
 * other lets LevelBuilder fill the registry in its first step and compares it with the level's own
 * sections.
 */
#include "tests/world/test_levels.h"

#include "engine/core/log.h"
#include "world/layout/section_manager.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

// The section shares ownership of the block, while the block points back with a bare pointer, so
// the section has to outlive uses of block->section.
std::shared_ptr<MapBlock> blockAt(LevelSection& section, int x, int y, MapBlockPositionType type)
{
    auto block = std::make_shared<MapBlock>(std::make_shared<MapBlockTemplate>(2, 2), x, y);
    block->positionType = type;
    block->section = &section;
    section.blocks.push_back(block);
    return block;
}

TEST(SectionManager, MainPathFollowsParentsFromTheLastSection)
{
    // Sections 0 <- 1 <- 2 and 1 <- 3 <- 4: the path is 0, 1, 3, 4.
    SectionManager registry;
    // The index is the section id and the value its parent's id. Walking back from section 4 gives
    // 4, 3, 1, 0, so section 2 stays off the path although its first block is marked MainPath.
    const int parents[] = {-1, 0, 1, 1, 3};
    std::vector<std::vector<std::shared_ptr<MapBlock>>> blocks(5);
    for (int id = 0; id < 5; ++id)
    {
        auto section = std::make_shared<LevelSection>(id, parents[id], std::vector<MapBlockTemplate>{});
        blocks[size_t(id)].push_back(blockAt(
            *section, 10 * id, 0, id == 0 ? MapBlockPositionType::Start : MapBlockPositionType::MainPath));
        blocks[size_t(id)].push_back(blockAt(*section, 10 * id, 5, MapBlockPositionType::SidePath));
        registry.sections.push_back(section);
    }
    blocks[4][0]->positionType = MapBlockPositionType::End;
    registry.PostInit();
    EXPECT_EQ(registry.BlockCount(), 10);
    // Blocks are listed section by section, two for each, so index 3 is the second block of
    // section 1.
    EXPECT_EQ(registry.Blocks()[3], blocks[1][1].get());
    const std::vector<MapBlock*> expected{blocks[0][0].get(), blocks[1][0].get(), blocks[3][0].get(),
                                          blocks[4][0].get()};
    EXPECT_EQ(registry.GetMainPathMapBlocks(), expected);

    // Debug colours by position type.
    registry.DrawLevelSections();
    EXPECT_EQ(blocks[0][0]->debugColor, Color(0, 1, 0, 0.6f));
    EXPECT_EQ(blocks[1][0]->debugColor, Color(1, 0, 0, 0.6f));
    EXPECT_EQ(blocks[4][0]->debugColor, Color(0, 0, 1, 0.6f));
    EXPECT_EQ(blocks[2][1]->debugColor, Color(1, 0.5f, 0.5f, 0.6f));
}

TEST(SectionManager, BuildFillsTheRegistryAndPositionsFindTheirBlock)
{
    LogCapture quiet;
    auto level = test::MakeSmallLevel();
    SectionManager registry;
    const Context none("level");
    LevelBuilder builder(none);
    // The registry is handed over before the first step runs, because that step fills it.
    builder.sectionRegistry = &registry;
    test::AttachLevel(builder, *level, 7);
    while (builder.LevelProcessingStep() < 1)
        builder.ProcessLevelGeneration();
    ASSERT_EQ(registry.SectionCount(), int(level->sections.size()));
    ASSERT_EQ(registry.BlockCount(), int(registry.Blocks().size()));

    // The expected order: sections in level order, and the blocks of each in their own order. The
    // position checks below also use it to tell which of two overlapping blocks comes first.
    std::vector<MapBlock*> all;
    for (const auto& section : level->sections)
        for (const auto& block : section->blocks)
            all.push_back(block.get());
    EXPECT_EQ(registry.Blocks(), all);
    for (MapBlock* block : registry.GetMainPathMapBlocks())
        EXPECT_NE(block->positionType, MapBlockPositionType::SidePath);
    EXPECT_EQ(registry.GetMainPathMapBlocks().front(), all.front());

    for (MapBlock* block : all)
    {
        const Rect& w = block->worldRect;
        // The lower edges belong to the block, the upper ones do not.
        MapBlock* found = registry.FindMapBlockByPosition(Vec3(w.XMin(), 3.0f, w.YMin()));
        ASSERT_NE(found, nullptr);
        EXPECT_TRUE(found->worldRect.Contains(w.XMin(), w.YMin()));
        EXPECT_LE(std::find(all.begin(), all.end(), found) - all.begin(),
                  std::find(all.begin(), all.end(), block) - all.begin()); // the earlier block wins
        // XMax is outside this block, so the lookup may give a neighbour or null, but not the
        // block itself.
        MapBlock* beyond = registry.FindMapBlockByPosition(Vec3(w.XMax(), 0.0f, w.YMin()));
        EXPECT_NE(beyond, block);
    }
    EXPECT_EQ(registry.FindMapBlockByPosition(Vec3(-50.0f, 0.0f, -50.0f)), nullptr);
}

} // namespace
} // namespace qg
