/*
 * Describes a fortress level: flatter ground, its own textures and music, rows of scenery, and a
 * chain of rooms closed off by gates. The shape is put together in setupShape by a section
 * builder: an entrance, two randomly chosen areas that each end in a quest or a plain gate, and a
 * hall with a random boss. Doors and quests are tied to whichever section the builder added last,
 * so the order of the builder calls is part of the design.
 */
#include "levels/ice/level_iceworld_frozen_fortress.h"

#include "levels/level_doodad_rows.h"
#include "levels/level_recipe.h"
#include "levels/quests/cage_quest.h"
#include "levels/quests/key_quest.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"

namespace qg
{

void LevelIceworldFrozenFortress::Setup()
{
    // Must come first: the base writes 8 and 0.5 into the same two members, which would undo the
    // flatter values below.
    LevelIceworldBase::Setup();
    heightFactor = 2.0f;
    heightPersistence = 0.2f;
}

void LevelIceworldFrozenFortress::setupTextures()
{
    // Makes the textures and the base texture only. The path textures and both lists are filled
    // here, after the call, because they are taken from the members it sets.
    makeFortressTextures();
    pathTextureManmade = textureGreyFloor;
    pathTextureNatural = textureGravel;
    naturalTextures = {textureSnow, textureIce};
    manmadeTextures = {textureSnow, textureIce, textureGreyFloor};
}

void LevelIceworldFrozenFortress::setupMusic()
{
    setLevelMusic(SoundEffectClip::MUSIC_ACTIV_FrozenFortress, "Sounds/Sfx/Atmos/FrozenFortress",
                  "FrozenFortressReverbZone");
}

void LevelIceworldFrozenFortress::setupPath()
{
    pathOptions = recipe::pathOptions(0.65f, true, false, false);
}

// Adds the scenery one group at a time. Each row names only the fields it needs and the others
// keep their defaults. The names must follow the order in which the struct declares them, or the
// row does not compile. Settings that are not in the row are made on the group that addGroup
// returns.
void LevelIceworldFrozenFortress::setupDoodads()
{
    using C = DoodadCategory;
    using recipe::models;
    const auto manmade = MapBlockMaterial::Manmade;
    const std::string sets = "Doodads/Deco/Iceworld/Buildings/Sets/";
    const std::string buildings = "Doodads/Deco/Iceworld/Buildings/";
    // A short name for the helper that the large sets below are passed through; it takes the group
    // straight from addGroup.
    const auto set = recipe::centredSet;

    // The one row for natural ground only. The fences and buildings after it are manmade and use a
    // maxGroupSize of 1, so each of their groups is a single piece.
    recipe::addGroup(*this, {.models = models("Doodads/Deco/Iceworld/Rocks/", {"Rock1", "Rock2", "Rock3"}),
                             .appereance = MapBlockMaterial::Natural,
                             .category = C::Iceworld_InnerRocks,
                             .sizeInGrid = 3,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 2,
                             .maxGroupSize = 4,
                             .minDistance = 5.0f,
                             .maxDistance = 10.0f,
                             .canOverlap = true,
                             .blockGrid = true});
    set(recipe::addGroup(*this, {.models = models(sets, {"FenceLabyrinth2"}),
                                 .appereance = manmade,
                                 .category = C::Iceworld_Fences,
                                 .sizeInGrid = 28,
                                 .groupsToSpawn = 2,
                                 .maxGroupSize = 1,
                                 .minDistance = 1.0f,
                                 .maxDistance = 1.0f,
                                 .blockGrid = true}));
    set(recipe::addGroup(*this, {.models = models(sets, {"FenceCage1"}),
                                 .appereance = manmade,
                                 .category = C::Iceworld_Fences,
                                 .sizeInGrid = 18,
                                 .groupsToSpawn = 2,
                                 .maxGroupSize = 1,
                                 .minDistance = 1.0f,
                                 .maxDistance = 1.0f,
                                 .blockGrid = true}));
    set(recipe::addGroup(*this, {.models = models(sets, {"FencesSmall1"}),
                                 .appereance = manmade,
                                 .category = C::Iceworld_Fences,
                                 .sizeInGrid = 16,
                                 .groupsToSpawn = 2,
                                 .maxGroupSize = 1,
                                 .minDistance = 1.0f,
                                 .maxDistance = 1.0f}));
    set(recipe::addGroup(*this, {.models = models(sets, {"GhostFlames", "AltarSet"}),
                                 .appereance = manmade,
                                 .category = C::Iceworld_Buildings,
                                 .sizeInGrid = 16,
                                 .groupsToSpawn = 4,
                                 .maxGroupSize = 1,
                                 .minDistance = 1.0f,
                                 .maxDistance = 1.0f,
                                 .blockGrid = true}));
    set(recipe::addGroup(*this, {.models = models(buildings, {"Claw", "Obelisk"}),
                                 .appereance = manmade,
                                 .category = C::Iceworld_Buildings,
                                 .sizeInGrid = 14,
                                 .groupsToSpawn = 3,
                                 .maxGroupSize = 1,
                                 .minDistance = 1.0f,
                                 .maxDistance = 1.0f,
                                 .blockGrid = true}));
    // The first name carries its own subfolder: joined to the folder it gives
    // "Doodads/Deco/Iceworld/Buildings/Sets/GraveSet1", next to the plain "Grave" one level up.
    // The group is kept in a variable because two more settings follow.
    auto graves = recipe::addGroup(*this, {.models = models(buildings, {"Sets/GraveSet1", "Grave"}),
                                           .appereance = manmade,
                                           .category = C::Iceworld_Graves,
                                           .sizeInGrid = 11,
                                           .groupsToSpawn = 3,
                                           .maxGroupSize = 4,
                                           .minDistance = 6.0f,
                                           .maxDistance = 12.0f,
                                           .canOverlap = true,
                                           .blockGrid = true});
    graves->markedAsReachable = true;
    graves->rotationSteps = 4;
    // Urns go on reachable ground and share their category with the vases below, so a choice made
    // by category cannot tell the two apart. The rotation is set directly on the returned group.
    recipe::addGroup(*this, {.models = models("Doodads/Deco/Iceworld/Urns/", {"Urn1", "Urn2", "Urn3"}),
                             .appereance = manmade,
                             .category = C::Iceworld_Vase,
                             .placeOnReachable = true,
                             .sizeInGrid = 3,
                             .groupsToSpawn = 5,
                             .maxGroupSize = 4,
                             .minDistance = 1.5f,
                             .maxDistance = 2.5f,
                             .canOverlap = true,
                             .blockGrid = true})
        ->rotationSteps = 6;
    // Smaller and closer together than the urns: size 2 instead of 3, and distances of 0.8 to 1.8
    // instead of 1.5 to 2.5. Unlike the urns they also ask for a protection level of 1.
    recipe::addGroup(*this,
                     {.models = models("Doodads/Deco/Iceworld/Vases/", {"Vase1", "Vase2", "Vase3", "Vase4"}),
                      .appereance = manmade,
                      .category = C::Iceworld_Vase,
                      .placeOnReachable = true,
                      .sizeInGrid = 2,
                      .minProtectionLevel = 1,
                      .groupsToSpawn = 7,
                      .maxGroupSize = 3,
                      .minDistance = 0.8f,
                      .maxDistance = 1.8f,
                      .canOverlap = true,
                      .blockGrid = true});
    // Bones suit natural and manmade ground alike. They leave blockGrid at its default, unlike the
    // graves whose category they share.
    recipe::addGroup(*this, {.models = models("Doodads/Deco/Shared/", {"Bones1", "Bones2", "Bones3"}),
                             .appereance = MapBlockMaterial::Both,
                             .category = C::Iceworld_Graves,
                             .sizeInGrid = 4,
                             .groupsToSpawn = 3,
                             .maxGroupSize = 8,
                             .minDistance = 0.8f,
                             .maxDistance = 3.5f,
                             .canOverlap = true})
        ->markedAsReachable = true;
}

// Lays the level out from front to back. First come the mobs and block templates, which are plain
// building material, then the sections that use them. Each AddMob, AddItem and door belongs to the
// section added just before it, so moving a call past another Add would attach it to a different
// room.
void LevelIceworldFrozenFortress::setupShape()
{
    using recipe::mob;
    using recipe::unit;
    const std::string ghoul = "Units/Enemys/Ghoul/Ghoul";
    const std::string wizard = "Units/Enemys/Lichs/LichWizard";
    const std::string caster = "Units/Enemys/Lichs/LichCaster";
    const std::string swordFighter = "Units/Enemys/Skeletons/SkeletonSwordFighter";
    const std::string warrior = "Units/Enemys/Skeletons/SkeletonWarrior";
    // The two numbers are the least and the most units of a kind, here 2 to 4 ghouls.
    auto ghouls = mob({unit(ghoul, 2, 4)});
    auto liches = mob({unit(wizard, 1, 2), unit(caster, 1, 2)});
    // Adds up to 3 to 7 units: at least one sword fighter and two warriors, at most one wizard,
    // one caster, two sword fighters and three warriors.
    auto skeletons =
        mob({unit(wizard, 0, 1), unit(caster, 0, 1), unit(swordFighter, 1, 2), unit(warrior, 2, 3)});
    // Carriers are single units, used where a mob has to hold the key.
    auto ghoulCarrier = mob({unit(ghoul, 1)});
    auto skeletonCarrier = mob({unit(swordFighter, 1)});
    // The flag marks one unit as the boss, and 3 or 4 followers stand with it, so a boss mob has 4
    // or 5 units. The caster's followers are of its own kind, as are the ghoul's.
    auto ghoulBoss = mob({unit(ghoul, 1, 1, true), unit(ghoul, 3, 4)});
    auto skeletonBoss = mob({unit(swordFighter, 1, 1, true), unit(warrior, 3, 4)});
    auto wizardBoss = mob({unit(wizard, 1, 1, true), unit(warrior, 3, 4)});
    auto casterBoss = mob({unit(caster, 1, 1, true), unit(caster, 3, 4)});

    // Returns the template by value, so what is set on one room afterwards leaves the others
    // alone.
    const auto room = [](int width, int length, int d)
    {
        MapBlockTemplate block(width, length, 0, d);
        block.material = MapBlockMaterial::Manmade;
        return block;
    };
    // Made without the helper, so it keeps the default material while the rooms are manmade.
    MapBlockTemplate start(2, 0, 0, 16);
    start.maxChilds = 1;
    MapBlockTemplate corridor = room(2, 1, 16);
    corridor.maxChilds = 1;
    corridor.connectOnOppositeFace = true;
    MapBlockTemplate hall = room(6, 6, 16);
    hall.connectSize = 3;
    MapBlockTemplate longHall = room(6, 2, 16);
    longHall.connectSize = 3;
    MapBlockTemplate greatHall = room(8, 8, 16);
    greatHall.connectSize = 3;
    // With maxChilds at 0 nothing is attached behind the shrine, which makes it a dead end.
    MapBlockTemplate shrineHall = room(4, 4, 16);
    shrineHall.connectSize = 3;
    shrineHall.maxChilds = 0;
    shrineHall.isShrineBlock = true;
    // Length 0: the gate is a threshold between two sections, not a room to walk through.
    // Connecting on the opposite face keeps the way straight.
    MapBlockTemplate gate = room(2, 0, 16);
    gate.connectSize = 3;
    gate.maxChilds = 1;
    gate.isGate = true;
    gate.connectOnOppositeFace = true;
    // Used twice in a row by the key quest, once for the carrier and once for the locked side. The
    // low height threshold goes with the cage as well.
    MapBlockTemplate keyBridge = room(4, 1, 0);
    keyBridge.connectSize = 3;
    keyBridge.maxChilds = 1;
    keyBridge.connectOnOppositeFace = true;
    keyBridge.heightThreshold = 0.1f;
    MapBlockTemplate cage = room(3, 3, 16);
    cage.connectSize = 1;
    cage.connectOnOppositeFace = true;
    cage.isGate = true;
    cage.heightThreshold = 0.1f;

    LevelSectionBuilder builder(start);
    builder.Add({corridor});
    builder.Add({gate});
    // Has to follow its Add at once, since Last() then means the gate section.
    recipe::addDoor(*this, _IceworldGate, builder.Last(), 8);

    // Each kind is in the pool twice, so both areas can turn out the same, for example Huge and
    // Huge.
    std::vector<int> areas = GetRandomAreas(2, {Area::Platforms, Area::Platforms, Area::Huge, Area::Huge});
    areas.push_back(Area::Boss);
    SetupQuest(QuestType::Iceworld_Cage, 1.0f);
    SetupQuest(QuestType::Key, 1.0f);
    // Read below by section number without a check, so it must hold at least two entries, as must
    // the areas.
    const std::vector<QuestType> questSetup = GetQuestSetup(2);

    for (int i = 0; i < 2; ++i)
    {
        if (areas[size_t(i)] == Area::Huge)
        {
            // A huge area is a single section of five blocks, while the other kind is split into
            // two smaller sections with a shrine in each.
            builder.Add({corridor, greatHall, hall, hall, longHall});
            builder.AddMob({skeletons, skeletons, liches, liches, ghouls});
        }
        else
        {
            builder.Add({corridor, hall, shrineHall});
            // Keeps the order corridor, hall, shrine. Shuffled, the shrine could come before the
            // hall although nothing may follow it. The setting counts for this section alone; the
            // next one may be shuffled.
            builder.Last()->shuffleTemplates = false;
            builder.AddMob({skeletons, skeletons, liches, liches, ghouls});
            builder.Add({corridor, hall, longHall, shrineHall});
            builder.AddMob({skeletons, liches, ghouls});
        }
        // The quest decides how the area is closed off, and every branch ends with a door.
        switch (questSetup[size_t(i)])
        {
        case QuestType::Key:
            // The carrier and its key come in the first bridge section and the door in the second,
            // so the key is on the hero's side of the door it opens. Swapping the two would lock
            // the key away.
            builder.Add({keyBridge});
            builder.AddMob({pickRandom(std::vector{ghoulCarrier, skeletonCarrier})});
            builder.AddItem(standardKey());
            builder.Add({keyBridge});
            recipe::addDoor(*this, _IceworldGate, builder.Last(), 12);
            // Last() is still the second bridge, so quest and door refer to the same section.
            quests.push_back(std::make_shared<KeyQuest>(standardKey(), builder.Last(), ""));
            break;
        case QuestType::Iceworld_Cage:
            builder.Add({corridor, cage});
            // The corridor must stay ahead of the cage, as it is the way in.
            builder.Last()->shuffleTemplates = false;
            builder.AddMob({ghouls, skeletons});
            recipe::addDoor(*this, _IceworldGate, builder.Last(), 8);
            // Created before the next Add. After it, Last() would be the gate and corridor section
            // and the quest would watch the wrong room.
            quests.push_back(std::make_shared<CageQuest>(builder.Last(), ""));
            builder.Add({gate, corridor});
            // A second door, this time on the way out behind the cage.
            recipe::addDoor(*this, _IceworldGate, builder.Last(), 8);
            break;
        // An area without a quest still gets a gate, only with no key or fight tied to it.
        default:
            builder.Add({gate});
            recipe::addDoor(*this, _IceworldGate, builder.Last(), 2);
            break;
        }
    }
    // A corridor without mobs separates the last quest from the boss.
    builder.Add({corridor});
    builder.Add({hall});
    // One of the four boss mobs is chosen each time the shape is set up.
    builder.AddMob({pickRandom(std::vector{ghoulBoss, skeletonBoss, wizardBoss, casterBoss})});
    // Comes last, once the builder holds all sections.
    recipe::finishShape(*this, builder);
}

} // namespace qg
