// The forest levels: their layouts against their recipes, and the quest
// items, keys, drops and level values they hand to the build.

#include "levels/forest/forest_levels.h"
#include "levels/forest/level_forest_of_thorns.h"
#include "levels/forest/level_forest_temple_in_the_woods.h"
#include "levels/forest/level_forest_the_magic_fountain.h"
#include "levels/quests/button_quest.h"
#include "levels/quests/key_quest.h"
#include "levels/quests/quest_item_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "world/definition/monster_unit.h"
#include "world/scenery/doodad_group.h"

#include "tests/levels/level_setup.h"
#include "world/layout/level_section.h"

#include <gtest/gtest.h>

#include <set>

namespace qg
{
namespace
{

using test::carriesKey;
using test::setUp;

// Sets up three forest level definitions with fixed seeds and compares the result with what each
// recipe should give. setUp seeds the global random source, constructs the level and calls its
// Setup, so a given seed replays the same recipe. Two of the tests loop over seeds, name the
// variant they met in a set and compare that set at the end, so a variant that no longer turns up
// fails as well. Sections are found through their ids, used as indices into the level's section
// list.
bool isGateSection(const LevelSection& section)
{
    // The size is tested first, so front() is not reached for a section without templates.
    return section.blockTemplates.size() == 1 && section.blockTemplates.front().isGate;
}

TEST(ForestLevels, FactoryMakesEachLevelForItsId)
{
    // The levels have to be registered before GetLevel can be asked for them by id.
    RegisterForestLevels();
    // The cast gives null for a level of another class and for an empty pointer alike, so one
    // comparison covers both. The temporary owner lives until the comparison is done.
    EXPECT_NE(dynamic_cast<LevelForestOfThorns*>(LevelAbstract::GetLevel(5).get()), nullptr);
    EXPECT_NE(dynamic_cast<LevelForestTempleInTheWoods*>(LevelAbstract::GetLevel(6).get()), nullptr);
    EXPECT_NE(dynamic_cast<LevelForestTheMagicFountain*>(LevelAbstract::GetLevel(7).get()), nullptr);
}

TEST(ForestOfThorns, NoneGivesSixSectionsAndKeyAddsTheCarrierAndTheGate)
{
    // A set, so that repeated variants count once and the order of the seeds does not matter.
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 40; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto level = setUp<LevelForestOfThorns>(seed);
        const auto& s = level->sections;
        const QuestItemManager& items = *level->questItemManager;
        EXPECT_EQ(level->chestSection, s.back());
        EXPECT_EQ(level->chestModel, "Gameitems/Chests/ChestWoods");
        EXPECT_EQ(level->liquidSpawnChance, 1.0f);
        EXPECT_EQ(level->goldDrop.min, 10.0f);
        EXPECT_EQ(level->goldDrop.max, 30.0f);
        EXPECT_EQ(level->globalLight, "GlobalLightForest1");
        // Asserted rather than expected, because the next lines read shrines[0].
        ASSERT_EQ(items.shrines.size(), 1u);
        EXPECT_EQ(items.shrines[0].assetPath, "Gameitems/Misc/ShrineForest");
        EXPECT_EQ(items.shrines[0].groundTexture, level->pathTextureNatural);
        EXPECT_TRUE(items.shrines[0].section->blockTemplates.back().isShrineBlock);
        EXPECT_FALSE(items.shrines[0].section->shuffleTemplates);
        ASSERT_EQ(s.back()->mobs.size(), 1u);
        EXPECT_TRUE(s.back()->mobs[0]->ContainsBoss());
        EXPECT_EQ(s.back()->mobs[0]->units.front()->modelPath, "Units/Enemys/Ogres/OgerClub");
        // The level draws one of two variants: no quest, with six sections and no door, or a key
        // quest. The continue keeps the gate and key checks away from the first.
        if (level->quests.empty())
        {
            seen.insert("none");
            EXPECT_EQ(s.size(), 6u);
            EXPECT_TRUE(items.doors.empty());
            continue;
        }
        seen.insert("key");
        // The six sections of the plain variant plus the one with the key carrier and the one with
        // the gate.
        ASSERT_EQ(s.size(), 8u);
        ASSERT_EQ(items.doors.size(), 1u);
        const LevelSection& gate = *items.doors[0].section;
        ASSERT_TRUE(isGateSection(gate));
        EXPECT_EQ(items.doors[0].assetPath, "Gameitems/Doors/Door/Door");
        EXPECT_EQ(items.doors[0].areaSize, 4);
        EXPECT_EQ(level->quests[0]->TargetSectionId(), gate.id);
        // Ids double as positions in the list, so the carrier is the section just before the gate:
        // for a gate with id 5 this reads s[4]. If sections were reordered without new ids, this
        // would look at the wrong one.
        const LevelSection& keySection = *s[size_t(gate.id - 1)];
        // The order of the groups matters: the ogre group that holds the key comes first, the
        // trolls second.
        ASSERT_EQ(keySection.mobs.size(), 2u);
        EXPECT_TRUE(carriesKey(*keySection.mobs[0]));
        EXPECT_EQ(keySection.mobs[0]->units.front()->modelPath, "Units/Enemys/Ogres/OgerClub");
        EXPECT_EQ(keySection.mobs[1]->units.front()->modelPath, "Units/Enemys/Trolls/Troll");
    }
    // Both variants have to appear within the 40 seeds, or part of the checks above would have
    // passed without running.
    EXPECT_EQ(seen, (std::set<std::string>{"none", "key"}));
}

TEST(ForestOfThorns, GroupCountsAreScaledByFourThirds)
{
    auto level = setUp<LevelForestOfThorns>(5);
    std::vector<int> counts;
    for (const auto& group : level->doodadGroups)
        counts.push_back(group->groupsToSpawn);
    // The whole list is compared, so the order and number of groups count too. Scaled values need
    // not come out whole: 18 times 4/3 is 24, but 35 times 4/3 is 46.67, and an entry such as 47
    // can only be a rounded one.
    EXPECT_EQ(counts, (std::vector<int>{2, 8, 4, 12, 24, 24, 16, 3, 16, 27, 47, 40, 87, 60, 11}));
    // Index 7 is the entry with count 3 in the list above.
    EXPECT_EQ(level->doodadGroups[7]->category, DoodadCategory::Forest_TrollHut);
}

TEST(ForestTempleInTheWoods, OneQuestAndGatesByTheKindsOfNeighbouringAreas)
{
    std::set<std::string> seen;
    for (uint32_t seed = 1; seed <= 80; ++seed)
    {
        SCOPED_TRACE("seed " + std::to_string(seed));
        auto level = setUp<LevelForestTempleInTheWoods>(seed);
        const auto& s = level->sections;
        const QuestItemManager& items = *level->questItemManager;
        ASSERT_EQ(level->quests.size(), 1u);
        EXPECT_EQ(level->globalLight, "GlobalLightForest");
        EXPECT_EQ(level->playerLight, "PlayerLightForest");
        EXPECT_EQ(level->terrainName, "terrainForest");
        ASSERT_EQ(items.shrines.size(), 1u);
        EXPECT_EQ(items.shrines[0].groundTexture, nullptr);
        for (const auto& door : items.doors)
        {
            EXPECT_EQ(door.assetPath, "Gameitems/Doors/Forest/ForestGate");
            EXPECT_EQ(door.areaSize, 12);
            EXPECT_TRUE(isGateSection(*door.section));
        }
        // Areas start with a temple wing (man-made) or a pond (natural).
        std::vector<const LevelSection*> areas;
        // The first two sections are passed over. Of the rest, an area is one with four or more
        // templates that does not begin with a gate. The list keeps section order, so areas[0]
        // lies before areas[1].
        for (size_t i = 2; i < s.size(); ++i)
            if (s[i]->blockTemplates.size() >= 4 && !s[i]->blockTemplates.front().isGate)
                areas.push_back(s[i].get());
        ASSERT_EQ(areas.size(), 2u);
        // Reads front(), so it may only be given a section with templates; the size test of four
        // guards each use.
        const auto isTemple = [](const LevelSection* area)
        { return area->blockTemplates.front().material == MapBlockMaterial::Manmade; };
        if (auto* quest = dynamic_cast<ButtonQuest*>(level->quests[0].get()))
        {
            ASSERT_EQ(items.buttons.size(), 2u);
            // The switches stand in the hall, the gate they open is the next section and the area
            // behind it the one after. With a hall of id 3 these are s[4] and s[5].
            const LevelSection& hall = *items.buttons[0].section;
            EXPECT_FALSE(hall.shuffleTemplates);
            const LevelSection& gate = *s[size_t(hall.id + 1)];
            EXPECT_EQ(quest->TargetSectionId(), gate.id);
            const LevelSection& after = *s[size_t(gate.id + 1)];
            // A section of fewer than four templates is no area and so counts as not being the
            // water wood; the gate before it is then expected to be man-made.
            const bool toWaterWood = after.blockTemplates.size() >= 4 && !isTemple(&after);
            const MapBlockMaterial gateMaterial = gate.blockTemplates.front().material;
            EXPECT_EQ(gateMaterial, toWaterWood ? MapBlockMaterial::Natural : MapBlockMaterial::Manmade);
            seen.insert(toWaterWood ? "button to the water wood" : "button to a temple");
        }
        else
        {
            ASSERT_NE(dynamic_cast<KeyQuest*>(level->quests[0].get()), nullptr);
            // With a key quest the locked gate is the target, and the key carrier waits in the
            // section before it, which is itself a gate section.
            const LevelSection& gate = *s[size_t(level->quests[0]->TargetSectionId())];
            const LevelSection& passage = *s[size_t(gate.id - 1)];
            EXPECT_TRUE(isGateSection(passage));
            ASSERT_EQ(passage.mobs.size(), 1u);
            EXPECT_TRUE(carriesKey(*passage.mobs[0]));
            seen.insert("key");
        }
        // Two temple areas with the quest in the second: nothing between them.
        if (isTemple(areas[0]) && isTemple(areas[1]) && level->quests[0]->TargetSectionId() > areas[1]->id)
        {
            // The target lying past the second area means the quest belongs to that area. This
            // label comes on top of the button or key label, so one seed can add two.
            seen.insert("temples joined");
            // Ids one apart leave no room for a section in between.
            EXPECT_EQ(areas[1]->id, areas[0]->id + 1);
        }
    }
    // The 80 seeds together have to reach all four cases, since each seed checks just the branches
    // it happens to take.
    EXPECT_EQ(seen, (std::set<std::string>{"button to the water wood", "button to a temple", "key",
                                           "temples joined"}));
}

TEST(ForestTheMagicFountain, ThreeSectionsAnOpenGateAndTheSatyrBoss)
{
    // One seed is enough here, as the test expects a single fixed layout and no quest.
    auto level = setUp<LevelForestTheMagicFountain>(9);
    const auto& s = level->sections;
    ASSERT_EQ(s.size(), 3u);
    EXPECT_TRUE(level->isEndBossLevel);
    EXPECT_EQ(level->heightFactor, 2.0f);
    EXPECT_EQ(level->heightPersistence, 0.5f);
    EXPECT_EQ(level->music_stingerDeath, SoundEffectClip::MUSIC_ACTII_MagicFountain_death);
    // Pins the number behind the name: a clip inserted earlier in the enum would shift it, and the
    // comparison by name would not notice.
    EXPECT_EQ(int(level->music_stingerDeath), 872);
    EXPECT_TRUE(level->quests.empty());
    EXPECT_TRUE(level->questItemManager->shrines.empty());
    ASSERT_EQ(level->questItemManager->doors.size(), 1u);
    EXPECT_EQ(level->questItemManager->doors[0].section, s[1]);
    EXPECT_EQ(level->chestSection, s[2]);
    EXPECT_FALSE(s[2]->shuffleTemplates);
    ASSERT_EQ(s[2]->mobs.size(), 1u);
    ASSERT_EQ(s[2]->mobs[0]->units.size(), 1u);
    EXPECT_TRUE(s[2]->mobs[0]->units[0]->isBoss);
    EXPECT_EQ(s[2]->mobs[0]->units[0]->modelPath, "Units/Enemys/Bosses/SatyrBoss");
}

} // namespace
} // namespace qg
