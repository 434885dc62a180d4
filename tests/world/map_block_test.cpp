#include "engine/core/log.h"
#include "engine/core/random.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section.h"
#include "world/layout/level_section_builder.h"
#include "world/layout/map_block.h"
#include "world/loot/inventory.h"

#include <gtest/gtest.h>

namespace qg
{
namespace
{

std::shared_ptr<MapBlockTemplate> shared(const MapBlockTemplate& t)
{
    return std::make_shared<MapBlockTemplate>(t);
}

TEST(MapBlockTemplate, SizesBorderTypesAndCopies)
{
    MapBlockTemplate t(4, 0, MapBlockTemplate::SideInts{0, 0, 0, 0}, MapBlockTemplate::SideInts{0, 2, 0, 1});
    EXPECT_EQ(t.width, 5);
    EXPECT_EQ(t.length, 1);
    EXPECT_EQ(t.borderTypes,
              (MapBlockTemplate::SideTypes{MapCellType::BorderVisible, MapCellType::BorderHidden,
                                           MapCellType::BorderVisible, MapCellType::BorderHidden}));
    MapBlock start(shared(t), 10, 20);
    EXPECT_EQ(start.bounds, Rect(10, 20, 7, 3));
    EXPECT_EQ(start.baseRect, Rect(11, 21, 5, 1));
    EXPECT_EQ(start.worldRect, Rect(40, 80, 20, 4));
    EXPECT_EQ(start.parent, nullptr);
    EXPECT_EQ(start.parentConnector, 0);
    EXPECT_EQ(start.connectors, (std::vector<int>{0, 1, 2, 3}));

    MapBlockTemplate copy = t.DeepCopy();
    copy.borderTypes[0] = MapCellType::Border;
    copy.expandingReserved[2] = 3;
    EXPECT_EQ(t.borderTypes[0], MapCellType::BorderVisible);
    EXPECT_EQ(t.expandingReserved[2], 0);

    std::vector<MapBlockTemplate> all{MapBlockTemplate(2, 2), MapBlockTemplate(3, 3)};
    MapBlockTemplate::SetConnectorChances({0.5f, 0, 0, 1}, all);
    MapBlockTemplate::SetConnectSize(3, all);
    for (const auto& each : all)
    {
        EXPECT_EQ(each.connectorChances, (MapBlockTemplate::SideFloats{0.5f, 0, 0, 1}));
        EXPECT_EQ(each.connectSize, 3);
    }
}

// A setter gives every template the one array it was handed: a change made
// through any of them reaches all, while deep copies (as sections take them)
// keep their own.
TEST(MapBlockTemplate, SettersShareOneArrayAndDeepCopiesDoNot)
{
    std::vector<MapBlockTemplate> all{MapBlockTemplate(2, 2), MapBlockTemplate(3, 3)};
    MapBlockTemplate::SideTypes types{MapCellType::BorderHidden, MapCellType::BorderVisible,
                                      MapCellType::BorderVisible, MapCellType::BorderHidden};
    MapBlockTemplate::SetBorderTypes(types, all);
    MapBlockTemplate::SetExpandingReserved({1, 2, 3, 4}, all);
    const std::vector<MapBlockTemplate> copies = MapBlockTemplate::Clone(all);

    all[0].borderTypes[1] = MapCellType::Border;
    all[1].expandingReserved[0] = 9;
    EXPECT_EQ(all[1].borderTypes[1], MapCellType::Border);
    EXPECT_EQ(types[1], MapCellType::Border);
    EXPECT_EQ(all[0].expandingReserved[0], 9);
    EXPECT_EQ(copies[0].borderTypes[1], MapCellType::BorderVisible);
    EXPECT_EQ(copies[1].expandingReserved[0], 1);
    EXPECT_FALSE(copies[0].borderTypes.SharesWith(copies[1].borderTypes));

    // Assigning new values gives one template an array of its own again.
    all[0].borderTypes = {MapCellType::Empty, MapCellType::Empty, MapCellType::Empty, MapCellType::Empty};
    EXPECT_EQ(all[1].borderTypes[0], MapCellType::BorderHidden);
}

TEST(MapBlock, GridCenterSizeAndWorldContainment)
{
    MapBlock block(shared(MapBlockTemplate(3, 4)), 9, 9);
    ASSERT_EQ(block.baseRect, Rect(10, 10, 4, 5));
    EXPECT_EQ(block.GridCenter(), Vec2(11, 12));
    EXPECT_EQ(block.size(), 20);
    EXPECT_TRUE(block.ContainsWorldPos(Vec3(36, 5, 36)));
    EXPECT_FALSE(block.ContainsWorldPos(Vec3(52, 0, 40))); // high x edge
    EXPECT_FALSE(block.ContainsWorldPos(Vec3(40, 0, 56))); // high z edge
}

// A block of no length has no middle cell: its centre is the opening it
// shares with its parent, on whichever side of the parent it hangs. The level's
// first block keeps the plain middle, having no opening.
TEST(MapBlock, GridCenterOfABlockWithoutLengthIsItsOpening)
{
    MapGrid map(40, 40);
    MapBlock parent(shared(MapBlockTemplate(4, 6)), 15, 15);
    ASSERT_TRUE(parent.AddToMap(map));
    MapBlockTemplate flat(4, -1);
    ASSERT_EQ(flat.length, 0);
    for (int side = 0; side < 4; ++side)
    {
        auto alcove = parent.CreateBlock(shared(flat), side, MapBlockJustify::Middle);
        ASSERT_TRUE(alcove->AddToMap(map)) << "side " << side;
        alcove->ConnectOnMap(map);
        const glm::ivec2 centre(alcove->GridCenter());
        EXPECT_EQ(Vec2(centre), alcove->connectPos) << "side " << side;
        EXPECT_EQ(map(centre.y, centre.x).type, MapCellType::Reserved) << "side " << side;
    }
    MapBlock first(shared(flat), 0, 0);
    EXPECT_EQ(first.GridCenter(), Vec2(3, 1));
}

// Child bounds per side and alignment; the parent is 7 wide and 9 high.
TEST(MapBlock, CreateBlockPlacesChildOnEachSide)
{
    MapBlock parent(shared(MapBlockTemplate(4, 6)), 20, 20);
    ASSERT_EQ(parent.bounds, Rect(20, 20, 7, 9));
    auto child = shared(MapBlockTemplate(1, 2)); // width 2, length 3: 4 across, 5 away
    struct Case
    {
        int side;
        MapBlockJustify adjust;
        Rect expected;
    } cases[] = {
        {2, MapBlockJustify::Left, Rect(20, 28, 4, 5)},   {2, MapBlockJustify::Right, Rect(23, 28, 4, 5)},
        {2, MapBlockJustify::Middle, Rect(22, 28, 4, 5)}, // (7 - 4) / 2 = 1.5 rounds to 2
        {0, MapBlockJustify::Middle, Rect(22, 16, 4, 5)}, {1, MapBlockJustify::Left, Rect(26, 20, 5, 4)},
        {1, MapBlockJustify::Middle, Rect(26, 22, 5, 4)}, // (9 - 4) / 2 = 2.5 rounds to 2
        {3, MapBlockJustify::Right, Rect(16, 25, 5, 4)},
    };
    for (const Case& c : cases)
    {
        auto block = parent.CreateBlock(child, c.side, c.adjust);
        EXPECT_EQ(block->bounds, c.expected) << "side " << c.side << " adjust " << int(c.adjust);
        EXPECT_EQ(block->parentConnector, (c.side + 2) % 4);
        EXPECT_EQ(std::count(block->connectors.begin(), block->connectors.end(), block->parentConnector), 0);
        EXPECT_EQ(block->parent, &parent);
    }
    EXPECT_TRUE(parent.childs.empty()); // only placing attaches a child
}

// The padding keeps other ground away on every side but the one facing the
// parent; the level's first block, without parent, faces side 0.
TEST(MapBlock, AddToMapKeepsPaddingExceptTowardsParent)
{
    MapBlockTemplate t(2, 2);
    t.padding = 1; // four cells
    struct Case
    {
        int x, y;
        bool fits;
    } cases[] = {{14, 8, true},  {14, 16, false}, {19, 12, false},
                 {8, 12, false}, {14, 5, true},   {24, 12, true}};
    for (const Case& c : cases)
    {
        MapGrid map(40, 40);
        map(c.y, c.x).type = MapCellType::Reserved;
        MapBlock start(shared(t), 12, 10);
        EXPECT_EQ(start.AddToMap(map), c.fits) << c.x << "," << c.y;
        EXPECT_EQ(map(11, 13).block, c.fits ? &start : nullptr);
    }

    MapGrid map(40, 40);
    MapBlock start(shared(t), 12, 10);
    ASSERT_TRUE(start.AddToMap(map));
    EXPECT_EQ(map(10, 12).type, MapCellType::Border);
    EXPECT_EQ(map(11, 13).type, MapCellType::Reserved);
    EXPECT_TRUE(map(11, 13).isProtected);
    auto child = start.CreateBlock(shared(t), 2, MapBlockJustify::Middle);
    ASSERT_TRUE(child->AddToMap(map));    // shares the ring row, no padding towards the parent
    EXPECT_EQ(map(14, 12).block, &start); // the shared ring keeps its first owner
    ASSERT_EQ(start.childs.size(), 1u);
    EXPECT_EQ(start.childs[0], child.get());
    auto again = start.CreateBlock(shared(t), 2, MapBlockJustify::Middle);
    EXPECT_FALSE(again->AddToMap(map)); // its ground would lie on the first child's
}

TEST(MapBlock, ConnectorChoiceAndMaxChilds)
{
    Random::Global().Seed(5);
    MapBlockTemplate opposite(2, 2);
    opposite.connectOnOppositeFace = true;
    MapBlock parent(shared(MapBlockTemplate(2, 2)), 20, 20);
    auto corridor = parent.CreateBlock(shared(opposite), 1, MapBlockJustify::Middle);
    ASSERT_EQ(corridor->parentConnector, 3);
    EXPECT_EQ(corridor->GetConnector(), 1);
    EXPECT_TRUE(corridor->connectors.empty());
    EXPECT_FALSE(corridor->canConnect());
    EXPECT_FALSE(corridor->IncreaseMaxChilds());

    MapBlockTemplate closed(2, 2);
    closed.maxChilds = 0;
    MapBlock none(shared(closed), 0, 0);
    EXPECT_FALSE(none.canConnect());
    EXPECT_TRUE(none.IncreaseMaxChilds());
    EXPECT_TRUE(none.canConnect());
    EXPECT_EQ(none.possibleConnects(), 1);
    MapBlock full(shared(MapBlockTemplate(2, 2)), 0, 0);
    EXPECT_FALSE(full.IncreaseMaxChilds());
    EXPECT_EQ(full.maxChilds, 3);

    // With only side 2 allowed by chance, every choice lands there.
    MapBlockTemplate onlyUp(2, 2);
    onlyUp.connectorChances = {0, 0, 1, 0};
    for (int i = 0; i < 20; ++i)
    {
        MapBlock b(shared(onlyUp), 0, 0);
        EXPECT_EQ(b.GetConnector(), 2);
    }
}

// Opening and gate posts between two stacked blocks whose shared edge has an
// inner length of 3 cells.
TEST(MapBlock, OpeningsAndGatePosts)
{
    struct Case
    {
        int connectSize;
        bool gate;
        std::vector<int> opened; // columns opened in the shared row
        std::vector<int> posts;
    } cases[] = {
        {1, true, {14}, {13, 15}},
        {0, false, {13, 14, 15}, {}},
        {0, true, {13, 14, 15}, {12, 16}}, // whole edge: posts on its end cells
        {3, true, {13, 14, 15}, {12, 16}},
    };
    for (const Case& c : cases)
    {
        MapGrid map(40, 40);
        MapBlockTemplate t(2, 2);
        t.connectSize = c.connectSize;
        t.isGate = c.gate;
        MapBlock parent(shared(MapBlockTemplate(2, 2)), 12, 10);
        ASSERT_TRUE(parent.AddToMap(map));
        auto child = parent.CreateBlock(shared(t), 2, MapBlockJustify::Middle);
        ASSERT_TRUE(child->AddToMap(map));
        child->ConnectOnMap(map);
        const int row = 14;
        for (int x = 12; x <= 16; ++x)
        {
            const bool open = std::count(c.opened.begin(), c.opened.end(), x) > 0;
            EXPECT_EQ(map(row, x).type == MapCellType::Reserved, open)
                << "size " << c.connectSize << " x " << x;
        }
        EXPECT_EQ(child->connectPos, Vec2(14, row));
        if (c.gate)
            child->CorrectConnectPos(map);
        for (int x : c.posts)
            EXPECT_EQ(map(row, x).type, MapCellType::BorderVisible) << "post at " << x;
        for (int x : c.opened)
            EXPECT_EQ(map(row, x).type, MapCellType::Reserved) << "opening at " << x;
    }
}

TEST(MapBlock, GrowthAndBorderTypes)
{
    Random::Global().Seed(11);
    {
        MapGrid map(40, 40);
        MapBlock block(shared(MapBlockTemplate(4, 4)), 15, 15);
        ASSERT_TRUE(block.AddToMap(map));
        block.ExpandGroundOnMap(map);
        EXPECT_EQ(block.groundRect, block.baseRect);
        // Default border types ring the ground with visible cliffs.
        EXPECT_EQ(map(15, 17).type, MapCellType::BorderVisible);
        EXPECT_EQ(map(17, 15).type, MapCellType::BorderVisible);
    }
    {
        // Dense chasm (no outline) fills every candidate next to enough chasm.
        MapGrid map(40, 40);
        MapBlockTemplate t(4, 4, 0, 2);
        t.outlineDeeps = false;
        MapBlock block(shared(t), 15, 15);
        ASSERT_TRUE(block.AddToMap(map));
        block.ExpandGroundOnMap(map);
        EXPECT_EQ(map(15, 17).type, MapCellType::BorderHidden);
        block.ExpandDeepsOnMap(map);
        int chasm = 0;
        for (int y = 10; y < 30; ++y)
            for (int x = 10; x < 30; ++x)
                chasm += map(y, x).type == MapCellType::BorderHidden;
        // The bands reach one cell past the outer rectangle's exclusive edges.
        EXPECT_EQ(chasm, 10 * 10 - 5 * 5);
        // Each side's bounds move once, to 4 beyond the first cell grown next to them.
        EXPECT_EQ(block.bounds, Rect(12, 12, 13, 13));
    }
    {
        // Sparse chasm is outlined with cliffs where it meets empty cells.
        MapGrid map(40, 40);
        MapBlockTemplate t(4, 4, 0, 2);
        MapBlock block(shared(t), 15, 15);
        ASSERT_TRUE(block.AddToMap(map));
        block.ExpandGroundOnMap(map);
        block.ExpandDeepsOnMap(map);
        block.OutlineDeeps(map);
        for (int y = 1; y < 39; ++y)
            for (int x = 1; x < 39; ++x)
            {
                if (map(y, x).type != MapCellType::BorderHidden)
                    continue;
                for (const glm::ivec2& d : MapBlock::dirs)
                    EXPECT_NE(map(y + d.y, x + d.x).type, MapCellType::Empty) << x << "," << y;
            }
    }
}

TEST(LevelSection, BoundsAndBuilder)
{
    MapBlockTemplate start(4, 4);
    LevelSectionBuilder builder(start);
    ASSERT_EQ(builder.Last()->id, 0);
    EXPECT_EQ(builder.Last()->parentId, -1);
    std::vector<MapBlockTemplate> rooms{MapBlockTemplate(2, 2), MapBlockTemplate(3, 3)};
    EXPECT_EQ(builder.Add(rooms), 1);
    rooms[0].maxChilds = 0; // later changes reach no section
    EXPECT_EQ(builder.Add(rooms), 2);
    EXPECT_EQ(builder.Id(1)->parentId, 0);
    EXPECT_EQ(builder.Id(1)->blockTemplates[0].maxChilds, 3);
    EXPECT_EQ(builder.Last()->blockTemplates[0].maxChilds, 0);
    EXPECT_EQ(builder.Sections().size(), 3u);
    EXPECT_EQ(builder.Id(7), nullptr);
    EXPECT_TRUE(builder.Last()->reports.empty());

    // An item goes to the first unit of the last group of the last section.
    {
        LogCapture log;
        builder.AddItem(std::make_shared<items::Key>("Gameitems/Keys/KeySilver"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "No monster group in section 2"));
    }
    auto group = []
    {
        return std::make_shared<MonsterMob>(
            std::vector{std::make_shared<MonsterUnit>("a", 1), std::make_shared<MonsterUnit>("b", 1)});
    };
    const auto first = group(), last = group();
    builder.AddMob({first, last});
    builder.AddItem(std::make_shared<items::Key>("Gameitems/Keys/KeySilver"));
    EXPECT_EQ(first->units[0]->inventory, nullptr);
    ASSERT_NE(last->units[0]->inventory, nullptr);
    EXPECT_TRUE(last->units[0]->inventory->Has<items::Key>());
    EXPECT_EQ(last->units[1]->inventory, nullptr);

    LevelSection section(3, 2, {});
    EXPECT_EQ(section.findBounds(), Rect());
    section.blocks.push_back(std::make_shared<MapBlock>(shared(MapBlockTemplate(1, 1)), 0, 0));
    section.blocks.push_back(std::make_shared<MapBlock>(shared(MapBlockTemplate(1, 1)), 5, 2));
    EXPECT_EQ(section.findBounds(), Rect(0, 0, 28, 16));
    EXPECT_FLOAT_EQ(section.Surface(), 28.0f * 16.0f);
    EXPECT_TRUE(section.IsInsideSection(Vec3(0, 0, 0)));
    EXPECT_FALSE(section.IsInsideSection(Vec2(8, 0))); // high x edge of the first block
    EXPECT_TRUE(section.IsInsideSection(Vec2(27.9f, 15.9f)));
    EXPECT_FALSE(section.IsInsideSection(Vec2(28, 15)));
}

} // namespace
} // namespace qg
