/*
 * Builds a desert level of three areas in a drawn order, followed by a boss section. Templates
 * holds the block shapes and AddDoodads the scenery rules, and both can be used by a level outside
 * this class. setupShape draws the areas, the shrine's place and the quests, then walks the areas
 * once and appends sections to a builder. Most steps act on builder.Last(), so the order of calls
 * decides which section receives a mob, shrine, button or door.
 */
#include "levels/desert/level_desert_dusty_paths.h"

#include "levels/quests/key_quest.h"
#include "levels/quests/lever_quest.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"

namespace qg
{

namespace
{

// d 12 when a draw is below 0.5, else 0; the draw comes before the template.
int bossDeeps()
{
    return Random::Global().Value() < 0.5f ? 12 : 0;
}

} // namespace

// Members are initialised in declaration order, so bossDeeps() draws once per Templates object,
// after six templates are made. A draw of 0.3 gives boss(5, 5, 6, 12), a draw of 0.5 gives boss(5,
// 5, 6, 0). The caller picks the last number of the shrine block through shrineDeeps.
LevelDesertDustyPaths::Templates::Templates(int shrineDeeps)
    : start(4, 4, 4, 0), openField(6, 6, 6, 0), walledDeeps(3, 5, 6, 8), deeps(4, 5, 7, 6),
      platform(6, 7, 8, 8), gate(4, 0, 2, 0), boss(5, 5, 6, bossDeeps()), switchBlock(3, 3, 5, 8),
      shrineBlock(3, 5, 5, shrineDeeps)
{
    start.maxChilds = 1;
    walledDeeps.borderTypes = {MapCellType::BorderHidden, MapCellType::BorderHidden,
                               MapCellType::BorderVisible, MapCellType::BorderVisible};
    setGateSettings(gate);
    switchBlock.isButtonBlock = true;
    // With no children allowed, the switch block and the shrine block below are dead ends, so the
    // level has to carry on from another block.
    switchBlock.maxChilds = 0;
    shrineBlock.maxChilds = 0;
    shrineBlock.isShrineBlock = true;
    shrineBlock.connectSize = 2;
}

void LevelDesertDustyPaths::setupTextures()
{
    setupSandTextures("terrain");
}

void LevelDesertDustyPaths::setupDrops()
{
    LevelDesertBase::setupDrops();
    goldDrop = Range(5.0f, 15.0f);
}

void LevelDesertDustyPaths::setupDoodads()
{
    AddDoodads(*this);
}

// Static and given the level as a parameter, so a level that doesn't derive from this class can
// use the same rules. The texture pointers are copied into the groups here, so the level's
// textures must be set before this runs.
void LevelDesertDustyPaths::AddDoodads(LevelDesertBase& level)
{
    using G = DoodadGroup;
    using C = DoodadCategory;
    const auto natural = MapBlockMaterial::Natural;
    const std::string foliage = "Doodads/Deco/Desert/Foliage/";
    const std::string ruins = "Doodads/Deco/Desert/Ruins/";
    const std::string rocks = "Doodads/Deco/Desert/Rocks/";
    auto& groups = level.doodadGroups;

    // The constructor arguments are positional, with runs of plain ints and floats side by side;
    // two swapped numbers still compile and silently change the scenery.
    auto plants = std::make_shared<G>(
        models(foliage, {"Plants1", "Plants2", "PlantsGreen1", "PlantsGreen2", "PlantsGreen3"}), natural,
        C::Foliage, false, 3, 0, 16, 3, 1.5f, 4.0f, true, false);
    plants->setTexturesToAvoid({level.pathTextureNatural, level.textureBrownStones});
    groups.push_back(plants);

    auto pillarSet1 = std::make_shared<G>(models(ruins, {"PillarSandSet1"}), natural, C::Desert_Pillar, false,
                                          16, 0, 3, 1, 5.0f, 20.0f, false, true);
    pillarSet1->markedAsReachable = true;
    pillarSet1->rotationSteps = 4;
    pillarSet1->groundTexture = level.pathTextureNatural;
    groups.push_back(pillarSet1);

    auto pillarSet2 = std::make_shared<G>(models(ruins, {"PillarSandSet2"}), natural, C::Desert_Pillar, false,
                                          12, 0, 1, 1, 5.0f, 20.0f, false, true);
    pillarSet2->markedAsReachable = true;
    pillarSet2->rotationSteps = 4;
    pillarSet2->groundTexture = level.pathTextureNatural;
    groups.push_back(pillarSet2);

    auto rockSets = std::make_shared<G>(models(rocks, {"RockSet1", "RockSet2", "RockSet3"}), natural,
                                        C::Desert_InnerRocks, false, 12, 0, 5, 3, 2.0f, 3.0f, true, true);
    rockSets->markedAsReachable = true;
    rockSets->groundTexture = level.pathTextureNatural;
    groups.push_back(rockSets);

    auto singleRocks =
        std::make_shared<G>(models(rocks, {"Rock1", "Rock2", "Rock3", "Rock4", "Rock5"}), natural,
                            C::Desert_Rock, false, 3, 2, 60, 5, 4.0f, 10.0f, true, true);
    // Rocks bring their own brown stone ground and keep off the path texture, so the two settings
    // have to name different textures.
    singleRocks->groundTexture = level.textureBrownStones;
    singleRocks->setTexturesToAvoid({level.pathTextureNatural});
    groups.push_back(singleRocks);

    auto trees = std::make_shared<G>(models(foliage, {"DesertTree1", "DesertTree2"}), natural, C::Desert_Tree,
                                     false, 2, 2, 12, 3, 4.0f, 5.0f, true, true);
    trees->groundTexture = level.textureBrownStones;
    groups.push_back(trees);

    auto pillars = std::make_shared<G>(models(ruins, {"PillarSand3", "PillarSand2"}), natural,
                                       C::Desert_Pillar, false, 8, 0, 2, 1, 5.0f, 20.0f, true, true);
    pillars->markedAsReachable = true;
    pillars->groundTexture = level.pathTextureNatural;
    groups.push_back(pillars);

    auto spikes = std::make_shared<G>(models(foliage, {"SpikeLarge", "SpikeMedium", "SpikeSmall"}), natural,
                                      C::Spikes, false, 2, 1, 8, 2, 1.5f, 5.0f, true, true);
    // The range spans -20 to 20 on x and is pinned to 0 on y and z, so the random part of the
    // rotation is a tilt about one axis.
    spikes->rotationRange = Range3(Vec3(-20.0f, 0.0f, 0.0f), Vec3(20.0f, 0.0f, 0.0f));
    spikes->setTexturesToAvoid({level.pathTextureNatural});
    groups.push_back(spikes);

    groups.push_back(std::make_shared<G>(
        models("Doodads/Deco/Desert/Vases/", {"VaseSet1", "VaseSet2", "VaseSet3", "VaseSet4"}), natural,
        C::Vase, true, 3, 1, 10, 1, 10.0f, 10.0f, false, true));
}

void LevelDesertDustyPaths::setupPath()
{
    setPathOptions(0.65f, true, false, false);
}

void LevelDesertDustyPaths::setupMusic()
{
    LevelDesertBase::setupMusic();
    music = SoundEffectClip::MUSIC_ACTI_DustyPaths;
    reverbZonePath = "DustyPathsReverbZone";
}

void LevelDesertDustyPaths::setupShape()
{
    // Each mob is a shared pointer. Listing trolls twice in one AddMob call below places the same
    // MonsterMob object twice, so a change to it shows in each place it is used.
    auto snakes = mob({unit(pathSnakeDrake, 1, 1), unit(pathSnakeWarrior, 1, 2)});
    auto keyCarrier = mob({unit(pathSnakeDrake, 1)});
    auto trolls = mob({unit(pathTroll, 3, 4), unit(pathWarTroll, 1, 2)});
    auto snakeBoss = mob({unit(pathSnakeDrake, 1, 1, true), unit(pathSnakeWarrior, 2, 3)});
    auto trollBoss = mob({unit(pathWarTroll, 1, 1, true), unit(pathTroll, 2, 3)});
    const Templates t(0);

    LevelSectionBuilder builder(t.start);
    // The loop below reads entries 0 to 2, so at least three areas are needed here. Boss is
    // appended after them and stays out of the loop; its section is added separately at the end.
    std::vector<int> areas =
        GetRandomAreas(3, {Area::WalledDeeps, Area::Deeps, Area::Platforms, Area::Platforms});
    areas.push_back(Area::Boss);
    const int shrineArea = Random::Global().Range(0, 3);
    // The quest candidates are registered with equal weights before GetQuestSetup is asked for one
    // entry per area. An area whose entry is None matches neither quest branch and gets no gate.
    SetupQuest(QuestType::Key, 1.0f);
    SetupQuest(QuestType::Lever, 1.0f);
    SetupQuest(QuestType::None, 1.0f);
    const std::vector<QuestType> questSetup = GetQuestSetup(3);

    std::shared_ptr<LevelSection> shrineSection;
    for (int i = 0; i < 3; ++i)
    {
        switch (areas[size_t(i)])
        {
        case Area::WalledDeeps:
            builder.Add({t.walledDeeps, t.walledDeeps, t.openField});
            builder.AddMob({trolls, trolls, snakes, snakes});
            break;
        case Area::Deeps:
            builder.Add({t.walledDeeps, t.deeps, t.deeps});
            builder.AddMob({trolls, trolls, snakes, snakes, snakes});
            break;
        default:
            builder.Add({t.platform, t.platform});
            builder.AddMob({trolls, trolls, snakes, snakes});
            break;
        }
        // This comes before the quest branches because they add a gate section, after which Last()
        // is the gate. The section is remembered here so that addShrine can still find it after
        // the loop.
        if (i == shrineArea)
        {
            builder.Last()->Add(t.shrineBlock);
            shrineSection = builder.Last();
        }
        if (questSetup[size_t(i)] == QuestType::Lever)
        {
            // The switch block joins the area's own section, and the button is bound to that
            // section before the gate is added. Once the gate follows, Last() means the gate,
            // which is what the door and the LeverQuest need.
            builder.Last()->Add(t.switchBlock);
            builder.Last()->shuffleTemplates = false;
            builder.AddMob({trolls});
            addButton("Gameitems/Misc/SwitchDesert", builder.Last(), 4);
            builder.Add({t.gate});
            addDoor(_Door, builder.Last(), 8);
            quests.push_back(std::make_shared<LeverQuest>(builder.Last(), ""));
        }
        else if (questSetup[size_t(i)] == QuestType::Key)
        {
            // The key and its carrier go into the area in front of the gate, so the player meets
            // them before the locked door.
            builder.AddMob({keyCarrier});
            builder.AddItem(standardKey());
            builder.Add({t.gate});
            addDoor(_Door, builder.Last(), 4);
            quests.push_back(std::make_shared<KeyQuest>(standardKey(), builder.Last(), ""));
        }
    }
    builder.Add({t.boss});
    builder.AddMob({pickRandom(std::vector<std::shared_ptr<MonsterMob>>{snakeBoss, trollBoss})});
    addShrine("Gameitems/Misc/ShrineDesert", shrineSection, pathTextureNatural);
    finishShape(builder);
}

} // namespace qg
