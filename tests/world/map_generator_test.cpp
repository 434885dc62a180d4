/*
 * Runs the generator on small hand-built section lists and checks which block hangs on which. Each
 * test seeds the global random generator before generating, so a failure can be repeated, and
 * reads the result from the builder's sections, whose blocks the generator fills in.
 */
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "world/layout/level_section_builder.h"
#include "world/layout/map_generator.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

TEST(MapGenerator, ClosedStartBlockIsRaisedToTakeTheSectionNode)
{
    LogCapture log;
    Random::Global().Seed(21);
    MapBlockTemplate start(4, 4);
    // Neither block accepts children, so the second section could not be attached unless the
    // generator raised the start block's limit from 0 to 1.
    start.maxChilds = 0;
    MapBlockTemplate lonely(3, 3);
    lonely.maxChilds = 0;
    LevelSectionBuilder builder(start);
    builder.Add({lonely});
    MapGenerator generator;
    ASSERT_TRUE(generator.Generate(builder.Sections(), 0));
    const auto sections = builder.Sections();
    EXPECT_EQ(sections[0]->blocks[0]->maxChilds, 1);
    ASSERT_EQ(sections[1]->blocks.size(), 1u);
    EXPECT_EQ(sections[1]->blocks[0]->parent, sections[0]->blocks[0].get());
    EXPECT_TRUE(log.Contains("Increased max childs in section: 0"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Section: 1 - the only block in section has maxChilds 0!"));
    EXPECT_EQ(sections[1]->blocks[0]->positionType, MapBlockPositionType::End);
}

TEST(MapGenerator, SectionsHangOnTheParentTheyName)
{
    LogCapture log;
    Random::Global().Seed(8);
    LevelSectionBuilder builder(MapBlockTemplate(4, 4));
    builder.Add({MapBlockTemplate(3, 3), MapBlockTemplate(2, 4)});
    builder.Add({MapBlockTemplate(3, 3)});
    // Section 2 would otherwise hang on section 1, the one added before it.
    builder.Last()->parentId = 0;
    MapGenerator generator;
    ASSERT_TRUE(generator.Generate(builder.Sections(), 0));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "2 has parent: 0"));
    const auto sections = builder.Sections();
    ASSERT_EQ(sections[2]->blocks.size(), 1u);
    EXPECT_EQ(sections[2]->blocks[0]->parent->section, sections[0].get());
    // Blocks list in placing order, start first; section blocks follow it.
    ASSERT_EQ(generator.Blocks().size(), 4u);
    // Four blocks come from one start block, two in section 1 and one in section 2.
    EXPECT_EQ(generator.Blocks()[0], sections[0]->blocks[0]);
    EXPECT_EQ(generator.Blocks()[3], sections[2]->blocks[0]);
}

TEST(MapGenerator, OppositeFaceCorridorTakesOneChildStraightAcross)
{
    LogCapture quiet;
    MapBlockTemplate corridor(2, 4);
    corridor.connectOnOppositeFace = true;
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        Random::Global().Seed(seed);
        LevelSectionBuilder builder(MapBlockTemplate(4, 4));
        builder.Add({corridor, MapBlockTemplate(3, 3), MapBlockTemplate(3, 3)});
        // Without shuffling the corridor stays the first template, so blocks[0] below is the
        // corridor.
        builder.Last()->shuffleTemplates = false;
        MapGenerator generator;
        ASSERT_TRUE(generator.Generate(builder.Sections(), 0));
        const MapBlock& node = *builder.Sections()[1]->blocks[0];
        ASSERT_EQ(node.childs.size(), 1u) << "seed " << seed;
        // Connectors are sides 0 to 3 and a child faces its parent from the opposite one. A
        // corridor entered at 3 leaves by 1, and its child's connector is (1 + 2) % 4 = 3 again.
        EXPECT_EQ(node.childs[0]->parentConnector, node.parentConnector) << "seed " << seed;
    }
}

} // namespace
} // namespace qg
