// The tutorial and the desert levels: their layouts against their recipes,
// and the quest items, keys, drops and level values they hand to the build.

#include "levels/desert/desert_levels.h"
#include "levels/desert/level_desert_castle.h"
#include "levels/desert/level_desert_demo.h"
#include "levels/desert/level_desert_dusty_paths.h"
#include "levels/desert/level_desert_library_of_stones.h"
#include "levels/quests/key_quest.h"
#include "levels/quests/lever_quest.h"
#include "levels/quests/quest_item_manager.h"
#include "levels/tutorial/level_desert_tutorial.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "world/definition/monster_unit.h"

#include "tests/levels/level_setup.h"
#include "world/layout/level_section.h"
#include "world/terrain/terrain_texture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qg
{
namespace
{

using test::carriesKey;
using test::setUp;

// Finds the door whose section is this very object, compared by address, or null if the section
// has none. The result points into the level's door list, so it is good only while the level lives
// and that list is unchanged.
const QuestItemTemplate* doorOf(const LevelAbstract& level, const LevelSection& section)
{
    for (const auto& door : level.questItemManager->doors)
        if (door.section.get() == &section)
            return &door;
    return nullptr;
}

// Puts a mob into comparable text, in unit order. A boss gets " boss" after its path, so one
// comparison checks models, order and which unit is the boss.
std::vector<std::string> unitPaths(const MonsterMob& mob)
{
    std::vector<std::string> paths;
    for (const auto& unit : mob.units)
        paths.push_back(unit->modelPath + (unit->isBoss ? " boss" : ""));
    return paths;
}

// The levels must be registered before GetLevel can find them by id. The casts check the class
// made, not merely that something was made.
TEST(DesertLevels, FactoryMakesEachLevelForItsId)
{
    RegisterDesertLevels();
    EXPECT_NE(dynamic_cast<LevelDesertTutorial*>(LevelAbstract::GetLevel(0).get()), nullptr);
    EXPECT_NE(dynamic_cast<LevelDesertDustyPaths*>(LevelAbstract::GetLevel(2).get()), nullptr);
    EXPECT_NE(dynamic_cast<LevelDesertCastle*>(LevelAbstract::GetLevel(3).get()), nullptr);
    EXPECT_NE(dynamic_cast<LevelDesertLibraryOfStones*>(LevelAbstract::GetLevel(4).get()), nullptr);
}

// The sections are the same for each seed; three seeds show that chance does not reach the layout.
TEST(DesertTutorial, SixSectionsInAFixedOrder)
{
    for (uint32_t seed : {1u, 2u, 99u})
    {
        auto level = setUp<LevelDesertTutorial>(seed);
        ASSERT_EQ(level->sections.size(), 6u);
        const auto& s = level->sections;
        EXPECT_FALSE(s[1]->shuffleTemplates);
        EXPECT_TRUE(s[2]->shuffleTemplates);
        EXPECT_FALSE(s[3]->shuffleTemplates);
        // This section is not shuffled, so the shrine block listed last also stays last.
        EXPECT_TRUE(s[3]->blockTemplates.back().isShrineBlock);
        EXPECT_TRUE(s[4]->blockTemplates.front().isGate);
        EXPECT_EQ(level->chestSection, s[5]);
        EXPECT_TRUE(level->quests.empty());

        const QuestItemManager& items = *level->questItemManager;
        ASSERT_EQ(items.shrines.size(), 1u);
        EXPECT_EQ(items.shrines[0].section, s[3]);
        EXPECT_EQ(items.shrines[0].groundTexture, level->pathTextureNatural);
        ASSERT_EQ(items.doors.size(), 1u);
        EXPECT_EQ(items.doors[0].section, s[4]);
        EXPECT_EQ(items.doors[0].areaSize, 4);
        EXPECT_TRUE(items.buttons.empty());

        ASSERT_EQ(s[5]->mobs.size(), 1u);
        EXPECT_EQ(unitPaths(*s[5]->mobs[0]),
                  (std::vector<std::string>{"Units/Enemys/Trolls/WartrollTutorialBoss boss",
                                            "Units/Enemys/Trolls/Troll"}));
        // One unit entry can stand for several monsters: the second entry spawns four trolls
        // beside the boss.
        EXPECT_EQ(s[5]->mobs[0]->units[1]->SpawnCount(), 4);
    }
}

// Dusty Paths over many seeds: each quest kind shapes its area as its
// recipe says.
TEST(DesertDustyPaths, EachQuestKindShapesItsArea)
{
    // Collects the variants met on the way. The comparison at the end needs each of the four at
    // least once and no others, so the seed range must be wide enough to reach them all.
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 60; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto level = setUp<LevelDesertDustyPaths>(seed);
        const auto& s = level->sections;
        const QuestItemManager& items = *level->questItemManager;
        EXPECT_EQ(level->chestSection, s.back());
        EXPECT_EQ(level->goldDrop.min, 5.0f);
        EXPECT_EQ(level->goldDrop.max, 15.0f);
        EXPECT_EQ(level->drops.Entries().size(), 4u);
        ASSERT_EQ(items.shrines.size(), 1u);
        // The shrine's section normally ends with the shrine block. When the lever is in the same
        // section, the button block comes last and the shrine moves one place forward.
        EXPECT_TRUE(items.shrines[0].section->blockTemplates.back().isShrineBlock ||
                    items.shrines[0].section->blockTemplates.back().isButtonBlock);
        ASSERT_EQ(s.back()->mobs.size(), 1u);
        EXPECT_TRUE(s.back()->mobs[0]->ContainsBoss());

        // Without a quest there is nothing to lock: five sections and no door. A quest adds a
        // sixth section, the gate.
        if (level->quests.empty())
        {
            seen.insert("none");
            EXPECT_EQ(s.size(), 5u);
            EXPECT_TRUE(items.doors.empty());
            continue;
        }
        ASSERT_EQ(s.size(), 6u);
        ASSERT_EQ(level->quests.size(), 1u);
        ASSERT_EQ(items.doors.size(), 1u);
        const LevelSection& gate = *items.doors[0].section;
        // Section ids match positions in the list, so the area in front of the gate is found at
        // the gate's id less one. With gate id 3 that is s[2].
        const LevelSection& area = *s[size_t(gate.id - 1)];
        EXPECT_TRUE(gate.blockTemplates.front().isGate);
        EXPECT_EQ(level->quests[0]->TargetSectionId(), gate.id);
        // The quest class decides what must be in the area: a lever needs a button there and a
        // door area of 8, a key needs a mob that carries it and a door area of 4.
        if (dynamic_cast<LeverQuest*>(level->quests[0].get()))
        {
            seen.insert("lever");
            EXPECT_EQ(items.doors[0].areaSize, 8);
            EXPECT_FALSE(area.shuffleTemplates);
            EXPECT_TRUE(area.blockTemplates.back().isButtonBlock);
            // When both share the area, the template order is shrine and then button, and the
            // section must not be shuffled or that order would be lost.
            if (items.shrines[0].section.get() == &area)
            {
                seen.insert("lever in the shrine area");
                EXPECT_TRUE(area.blockTemplates[area.blockTemplates.size() - 2].isShrineBlock);
            }
            ASSERT_EQ(items.buttons.size(), 1u);
            EXPECT_EQ(items.buttons[0].section.get(), &area);
            EXPECT_EQ(items.buttons[0].areaSize, 4);
        }
        else
        {
            seen.insert("key");
            auto* quest = dynamic_cast<KeyQuest*>(level->quests[0].get());
            ASSERT_NE(quest, nullptr);
            EXPECT_EQ(items.doors[0].areaSize, 4);
            // The key is with the last mob of the area before the gate, so it can be had without
            // passing the door it opens.
            EXPECT_TRUE(carriesKey(*area.mobs.back()));
            // The quest must ask for the level's own standard key, the same one that the path
            // below names.
            EXPECT_EQ(quest->Key(), level->standardKey());
            EXPECT_EQ(quest->Key()->Path(), "Gameitems/Keys/KeySilver");
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"none", "lever", "lever in the shrine area", "key"}));
}

// Castles have six to eight sections. The gate in section 2 is there for every seed and belongs to
// no quest, while eight sections mark the variant with the key passage.
TEST(DesertCastle, GateAfterTheFirstCourtAndAKeyPassage)
{
    bool sawKey = false;
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto level = setUp<LevelDesertCastle>(seed);
        const auto& s = level->sections;
        ASSERT_GE(s.size(), 6u);
        EXPECT_LE(s.size(), 8u);
        EXPECT_TRUE(s[2]->blockTemplates.front().isGate);
        const QuestItemTemplate* firstGate = doorOf(*level, *s[2]);
        // The test stops here on null because the next lines read the door.
        ASSERT_NE(firstGate, nullptr);
        EXPECT_EQ(firstGate->assetPath, "Gameitems/Doors/Desert/DesertGate");
        EXPECT_EQ(firstGate->areaSize, 12);
        // A quest aimed at section 2 would tie this gate to a key or lever.
        for (const auto& quest : level->quests)
            EXPECT_NE(quest->TargetSectionId(), 2) << "the first gate opens on approach";
        EXPECT_EQ(level->pathTextureManmade, level->textureCastleFloor);
        EXPECT_EQ(level->goldDrop.max, 20.0f);
        if (s.size() == 8u)
        {
            sawKey = true;
            auto* quest = dynamic_cast<KeyQuest*>(level->quests.at(0).get());
            ASSERT_NE(quest, nullptr);
            // The quest names the locked section, and the passage is the one just before it. With
            // a target of 5, locked is s[5] and passage is s[4].
            const LevelSection& locked = *s[size_t(quest->TargetSectionId())];
            const LevelSection& passage = *s[size_t(quest->TargetSectionId() - 1)];
            EXPECT_TRUE(passage.blockTemplates.front().isGate);
            // The passage starts with a gate block yet has no door entry, so a gate block alone
            // does not mean a door. The locked section behind it does have one.
            EXPECT_EQ(doorOf(*level, passage), nullptr);
            EXPECT_NE(doorOf(*level, locked), nullptr);
            ASSERT_EQ(passage.mobs.size(), 2u);
            // The first of the two mobs has the key and the second does not, so the order in which
            // they are added matters.
            EXPECT_TRUE(carriesKey(*passage.mobs[0]));
            EXPECT_FALSE(carriesKey(*passage.mobs[1]));
        }
        // The boss mob comes last in the last section, whichever variant was built; mobs before it
        // are allowed.
        EXPECT_EQ(unitPaths(*s.back()->mobs.back()),
                  (std::vector<std::string>{"Units/Enemys/Bandits/BanditMeleeAxe boss",
                                            "Units/Enemys/Bandits/BanditMeleeSword"}));
    }
    // Without this the key checks could be passed over for all 40 seeds and the test would still
    // succeed.
    EXPECT_TRUE(sawKey);
}

// One seed is enough for the fixed values read here. The level has a single boss and no quest,
// shrine or door, so its quest item lists must exist but stay empty.
TEST(DesertLibraryOfStones, ThreeSectionsAndOneBossOnFlatGround)
{
    auto level = setUp<LevelDesertLibraryOfStones>(5);
    ASSERT_EQ(level->sections.size(), 3u);
    EXPECT_TRUE(level->isEndBossLevel);
    EXPECT_EQ(level->heightFactor, 1.0f);
    EXPECT_EQ(level->heightPersistence, 0.01f);
    EXPECT_EQ(level->chestModel, "Gameitems/Chests/ChestDesert");
    EXPECT_EQ(level->globalLight, "GlobalLightDesertBoss");
    EXPECT_FALSE(level->sections[2]->shuffleTemplates);
    ASSERT_EQ(level->sections[2]->mobs.size(), 1u);
    EXPECT_EQ(unitPaths(*level->sections[2]->mobs[0]),
              std::vector<std::string>{"Units/Enemys/Bosses/BossShaman boss"});
    EXPECT_TRUE(level->quests.empty());
    EXPECT_TRUE(level->questItemManager->shrines.empty());
    EXPECT_TRUE(level->questItemManager->doors.empty());
    // Gold only from breakables, no mana.
    const auto& drops = level->drops.Entries();
    ASSERT_EQ(drops.size(), 3u);
    // The whole tag list is compared, so adding enemies as a second source of this drop would
    // fail.
    EXPECT_EQ(drops[1].gameTags, std::vector<LevelDrop::Tag>{LevelDrop::Tag::Destructible});
    EXPECT_EQ(drops[2].type, LevelDrop::Type::Health);
}

TEST(DesertDemo, RegistersNoQuestKindAndKeepsItsFixedLayout)
{
    // The capture has to start before the setup, because the warning is logged while the level is
    // being set up.
    LogCapture log;
    auto level = setUp<LevelDesertDemo>(3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "There are no Quests defined!"));
    ASSERT_EQ(level->sections.size(), 4u);
    EXPECT_FALSE(level->sections[1]->shuffleTemplates);
    // Reads the second template by position, which works because this section is not shuffled.
    EXPECT_EQ(level->sections[1]->blockTemplates[1].expandingDeeps[0], 16);
    EXPECT_EQ(level->questItemManager->shrines.at(0).assetPath, "Gameitems/Misc/ShrineDemo");
    for (const auto& texture : {level->textureDesertSand, level->textureBrownStones})
        EXPECT_EQ(texture->soundType, SoundType::Footstep_Gravel);
    // The demo leaves music and reverb unset, and both are checked as explicit empty values.
    EXPECT_EQ(level->music, SoundEffectClip::UNDEFINED);
    EXPECT_TRUE(level->reverbZonePath.empty());
}

// The tutorial's drops differ from the standard ones; a level's own gold
// range replaces the act's while the act's entries stay.
TEST(DesertLevels, DropsAndGoldRanges)
{
    // Entries are compared by position, so the order in which a level adds its drops is part of
    // what is tested. The second entry has a chance of 0.5 here against 0.3 in Dusty Paths, the
    // third 0.3 against 0.2.
    auto tutorial = setUp<LevelDesertTutorial>(1);
    const auto& t = tutorial->drops.Entries();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[1].stdChance, 0.5f);
    EXPECT_EQ(t[1].gameTags,
              (std::vector<LevelDrop::Tag>{LevelDrop::Tag::Enemy, LevelDrop::Tag::Destructible}));
    EXPECT_EQ(t[2].stdChance, 0.3f);
    EXPECT_EQ(t[3].stdChance, 0.2f);

    auto dusty = setUp<LevelDesertDustyPaths>(1);
    const auto& d = dusty->drops.Entries();
    ASSERT_EQ(d.size(), 4u);
    EXPECT_EQ(d[1].stdChance, 0.3f);
    EXPECT_EQ(d[2].stdChance, 0.2f);
    EXPECT_EQ(d[3].type, LevelDrop::Type::Mana);
    // The level's own upper limit for gold holds while the four entries above are still in the
    // list, so setting the range must not clear them.
    EXPECT_EQ(dusty->goldDrop.max, 15.0f);
}

} // namespace
} // namespace qg
