/*
 * Builds a level from two randomly chosen areas, halls or platforms, between a gated start and a
 * boss platform. The texture hook fills the fields that the doodad and shape hooks read, so it has
 * to run before them. The shape hook first prepares mobs and block templates and then appends
 * sections to one builder. After the blocks of an area come those of its quest, ending in a gate
 * with a door. Doors, buttons and quests are tied to whichever section was added last, so the
 * order of the builder calls decides what they belong to.
 */
#include "levels/stronghold/level_stronghold_forgotten_stronghold.h"

#include "core/helpers/general_helper.h"
#include "core/sound/sound_type.h"
#include "levels/level_doodad_rows.h"
#include "levels/level_recipe.h"
#include "levels/quests/button_quest.h"
#include "levels/quests/key_quest.h"
#include "levels/quests/lever_quest.h"
#include "levels/quests/quest_item_manager.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"

#include <array>

namespace qg
{

void LevelStrongholdForgottenStronghold::setupTextures()
{
    // Gravel goes on the cave rock and concrete on the stone path. The helper also puts the metal
    // plates on the man-made path, which the shrine later receives as its texture.
    setupLavaLevelTextures(SoundType::Footstep_Gravel, SoundType::Footstep_Concrete);
}

void LevelStrongholdForgottenStronghold::setupLiquid()
{
    SetupLava();
}

void LevelStrongholdForgottenStronghold::setupMusic()
{
    setLevelMusic(SoundEffectClip::MUSIC_ACTIII_SteamyStronghold, "Sounds/Sfx/Atmos/ForgottenStronghold",
                  "TheSteamyStrongholdReverbZone");
}

void LevelStrongholdForgottenStronghold::setupPath()
{
    pathOptions = recipe::pathOptions(0.0f, true, true, false);
}

// Registers the decoration from large sets down to small pieces. The large sets ask for man-made
// ground and go through the centring helper, while the barrels and small pipes accept both
// materials. Needs setupTextures to have run, because the pipe sets take textureMetalPlates as
// their ground, and that pointer is null before.
void LevelStrongholdForgottenStronghold::setupDoodads()
{
    using C = DoodadCategory;
    using recipe::models;
    const auto manmade = MapBlockMaterial::Manmade;
    const auto both = MapBlockMaterial::Both;
    const std::string pillars = "Doodads/Deco/Stronghold/Pillars/";
    const std::string pipeSets = "Doodads/Deco/Stronghold/Pipes/Sets/";
    const std::string pipes = "Doodads/Deco/Stronghold/Pipes/";
    // Takes the group that addGroup returns and gives it back, so a further setting such as
    // groundTexture can be chained onto the call.
    const auto set = recipe::centredSet;

    set(recipe::addGroup(*this, {.models = models(pillars, {"StrongholdPillarSet3"}),
                                 .appereance = manmade,
                                 .category = C::Stronghold_PillarSet,
                                 .sizeInGrid = 32,
                                 .groupsToSpawn = 2,
                                 .maxGroupSize = 1,
                                 .minDistance = 1.0f,
                                 .maxDistance = 1.0f}));
    set(recipe::addGroup(*this, {.models = models(pillars, {"StrongholdPillarSet1"}),
                                 .appereance = manmade,
                                 .category = C::Stronghold_PillarSet,
                                 .sizeInGrid = 24,
                                 .groupsToSpawn = 2,
                                 .maxGroupSize = 1,
                                 .minDistance = 1.0f,
                                 .maxDistance = 1.0f}));
    set(recipe::addGroup(*this, {.models = models(pipeSets, {"PipesBigSet1", "PipesBigSet2"}),
                                 .appereance = manmade,
                                 .category = C::Stronghold_Boilers,
                                 .sizeInGrid = 32,
                                 .groupsToSpawn = 1,
                                 .maxGroupSize = 1,
                                 .minDistance = 1.0f,
                                 .maxDistance = 1.0f,
                                 .blockGrid = true}));
    set(recipe::addGroup(*this, {.models = models(pipeSets, {"PipeSet1", "PipeSet2", "PipeSet3", "PipeSet4"}),
                                 .appereance = manmade,
                                 .category = C::Stronghold_Boilers,
                                 .sizeInGrid = 16,
                                 .groupsToSpawn = 3,
                                 .maxGroupSize = 1,
                                 .minDistance = 1.0f,
                                 .maxDistance = 1.0f,
                                 .blockGrid = true}))
        ->groundTexture = textureMetalPlates;
    set(recipe::addGroup(*this, {.models = models(pillars, {"FirepitSet1"}),
                                 .appereance = manmade,
                                 .category = C::Stronghold_Firepits,
                                 .sizeInGrid = 16,
                                 .groupsToSpawn = 2,
                                 .maxGroupSize = 1,
                                 .minDistance = 10.0f,
                                 .maxDistance = 1.0f,
                                 .blockGrid = true}));
    // By these numbers 8 groups of at most 3 give up to 24 pieces. They skip the centring helper,
    // and the returned group is used only to set markedAsReachable.
    recipe::addGroup(*this, {.models = models(pipes, {"PipeHoriz", "PipeVert"}),
                             .appereance = manmade,
                             .category = C::StrongholdPipes,
                             .placeOnReachable = true,
                             .sizeInGrid = 7,
                             .groupsToSpawn = 8,
                             .maxGroupSize = 3,
                             .minDistance = 2.0f,
                             .maxDistance = 3.0f,
                             .canOverlap = true,
                             .blockGrid = true})
        ->markedAsReachable = true;
    // Shares its category with the metal barrels below, so whatever looks groups up by category
    // meets both. The two differ in models, grid size and protection level.
    recipe::addGroup(*this, {.models = models("Doodads/Destructibles/Barrel/", {"Barrel"}),
                             .appereance = both,
                             .category = C::Stronghold_Barrel,
                             .placeOnReachable = true,
                             .sizeInGrid = 2,
                             .minProtectionLevel = 2,
                             .groupsToSpawn = 4,
                             .maxGroupSize = 3,
                             .minDistance = 1.2f,
                             .maxDistance = 2.5f,
                             .canOverlap = true,
                             .blockGrid = true});
    recipe::addGroup(*this,
                     {.models = models("Doodads/Deco/Stronghold/Barrels/", {"MetalBarrel1", "MetalBarrel2"}),
                      .appereance = both,
                      .category = C::Stronghold_Barrel,
                      .placeOnReachable = true,
                      .sizeInGrid = 3,
                      .minProtectionLevel = 1,
                      .groupsToSpawn = 4,
                      .maxGroupSize = 3,
                      .minDistance = 1.2f,
                      .maxDistance = 2.5f,
                      .canOverlap = true,
                      .blockGrid = true});
    // Same category and group counts as the long pipes above, but with a smaller footprint and
    // also allowed on natural ground.
    recipe::addGroup(*this, {.models = models(pipes, {"SmallPipes1", "SmallPipes2"}),
                             .appereance = both,
                             .category = C::StrongholdPipes,
                             .placeOnReachable = true,
                             .sizeInGrid = 5,
                             .groupsToSpawn = 8,
                             .maxGroupSize = 3,
                             .minDistance = 0.8f,
                             .maxDistance = 3.5f,
                             .canOverlap = true,
                             .blockGrid = true})
        ->markedAsReachable = true;
}

// Lays out the level in three steps: mobs, block templates, then sections in the order the player
// meets them. The templates are reused across sections, so changing one of them affects every
// place that lists it.
void LevelStrongholdForgottenStronghold::setupShape()
{
    using recipe::mob;
    using recipe::unit;
    // The two numbers are the least and greatest count of a unit. This mob has 0-1 mortars, 0-2
    // riflemen and 2-4 mechanics, so between 2 and 7 dwarfs; dwarfsB has between 4 and 8.
    auto dwarfsA =
        mob({unit(pathDwarfMortar, 0, 1), unit(pathDwarfRifle, 0, 2), unit(pathDwarfMechanic, 2, 4)});
    auto dwarfsB =
        mob({unit(pathDwarfMortar, 0, 2), unit(pathDwarfRifle, 1, 2), unit(pathDwarfMechanic, 3, 4)});
    auto slaves = mob({unit(pathOgreSlave, 1, 2), unit(pathDwarfRifle, 0, 2)});
    auto keyCarrier = mob({unit(pathOgreSlave, 1)});
    // The three boss mobs are built alike: one flagged unit with a fixed count of 1 and an escort.
    // Here that is 1 + 3 to 4 mechanics, and for the rifleman 1 + 3 + 0 to 1, so whichever is
    // picked has 4 or 5 units.
    auto slaveBoss = mob({unit(pathOgreSlave, 1, 1, true), unit(pathDwarfMechanic, 3, 4)});
    auto mechanicBoss = mob({unit(pathDwarfMechanic, 1, 1, true), unit(pathDwarfRifle, 3, 4)});
    auto riflemanBoss =
        mob({unit(pathDwarfRifle, 1, 1, true), unit(pathDwarfMechanic, 3, 3), unit(pathDwarfMortar, 0, 1)});

    // Shortens the template set-up for the man-made blocks: the third constructor argument stays 0
    // and d goes in as the fourth. The start block is natural and therefore does not use it.
    const auto manmade = [](int width, int length, int d)
    {
        MapBlockTemplate room(width, length, 0, d);
        room.material = MapBlockMaterial::Manmade;
        return room;
    };
    MapBlockTemplate start(3, 3, 3, 0);
    start.material = MapBlockMaterial::Natural;
    start.maxChilds = 1;
    MapBlockTemplate passage = manmade(2, 0, 0);
    passage.maxChilds = 1;
    passage.connectOnOppositeFace = true;
    MapBlockTemplate hallGate = manmade(6, 6, 0);
    hallGate.connectSize = 3;
    hallGate.isGate = true;
    // Same size as hallGate, but with no children allowed it closes a branch where hallGate lets
    // it go on.
    MapBlockTemplate hallEnd = manmade(6, 6, 0);
    hallEnd.connectSize = 3;
    hallEnd.maxChilds = 0;
    MapBlockTemplate greatHall = manmade(8, 8, 0);
    greatHall.connectSize = 3;
    // A dead end that may take a shrine. It hangs on the great hall, which keeps the default child
    // limit so that it can carry two of them.
    MapBlockTemplate shrineNiche = manmade(4, 2, 20);
    shrineNiche.connectSize = 3;
    shrineNiche.maxChilds = 0;
    shrineNiche.isShrineBlock = true;
    // Differs from hallGate only in the last constructor value, 20 instead of 0, and serves the
    // button quest alone.
    MapBlockTemplate buttonHall = manmade(6, 6, 20);
    buttonHall.connectSize = 3;
    buttonHall.isGate = true;
    MapBlockTemplate buttonBlock = manmade(2, 2, 20);
    buttonBlock.maxChilds = 0;
    buttonBlock.isButtonBlock = true;
    buttonBlock.connectSize = 1;
    MapBlockTemplate bridge = manmade(2, 2, 16);
    bridge.maxChilds = 1;
    bridge.connectOnOppositeFace = true;
    MapBlockTemplate platformEnd = manmade(4, 4, 16);
    platformEnd.maxChilds = 0;
    platformEnd.connectSize = 3;
    platformEnd.isButtonBlock = true;
    platformEnd.isShrineBlock = true;
    MapBlockTemplate longPlatform = manmade(8, 4, 16);
    longPlatform.connectSize = 3;
    longPlatform.maxChilds = 1;
    MapBlockTemplate gate = manmade(2, 0, 0);
    gate.connectSize = 3;
    gate.maxChilds = 1;
    gate.isGate = true;
    gate.connectOnOppositeFace = true;
    MapBlockTemplate bossPlatform = manmade(4, 4, 16);

    LevelSectionBuilder builder(start);
    builder.Add({gate});
    // Last() is the section just added, so the door must follow the Add of its gate and come
    // before the next Add.
    recipe::addDoor(*this, _StrongholdGate, builder.Last(), 6);

    // Halls and Platforms are listed twice each, so the list favours neither. The loop below reads
    // entries 0 and 1, which means two areas have to come back.
    std::vector<int> areas = GetRandomAreas(2, {Area::Halls, Area::Halls, Area::Platforms, Area::Platforms});
    areas.push_back(Area::Boss);
    // The candidates are registered with equal weights before GetQuestSetup draws from them. A
    // type registered here also needs a case in the switch below, or it ends up as a plain gate.
    SetupQuest(QuestType::Key, 1.0f);
    SetupQuest(QuestType::Lever, 1.0f);
    SetupQuest(QuestType::Button, 1.0f);
    const std::vector<QuestType> questSetup = GetQuestSetup(2);

    // The same index picks the area and its quest. The area's sections are added first and the
    // quest's after them, so the quest's gate stands at the end of the area.
    for (int i = 0; i < 2; ++i)
    {
        if (areas[size_t(i)] == Area::Platforms)
        {
            // The bridge is a section of its own and therefore comes before the platforms,
            // whatever order the five templates of the next section take.
            builder.Add({bridge});
            builder.Add({hallGate, bridge, longPlatform, platformEnd, platformEnd});
            builder.AddMob({dwarfsB, dwarfsA, dwarfsA, slaves, slaves});
        }
        else
        {
            // Both parts are built in either case and only their order is random. With {2, 1} the
            // hall with the dead end comes first and the great hall second.
            std::array<int, 2> order{1, 2};
            GeneralHelper::Shuffle(order);
            for (int part : order)
            {
                builder.Add({passage});
                if (part == 2)
                {
                    builder.Add({passage, hallGate, hallEnd});
                }
                else
                {
                    builder.Add({greatHall, shrineNiche, shrineNiche});
                    // Keeps the list order: the great hall is template 0 and the niches are 1 and
                    // 2. The door loop relies on these indices; shuffled templates could put a
                    // door on the hall itself.
                    builder.Last()->shuffleTemplates = false;
                    // Doors that may shut the two niches of the great hall.
                    for (int niche = 1; niche <= 2; ++niche)
                        if (random(0.7f))
                            questItemManager->doors.emplace_back(_StrongholdGate, builder.Last(), 6, niche);
                }
                // Stands after the branch so that the mobs go to the part just added and not to
                // the passage before it. As it runs for both parts, a halls area gets this list
                // twice.
                builder.AddMob({dwarfsB, dwarfsA, slaves});
            }
        }
        switch (questSetup[size_t(i)])
        {
        case QuestType::Lever:
            // The switch sits in a section in front of the gate it belongs to. The quest is
            // created after the gate has been added, because it takes Last() as its section;
            // created earlier it would be given the hall with the switch.
            builder.Add({hallGate, buttonBlock});
            builder.AddMob({dwarfsB});
            builder.Last()->shuffleTemplates = false;
            recipe::addButton(*this, "Gameitems/Misc/SwitchStronghold", builder.Last(), 2);
            builder.Add({gate});
            recipe::addDoor(*this, _StrongholdGate, builder.Last(), 12);
            quests.push_back(std::make_shared<LeverQuest>(builder.Last(), ""));
            break;
        case QuestType::Button:
            // Two button blocks and two buttons, one call for each. Both calls must come before
            // the gate is added, since they also go by Last().
            builder.Add({buttonHall, buttonBlock, buttonBlock});
            builder.AddMob({dwarfsA, dwarfsA});
            builder.Last()->shuffleTemplates = false;
            recipe::addButton(*this, "Gameitems/Misc/ButtonStronghold", builder.Last(), 2);
            recipe::addButton(*this, "Gameitems/Misc/ButtonStronghold", builder.Last(), 2);
            builder.Add({gate});
            recipe::addDoor(*this, _StrongholdGate, builder.Last(), 12);
            quests.push_back(std::make_shared<ButtonQuest>(builder.Last(), ""));
            break;
        case QuestType::Key:
            // No section is added first, so the key carrier and the key go to the last section of
            // the area itself. That puts them in front of the gate which the key belongs to.
            builder.AddMob({keyCarrier});
            builder.AddItem(standardKey());
            builder.Add({gate});
            recipe::addDoor(*this, _StrongholdGate, builder.Last(), 12);
            quests.push_back(std::make_shared<KeyQuest>(standardKey(), builder.Last(), ""));
            break;
        // An area without one of the three quests still ends in a gate, with door value 6 where
        // the quest gates use 12.
        default:
            builder.Add({gate});
            recipe::addDoor(*this, _StrongholdGate, builder.Last(), 6);
            break;
        }
    }
    builder.Add({bridge});
    builder.Add({bossPlatform});
    // One of the three mobs prepared above is placed on the boss platform, the section added last.
    builder.AddMob({pickRandom(std::vector{slaveBoss, mechanicBoss, riflemanBoss})});
    recipe::addShrine(*this, shrineStronghold, nullptr, pathTextureManmade);
    // Takes the builder once the sections are complete, so new sections belong above this call.
    recipe::finishShape(*this, builder);
}

} // namespace qg
