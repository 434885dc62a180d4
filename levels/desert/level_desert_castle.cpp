/*
 * Defines the desert castle: its stone textures, ruins and traps, sound, and a layout drawn partly
 * at random. setupTextures fills textureCastleFloor, which setupDoodads and setupShape then copy,
 * directly or as the man-made path, so it has to run before them. setupShape adds sections in the
 * order they are to follow: entrance court and gate, two areas with an optional quest after each,
 * and a boss court at the end.
 */
#include "levels/desert/level_desert_castle.h"

#include "levels/quests/key_quest.h"
#include "levels/quests/lever_quest.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"

namespace qg
{

namespace
{

constexpr const char* desertGate = "Gameitems/Doors/Desert/DesertGate";

} // namespace

void LevelDesertCastle::setupTextures()
{
    setupStoneTextures(textureCastleFloor);
}

void LevelDesertCastle::setupDrops()
{
    // The base adds the standard drops and a gold range of 5 to 10; the range is then replaced, so
    // the order matters.
    LevelDesertBase::setupDrops();
    goldDrop = Range(5.0f, 20.0f);
}

void LevelDesertCastle::setupDoodads()
{
    using G = DoodadGroup;
    using C = DoodadCategory;
    const auto manmade = MapBlockMaterial::Manmade;
    const std::string ruins = "Doodads/Deco/Desert/Ruins/";
    // Ruins stand centred on their own floor, turned in quarter steps.
    const auto ruin = [](const std::shared_ptr<G>& group)
    {
        // Changes the group in place and returns the same pointer, which lets the call wrap a
        // make_shared expression.
        group->rotationSteps = 4;
        group->isCentered = true;
        group->markedAsReachable = true;
        return group;
    };

    auto ruinSets =
        ruin(std::make_shared<G>(models(ruins, {"RuinSet1", "RuinSet2"}), manmade, C::Desert_CityRuins, false,
                                 28, 0, 4, 1, 5.0f, 5.0f, false, true));
    ruinSets->groundTexture = textureCastleFloor;
    doodadGroups.push_back(ruinSets);

    doodadGroups.push_back(
        ruin(std::make_shared<G>(models(ruins, {"PillarCitySet1"}), manmade, C::Desert_CityRuins, false, 24,
                                 0, 2, 1, 5.0f, 5.0f, false, true)));

    auto smallRuins =
        ruin(std::make_shared<G>(models(ruins, {"RuinSet3", "RuinSet4", "Firebowl"}), manmade,
                                 C::Desert_CityRuins, false, 12, 0, 9, 1, 5.0f, 5.0f, false, true));
    smallRuins->groundTexture = textureCastleFloor;
    doodadGroups.push_back(smallRuins);

    // Both spike trap groups set ignoreBlocked, which the ruins do not.
    auto spikeTraps = ruin(std::make_shared<G>(models(ruins, {"SpikeTrapSet1", "SpikeTrapSet2"}), manmade,
                                               C::Trap, false, 28, 0, 4, 1, 5.0f, 5.0f, false, true));
    spikeTraps->ignoreBlocked = true;
    doodadGroups.push_back(spikeTraps);

    // Not passed through ruin(), so the isles keep the group's own rotation, centring and
    // reachability settings. They take the path sand as ground instead of the castle floor.
    auto sandIsles = std::make_shared<G>(models(ruins, {"EmptySand"}), manmade, C::Isle, true, 3, 0, 16, 5,
                                         2.0f, 5.0f, true, false);
    sandIsles->groundTexture = texturePathSand;
    doodadGroups.push_back(sandIsles);

    auto spikeTrap = ruin(std::make_shared<G>(models(ruins, {"SpikeTrap4"}), manmade, C::Trap, true, 8, 0, 1,
                                              1, 5.0f, 5.0f, false, true));
    spikeTrap->ignoreBlocked = true;
    doodadGroups.push_back(spikeTrap);

    doodadGroups.push_back(std::make_shared<G>(
        models("Doodads/Deco/Desert/Vases/", {"VaseSet1", "VaseSet2", "VaseSet3", "VaseSet4"}), manmade,
        C::Vase, true, 2, 0, 4, 2, 3.0f, 10.0f, false, true));
    // BarrelSet1 is listed twice on purpose: repeated names keep their own slots, so it fills two
    // of the three.
    doodadGroups.push_back(std::make_shared<G>(
        models("Doodads/Destructibles/Barrel/", {"BarrelSet1", "BarrelSet2", "BarrelSet1"}), manmade,
        C::Desert_Barrel, true, 3, 1, 3, 1, 10.0f, 10.0f, false, true));
}

void LevelDesertCastle::setupPath()
{
    setPathOptions(0.65f, true, true, false);
}

void LevelDesertCastle::setupMusic()
{
    // Does not call the base version, so the stingers are set again here. Leaving them out would
    // leave them without the act's values.
    music = SoundEffectClip::MUSIC_ACTI_DesertCastle;
    music_stingerWin = SoundEffectClip::MUSIC_ACTI_Stinger_win;
    music_stingerDeath = SoundEffectClip::MUSIC_ACTI_Stinger_death;
    ambientSound = "Sounds/Sfx/Atmos/DesertCastle";
    reverbZonePath = "DesertCastleReverbZone";
}

void LevelDesertCastle::setupShape()
{
    // The mobs are shared pointers, so a mob listed several times below is the same object each
    // time, with the counts its units drew here.
    auto banditsA =
        mob({unit(pathBanditAxe, 1, 2), unit(pathBanditSword, 2, 3), unit(pathBanditSpear, 1, 2)});
    auto banditsB = mob({unit(pathBanditSword, 1, 2), unit(pathBanditSpear, 1, 2)});
    auto keyCarrier = mob({unit(pathBanditAxe, 1)});
    // Built and never placed; its units still draw their counts.
    [[maybe_unused]] auto spare = mob({unit(pathSnakeDrake, 1, 1), unit(pathSnakeWarrior, 1, 2)});
    auto banditBoss = mob({unit(pathBanditAxe, 1, 1, true), unit(pathBanditSword, 1, 1)});

    MapBlockTemplate start = stoneRoom(2, 0);
    start.connectOnOppositeFace = true;
    MapBlockTemplate corridor = stoneRoom(2, 2);
    corridor.connectOnOppositeFace = true;
    MapBlockTemplate court = stoneRoom(4, 4);
    court.connectSize = 3;
    MapBlockTemplate deadEndCourt = stoneRoom(4, 4);
    // With no children allowed the court ends its branch, unlike the otherwise equal court above.
    // The switch and shrine blocks use the same setting.
    deadEndCourt.maxChilds = 0;
    deadEndCourt.connectSize = 3;
    MapBlockTemplate hall = stoneRoom(8, 8);
    hall.connectSize = 3;
    MapBlockTemplate square = stoneRoom(6, 6);
    square.connectSize = 3;
    // Set by hand rather than through setGateSettings, since this opening is three cells wide
    // instead of one. It still allows a single child on the side opposite its parent.
    MapBlockTemplate castleGate = stoneRoom(2, 1);
    castleGate.isGate = true;
    castleGate.connectSize = 3;
    castleGate.connectOnOppositeFace = true;
    castleGate.maxChilds = 1;
    MapBlockTemplate switchBlock = stoneRoom(2, 2);
    switchBlock.maxChilds = 0;
    switchBlock.connectSize = 1;
    switchBlock.isButtonBlock = true;
    MapBlockTemplate shrineBlock = stoneRoom(2, 2);
    shrineBlock.maxChilds = 0;
    shrineBlock.connectSize = 1;
    shrineBlock.isShrineBlock = true;

    LevelSectionBuilder builder(start);
    builder.Add({court});
    builder.Add({castleGate});
    // Last() is the section just added, so a door has to be registered before the next Add moves
    // it on.
    addDoor(desertGate, builder.Last(), 12);

    std::vector<int> areas =
        GetRandomAreas(2, {Area::Buildings, Area::Buildings, Area::Platforms, Area::Platforms});
    areas.push_back(Area::Boss);
    // Compared with the loop index below, so at most one of the two areas receives the shrine
    // block.
    const int shrineArea = Random::Global().Range(0, 2);
    // The three kinds must be set up before GetQuestSetup is asked for two entries, one for each
    // pass of the loop. None takes neither branch, so that area gets no quest and no gate behind
    // it. With Lever then None, the sections added are court, gate, first area, gate, second area,
    // court.
    SetupQuest(QuestType::Key, 1.0f);
    SetupQuest(QuestType::Lever, 1.0f);
    SetupQuest(QuestType::None, 1.0f);
    const std::vector<QuestType> questSetup = GetQuestSetup(2);

    std::shared_ptr<LevelSection> shrineSection;
    for (int i = 0; i < 2; ++i)
    {
        if (areas[size_t(i)] == Area::Platforms)
        {
            builder.Add({corridor, square, deadEndCourt, court});
            builder.AddMob({banditsA, banditsB, banditsB, banditsB, banditsB});
        }
        else
        {
            builder.Add({hall, corridor, hall});
            builder.AddMob({banditsA, banditsA, banditsB, banditsB});
        }
        if (i == shrineArea)
        {
            // This has to come before the quest branches, where adding a gate would make Last()
            // the gate's section. The area's section is remembered because the shrine entry is
            // made after the loop.
            builder.Last()->Add(shrineBlock);
            shrineSection = builder.Last();
        }
        if (questSetup[size_t(i)] == QuestType::Lever)
        {
            // The switch goes into the area's own section and the door into the gate section added
            // next, so the lever is met before the gate it opens. Turning off the shuffle keeps
            // the section's templates in their given order.
            builder.Last()->Add(switchBlock);
            builder.Last()->shuffleTemplates = false;
            addButton("Gameitems/Misc/SwitchDesert", builder.Last(), 4);
            builder.Add({castleGate});
            addDoor(desertGate, builder.Last(), 12);
            quests.push_back(std::make_shared<LeverQuest>(builder.Last(), ""));
        }
        else if (questSetup[size_t(i)] == QuestType::Key)
        {
            // Two gate sections follow a key area. The first has no door entry and brings the key
            // carrier and the key; the second gets the door and is the one handed to the quest.
            // The key therefore comes before the door that needs it.
            builder.Add({castleGate});
            builder.AddMob({keyCarrier});
            builder.AddItem(standardKey());
            builder.AddMob({banditsB});
            builder.Add({castleGate});
            addDoor(desertGate, builder.Last(), 12);
            quests.push_back(std::make_shared<KeyQuest>(standardKey(), builder.Last(), ""));
        }
    }
    // Must stay the last section added: finishShape makes it the chest's, which puts the boss mob
    // and the chest together.
    builder.Add({court});
    builder.Last()->mobs.push_back(banditBoss);
    // After setupStoneTextures the man-made path texture is the castle floor, so the shrine stands
    // on that.
    addShrine("Gameitems/Misc/ShrineDesert", shrineSection, pathTextureManmade);
    finishShape(builder);
}

} // namespace qg
