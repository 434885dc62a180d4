// The stronghold and ice world levels and the arena: their layouts against
// their recipes, the doors, quests and level values they hand to the build,
// and the level factory's ids.

#include "tests/levels/level_setup.h"

#include "levels/desert/desert_levels.h"
#include "levels/forest/forest_levels.h"
#include "levels/ice/ice_levels.h"
#include "levels/ice/level_arena.h"
#include "levels/ice/level_iceworld_frozen_fortress.h"
#include "levels/ice/level_iceworld_icy_abyss.h"
#include "levels/ice/level_iceworld_the_lich.h"
#include "levels/quests/button_quest.h"
#include "levels/quests/cage_quest.h"
#include "levels/quests/key_quest.h"
#include "levels/quests/lever_quest.h"
#include "levels/quests/quest_item_manager.h"
#include "levels/stronghold/level_stronghold_forgotten_stronghold.h"
#include "levels/stronghold/level_stronghold_secret_in_the_deep.h"
#include "levels/stronghold/level_stronghold_the_caves.h"
#include "levels/stronghold/stronghold_levels.h"

#include "engine/core/log.h"
#include "world/layout/level_section.h"

#include <gtest/gtest.h>

#include <set>

namespace qg
{
namespace
{

using test::setUp;

// Matches by the section's address, so a door with no section is left out. The result keeps the
// manager's order and points into its list, so the pointers hold only while the level lives and
// its door list stays unchanged.
std::vector<const QuestItemTemplate*> doorsOf(const LevelAbstract& level, const LevelSection& section)
{
    std::vector<const QuestItemTemplate*> doors;
    for (const auto& door : level.questItemManager->doors)
        if (door.section.get() == &section)
            doors.push_back(&door);
    return doors;
}

// Maps a missing door to -1, a size no expectation here uses, so a null pointer shows up as a
// failed comparison and not as a crash.
int areaOf(const QuestItemTemplate* door)
{
    return door ? door->areaSize : -1;
}

// The Caves follow their recipe on every seed. When the quest draw leaves both
// areas without a quest, each area ends in a closing gate of its own: seven
// sections with two gates, not the six sections with one gate that a single
// gate would give.
TEST(StrongholdTheCaves, EachQuestKindShapesItsArea)
{
    // The quest is drawn at random, so a single seed reaches just one of the branches below. The
    // set gathers the outcomes met over the 80 seeds, and the check after the loop keeps a branch
    // from passing merely because it was not run.
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 80; ++seed)
    {
        // Names the seed in a failure message, since the same checks run 80 times.
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto level = setUp<LevelStrongholdTheCaves>(seed);
        const auto& s = level->sections;
        const QuestItemManager& items = *level->questItemManager;
        EXPECT_FALSE(level->texturedEmpty);
        EXPECT_EQ(level->liquidModel, nullptr);
        EXPECT_EQ(level->heightFactor, 7.0f);
        EXPECT_EQ(level->chestSection, s.back());
        ASSERT_EQ(items.shrines.size(), 1u);
        // The shrine is tied to no section, so its section pointer stays null after setup.
        EXPECT_EQ(items.shrines[0].section, nullptr);
        EXPECT_EQ(items.shrines[0].groundTexture, level->pathTextureNatural);
        ASSERT_EQ(s.back()->mobs.size(), 1u);
        EXPECT_TRUE(s.back()->mobs[0]->ContainsBoss());

        if (level->quests.empty())
        {
            seen.insert("none");
            // With seven sections the indices run from 0 to 6: the gates that close the two areas
            // sit at 3 and 5, and the boss section checked above is 6.
            ASSERT_EQ(s.size(), 7u);
            for (size_t gate : {3u, 5u})
            {
                EXPECT_TRUE(s[gate]->blockTemplates.front().isGate);
                const auto doors = doorsOf(*level, *s[gate]);
                ASSERT_EQ(doors.size(), 1u);
                EXPECT_EQ(doors[0]->assetPath, "Gameitems/Doors/CloseGate");
                EXPECT_EQ(doors[0]->areaSize, 12);
            }
            continue;
        }
        ASSERT_EQ(level->quests.size(), 1u);
        // Uses the section id as an index into the list, as the neighbour look-ups with id + 1 and
        // id - 1 do, so ids must equal positions.
        const LevelSection& target = *s[size_t(level->quests[0]->TargetSectionId())];
        if (dynamic_cast<CageQuest*>(level->quests[0].get()))
        {
            seen.insert("cage");
            ASSERT_EQ(s.size(), 8u);
            EXPECT_EQ(target.mobMultiplier, 1.5f);
            EXPECT_TRUE(target.blockTemplates.front().isGate);
            EXPECT_EQ(target.mobs.size(), 2u);
            const auto cageDoors = doorsOf(*level, target);
            // The cage area is shut twice, by a gate at the cage section and another at the
            // section after it. Both measure 8, which keeps them apart from the size 12 gates
            // counted further down.
            const auto gateDoors = doorsOf(*level, *s[size_t(target.id + 1)]);
            ASSERT_EQ(cageDoors.size(), 1u);
            ASSERT_EQ(gateDoors.size(), 1u);
            EXPECT_EQ(cageDoors[0]->assetPath, "Gameitems/Doors/CloseGate");
            EXPECT_EQ(cageDoors[0]->areaSize, 8);
            EXPECT_EQ(gateDoors[0]->areaSize, 8);
        }
        else
        {
            seen.insert("key");
            ASSERT_NE(dynamic_cast<KeyQuest*>(level->quests[0].get()), nullptr);
            ASSERT_EQ(s.size(), 8u);
            const auto doors = doorsOf(*level, target);
            ASSERT_EQ(doors.size(), 1u);
            EXPECT_EQ(doors[0]->assetPath, "Gameitems/Doors/Door/Door");
            EXPECT_EQ(doors[0]->areaSize, 8);
            // The key has to be found before the door it opens, so its carrier is expected in the
            // section just ahead of the target: for a door in section 4 that is section 3.
            const LevelSection& passage = *s[size_t(target.id - 1)];
            ASSERT_EQ(passage.mobs.size(), 1u);
            EXPECT_TRUE(test::carriesKey(*passage.mobs[0]));
        }
        // The area without the quest still ends in its closing gate.
        int closingGates = 0;
        // Counts by size: quest doors measure 8 and a closing gate 12, so with one of the two
        // areas taken by the quest, one door of 12 must remain. Seeds without a quest have two
        // such gates and have already gone on to the next round.
        for (const auto& door : items.doors)
            closingGates += door.areaSize == 12 ? 1 : 0;
        EXPECT_EQ(closingGates, 1);
    }
    // Compares the whole set, so an outcome that none of the 80 seeds produced fails the test.
    EXPECT_EQ(seen, (std::set<std::string>{"none", "cage", "key"}));
}

TEST(StrongholdForgottenStronghold, OneQuestAndHallsOfFourSections)
{
    // Gathers two kinds of label, the quest drawn and the number of niche doors in a hall, so that
    // one set shows which variants the seeds reached.
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 80; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto level = setUp<LevelStrongholdForgottenStronghold>(seed);
        const auto& s = level->sections;
        const QuestItemManager& items = *level->questItemManager;
        EXPECT_NE(level->liquidModel, nullptr);
        EXPECT_EQ(level->liquidSpawnChance, 1.0f);
        EXPECT_FALSE(level->texturedEmpty);
        EXPECT_EQ(level->pathTextureManmade, level->textureMetalPlates);
        ASSERT_EQ(level->quests.size(), 1u);
        ASSERT_EQ(items.shrines.size(), 1u);
        EXPECT_EQ(items.shrines[0].section, nullptr);
        EXPECT_EQ(level->chestSection, s.back());
        // The opening gate stands at index 1 whatever is drawn, because the areas and the quest
        // come after it.
        ASSERT_EQ(doorsOf(*level, *s[1]).size(), 1u);
        EXPECT_EQ(doorsOf(*level, *s[1])[0]->areaSize, 6);

        // Each great hall shuts its niches with zero, one or two doors on
        // blocks 1 and 2.
        int greatHalls = 0;
        for (const auto& section : s)
        {
            // A great hall is told by its shape: three block templates with a shrine block in the
            // middle. The size is tested first, which keeps index 1 in range.
            if (section->blockTemplates.size() != 3 || !section->blockTemplates[1].isShrineBlock)
                continue;
            ++greatHalls;
            // The niche doors name their blocks by index, so the templates must keep their order;
            // after a shuffle, a door on block 1 could shut a different block.
            EXPECT_FALSE(section->shuffleTemplates);
            const auto doors = doorsOf(*level, *section);
            // The count becomes part of the label, so a hall without doors is recorded too, as "0
            // niche doors".
            seen.insert(std::to_string(doors.size()) + " niche doors");
            for (const QuestItemTemplate* door : doors)
            {
                EXPECT_EQ(door->areaSize, 6);
                EXPECT_TRUE(door->blockIndex == 1 || door->blockIndex == 2);
            }
        }
        const int halls = greatHalls;
        // start, gate, two areas (a halls area adds four sections, platforms
        // two), the quest's sections, the closing gate, bridge and boss.
        const int areaSections = halls * 4 + (2 - halls) * 2;
        const Quest* quest = level->quests[0].get();
        const LevelSection& target = *s[size_t(quest->TargetSectionId())];
        ASSERT_EQ(doorsOf(*level, target).size(), 1u);
        EXPECT_EQ(doorsOf(*level, target)[0]->areaSize, 12);
        if (dynamic_cast<const LeverQuest*>(quest))
        {
            seen.insert("lever");
            // With one halls area and one platforms area the areas add 4 + 2 = 6 sections, so a
            // lever level has 2 + 6 + 2 + 1 + 2 = 13. Two halls areas give 15, none gives 11.
            EXPECT_EQ(s.size(), size_t(2 + areaSections + 2 + 1 + 2));
            ASSERT_EQ(items.buttons.size(), 1u);
            EXPECT_EQ(items.buttons[0].assetPath, "Gameitems/Misc/SwitchStronghold");
        }
        else if (dynamic_cast<const ButtonQuest*>(quest))
        {
            seen.insert("button");
            EXPECT_EQ(s.size(), size_t(2 + areaSections + 2 + 1 + 2));
            ASSERT_EQ(items.buttons.size(), 2u);
            EXPECT_EQ(items.buttons[0].section, items.buttons[1].section);
        }
        else
        {
            seen.insert("key");
            ASSERT_NE(dynamic_cast<const KeyQuest*>(quest), nullptr);
            // A key quest takes one section where the lever and button quests take two, so the
            // same level with one halls area has 2 + 6 + 1 + 1 + 2 = 12.
            EXPECT_EQ(s.size(), size_t(2 + areaSections + 1 + 1 + 2));
            EXPECT_TRUE(test::carriesKey(*s[size_t(target.id - 1)]->mobs.back()));
        }
    }
    // Membership is tested label by label, because quest labels and door labels share the set.
    EXPECT_TRUE(seen.count("lever") && seen.count("button") && seen.count("key"));
    EXPECT_TRUE(seen.count("0 niche doors") && seen.count("1 niche doors") && seen.count("2 niche doors"));
}

TEST(StrongholdSecretInTheDeep, SevenSectionsFourStoneGatesAndTheChestBeyondTheArena)
{
    auto level = setUp<LevelStrongholdSecretInTheDeep>(5);
    const auto& s = level->sections;
    ASSERT_EQ(s.size(), 7u);
    EXPECT_TRUE(level->isEndBossLevel);
    EXPECT_EQ(level->monsterSpread, 6.0f);
    EXPECT_EQ(level->monsterSpreadThreshold, 0.0f);
    // The chest lies one section past the boss, who stands in section 5; in The Caves both are
    // expected in the last section.
    EXPECT_EQ(level->chestSection, s[6]);
    EXPECT_TRUE(level->quests.empty());
    EXPECT_TRUE(level->questItemManager->shrines.empty());
    ASSERT_EQ(level->questItemManager->doors.size(), 4u);
    for (const auto& door : level->questItemManager->doors)
    {
        EXPECT_EQ(door.assetPath, "Gameitems/Doors/Stronghold/StoneGate");
        EXPECT_EQ(door.areaSize, 6);
    }
    // The loop above covers the look and size of the gates; this ties one of the four to the boss
    // section.
    EXPECT_EQ(areaOf(doorsOf(*level, *s[5]).front()), 6);
    EXPECT_FALSE(s[5]->autosortMobs);
    EXPECT_FALSE(s[5]->blockTemplates[0].isOccupied);
    ASSERT_EQ(s[5]->mobs.size(), 1u);
    EXPECT_EQ(s[5]->mobs[0]->units[0]->modelPath, "Units/Enemys/Bosses/OgerLord");
    EXPECT_EQ(s[3]->mobs.size(), 1u);
    EXPECT_EQ(s[4]->mobs.size(), 1u);
}

TEST(IceworldIcyAbyss, ExactlyOneQuestAndOneLineForEachArea)
{
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 80; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // The capture has to start before setup, because the quest lines read below are logged
        // while the level is laid out.
        LogCapture log;
        auto level = setUp<LevelIceworldIcyAbyss>(seed);
        const auto& s = level->sections;
        ASSERT_EQ(level->quests.size(), 1u);
        EXPECT_FALSE(level->pathOptions.closePathHoles);
        EXPECT_TRUE(level->questItemManager->shrines.empty());
        EXPECT_EQ(level->chestSection, s.back());
        // Contains adds 0 or 1 for each of the areas 0 and 1. A sum of 1 means that one area drew
        // no quest; 2 would mean that both came out empty.
        int noneLines = 0;
        for (int area = 0; area < 2; ++area)
            noneLines +=
                log.Contains(LogLevel::Message, "Quest in section " + std::to_string(area) + ": None");
        EXPECT_EQ(noneLines, 1);
        int smallGates = 0;
        // The area without a quest ends in a small gate, and size 2 sets it apart from the quest
        // doors of 8 and 12.
        for (const auto& door : level->questItemManager->doors)
            smallGates += door.areaSize == 2 ? 1 : 0;
        EXPECT_EQ(smallGates, 1);
        const LevelSection& target = *s[size_t(level->quests[0]->TargetSectionId())];
        // The quest kind is read from the log. Bridge and cage are tested first and key is the
        // remainder, which then has to prove itself with a log line of its own.
        if (log.Contains(LogLevel::Message, ": Iceworld_Bridge"))
        {
            seen.insert("bridge");
            EXPECT_FALSE(target.shuffleTemplates);
            EXPECT_TRUE(target.blockTemplates[0].isGate);
            EXPECT_EQ(areaOf(doorsOf(*level, target).front()), 12);
            // A bridge quest spans two sections: the target with its gate, and the section after
            // it with the dark gate.
            const LevelSection& end = *s[size_t(target.id + 1)];
            EXPECT_TRUE(end.blockTemplates[0].isGate);
            EXPECT_EQ(doorsOf(*level, end).front()->assetPath, "Gameitems/Doors/Iceworld/DarkGate");
            EXPECT_EQ(areaOf(doorsOf(*level, end).front()), 12);
        }
        else if (log.Contains(LogLevel::Message, ": Iceworld_Cage"))
        {
            seen.insert("cage");
            EXPECT_EQ(areaOf(doorsOf(*level, target).front()), 8);
        }
        else
        {
            seen.insert("key");
            EXPECT_TRUE(log.Contains(LogLevel::Message, ": Key"));
            EXPECT_EQ(areaOf(doorsOf(*level, target).front()), 12);
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"bridge", "cage", "key"}));
}

TEST(IceworldFrozenFortress, PlatformsAddTwoSectionsAndHugeOne)
{
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // Seeds the shared generator before the level is built, so that draws from it in the
        // constructor or in Setup repeat for a given seed.
        Random::Global().Seed(seed);
        auto level = std::make_unique<LevelIceworldFrozenFortress>();
        level->Setup();
        const auto& s = level->sections;
        ASSERT_EQ(level->quests.size(), 1u);
        // start, corridor, dark gate; the areas; the quest's two sections or
        // the small gate; corridor and the boss hall.
        int platformSections = 0;
        // A platforms area is recognised by its section of three templates in fixed order. The
        // count stands for the one section such an area has more than a huge one.
        for (const auto& section : s)
            platformSections += section->blockTemplates.size() == 3 && !section->shuffleTemplates ? 1 : 0;
        // One area holds the quest with its two sections, the other closes with a small gate of
        // one section.
        const size_t questSections = 2 + 1;
        // Two areas give at least one section each. With one platforms area that makes 2 + 1 = 3,
        // and the level has 3 + 3 + 3 + 2 = 11 sections; two platforms areas give 12, none gives
        // 10.
        const size_t areaSections = 2 + size_t(platformSections);
        EXPECT_EQ(s.size(), 3 + areaSections + questSections + 2);
        EXPECT_EQ(level->chestSection, s.back());
        EXPECT_EQ(doorsOf(*level, *s[2]).front()->areaSize, 8);
    }
}

TEST(IceworldTheLich, FixedSeedFlatTowerAndNoGold)
{
    LevelIceworldTheLich level;
    // The constructor itself must supply the seed, as Setup has not run yet. The assertion stops
    // the test before an empty optional would be read.
    ASSERT_TRUE(level.seed.has_value());
    EXPECT_EQ(*level.seed, -929419328);
    // The same 32 bits read without a sign: -929419328 + 4294967296 = 3365547968, which is
    // 0xC89A2FC0.
    EXPECT_EQ(uint32_t(*level.seed), 0xC89A2FC0u);
    level.Setup();
    EXPECT_TRUE(level.isEndBossLevel);
    EXPECT_EQ(level.heightFactor, 0.0f);
    ASSERT_EQ(level.sections.size(), 2u);
    EXPECT_EQ(level.chestSection, level.sections[1]);
    EXPECT_EQ(level.sections[1]->blockTemplates.size(), 4u);
    EXPECT_EQ(level.sections[1]->blockTemplates[1].length, 0);
    // Without the fixed count, an empty drop list would let the loop below pass with nothing
    // checked.
    ASSERT_EQ(level.drops.Entries().size(), 2u);
    for (const LevelDrop& drop : level.drops.Entries())
        EXPECT_NE(drop.type, LevelDrop::Type::Gold);
}

TEST(LevelFactory, EveryIdHasItsDefinitionAndTheRandomLevelDrawsAStoryLevel)
{
    // The registry is static, so entries left by an earlier test could hide a missing
    // registration; it is emptied before the acts register theirs.
    LevelAbstract::ClearRegisteredLevels();
    RegisterDesertLevels();
    RegisterForestLevels();
    RegisterStrongholdLevels();
    RegisterIceLevels();
    const std::pair<int, const char*> ids[] = {
        {8, typeid(LevelStrongholdTheCaves).name()},
        {9, typeid(LevelStrongholdForgottenStronghold).name()},
        {10, typeid(LevelStrongholdSecretInTheDeep).name()},
        {11, typeid(LevelIceworldIcyAbyss).name()},
        {12, typeid(LevelIceworldFrozenFortress).name()},
        {13, typeid(LevelIceworldTheLich).name()},
        {100, typeid(LevelArena).name()},
    };
    for (const auto& [id, type] : ids)
    {
        auto level = LevelAbstract::GetLevel(id);
        ASSERT_NE(level, nullptr) << id;
        // typeid on the dereferenced pointer gives the dynamic type, so this compares the class
        // the factory made and not LevelAbstract. It needs the null check before it.
        EXPECT_STREQ(typeid(*level).name(), type) << id;
    }
    {
        LogCapture log;
        // An id without a definition still yields a level: the arena, with a warning in the log.
        auto unknown = LevelAbstract::GetLevel(42);
        ASSERT_NE(unknown, nullptr);
        EXPECT_NE(dynamic_cast<LevelArena*>(unknown.get()), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unknown LevelID: 42"));
    }
    // The random level picks among the eight story levels that are no boss levels.
    std::set<std::string> drawn;
    for (uint32_t seed = 1; seed <= 80; ++seed)
    {
        // Has to come before GetLevel, which draws the level for id 15. The seeds are fixed, so
        // the set of drawn types is the same on each run.
        Random::Global().Seed(seed);
        auto level = LevelAbstract::GetLevel(15);
        ASSERT_NE(level, nullptr);
        level->Setup();
        EXPECT_FALSE(level->isEndBossLevel);
        drawn.insert(typeid(*level).name());
    }
    // Fewer than eight types would mean that these seeds miss a story level, more that another
    // level, such as the arena, got into the draw.
    EXPECT_EQ(drawn.size(), 8u);
}

TEST(LateActs, DropsLightsAndMusicOfEachAct)
{
    auto caves = setUp<LevelStrongholdTheCaves>(1);
    EXPECT_EQ(caves->goldDrop.min, 10.0f);
    EXPECT_EQ(caves->goldDrop.max, 40.0f);
    EXPECT_EQ(caves->globalLight, "GlobalLightStrongholdCaves");
    EXPECT_EQ(caves->music, SoundEffectClip::MUSIC_ACTIII_Caves);
    EXPECT_EQ(caves->music_stingerWin, SoundEffectClip::MUSIC_ACTIII_Stinger_win);
    auto fortress = setUp<LevelIceworldFrozenFortress>(1);
    EXPECT_EQ(fortress->goldDrop.min, 15.0f);
    EXPECT_EQ(fortress->globalLight, "GlobalLightIceworld");
    EXPECT_EQ(fortress->chestModel, "Gameitems/Chests/ChestFrozen");
    auto arena = setUp<LevelArena>(1);
    EXPECT_EQ(arena->goldDrop.min, 10.0f);
    EXPECT_EQ(arena->goldDrop.max, 30.0f);
    // The arena brings no music of its own, so both clips stay UNDEFINED, and it uses a forest
    // light although its header sits with the ice levels.
    EXPECT_EQ(arena->music, SoundEffectClip::UNDEFINED);
    EXPECT_EQ(arena->music_stingerWin, SoundEffectClip::UNDEFINED);
    EXPECT_TRUE(arena->doodadGroups.empty());
    EXPECT_EQ(arena->sections.size(), 3u);
    EXPECT_EQ(arena->globalLight, "GlobalLightForest1");
}

} // namespace
} // namespace qg
