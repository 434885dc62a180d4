/*
 * Describes a cave level on natural ice: its own textures and music, many rows of rocks, plants
 * and needles, and a chain of caves, ledges and floes. The scenery picks ground textures from the
 * members that setupTextures fills, so textures have to be set up before doodads. The shape runs
 * from the start through two random areas, each closed by a key, cage or bridge quest or by a
 * plain gate, to a field with a random boss. As the builder works on its latest section, mobs,
 * doors and quests must directly follow the Add they belong to.
 */
#include "levels/ice/level_iceworld_icy_abyss.h"

#include "engine/core/log.h"
#include "levels/level_doodad_rows.h"
#include "levels/level_recipe.h"
#include "levels/quests/cage_quest.h"
#include "levels/quests/key_quest.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"

namespace qg
{

namespace
{

// Supplies the text for the log line in setupShape. A kind without a case here shows up as "None",
// just like a section without a quest, so a new kind needs its own case to be told apart.
const char* questKindName(LevelAbstract::QuestType type)
{
    switch (type)
    {
    case LevelAbstract::QuestType::Key:
        return "Key";
    case LevelAbstract::QuestType::Button:
        return "Button";
    case LevelAbstract::QuestType::Lever:
        return "Lever";
    case LevelAbstract::QuestType::Forest_Village:
        return "Forest_Village";
    case LevelAbstract::QuestType::Stronghold_Bridge:
        return "Stronghold_Bridge";
    case LevelAbstract::QuestType::Stronghold_Cage:
        return "Stronghold_Cage";
    case LevelAbstract::QuestType::Iceworld_Bridge:
        return "Iceworld_Bridge";
    case LevelAbstract::QuestType::Iceworld_Cage:
        return "Iceworld_Cage";
    default:
        return "None";
    }
}

} // namespace

// Uses the same layer order as makeFortressTextures but its own values: 0.3 instead of 0.5 for
// ice, 0.1 instead of 0 for gravel and 0.25 instead of 0.4 for grey floor. Because of this it
// fills every member itself and does not call the base version.
void LevelIceworldIcyAbyss::setupTextures()
{
    setupIceMaterial();
    textureSnow = recipe::texture(1, 1.0f, Vec2(0.375f, 0.25f), true, SoundType::Footstep_Snow);
    textureIce = recipe::texture(2, 0.3f, Vec2(0.0f, 0.5f), false, SoundType::Footstep_Concrete);
    textureGravel = recipe::texture(3, 0.1f, Vec2(0.0f, 0.0f), false, SoundType::Footstep_Gravel);
    textureGreyFloor = recipe::texture(4, 0.25f, Vec2(0.5f, 0.0f), false, SoundType::Footstep_Concrete);
    pathTextureManmade = textureGreyFloor;
    pathTextureNatural = textureGravel;
    // Gravel counts as natural ground here, and ice is left out of the manmade list, unlike in the
    // base set.
    naturalTextures = {textureSnow, textureIce, textureGravel};
    manmadeTextures = {textureSnow, textureGreyFloor};
    baseTexture = textureSnow;
}

void LevelIceworldIcyAbyss::setupMusic()
{
    // Brings the act's stingers along with the level's own clip, so the base version is not
    // called.
    setLevelMusic(SoundEffectClip::MUSIC_ACTIV_IcyAbyss, "Sounds/Sfx/Atmos/IcyAbyss", "IcyAbyssReverbZone");
}

void LevelIceworldIcyAbyss::setupPath()
{
    pathOptions = recipe::pathOptions(0.5f, false, false, false);
}

// Every group here is for natural ground. Several rows read textureSnow, textureIce or
// pathTextureNatural, which are empty pointers until setupTextures has run.
void LevelIceworldIcyAbyss::setupDoodads()
{
    using C = DoodadCategory;
    using recipe::models;
    const auto natural = MapBlockMaterial::Natural;
    const std::string rocks = "Doodads/Deco/Iceworld/Rocks/";
    const std::string foliage = "Doodads/Deco/Iceworld/Foliage/";
    const std::string needles = "Doodads/Deco/Iceworld/Needles/";
    // Shared by the inner and outer rocks, which use the same models and differ in size, number
    // and placing.
    const std::vector<std::string> rockNames = {"Rock1", "Rock2", "Rock3", "SmallRock1", "SmallRock2"};

    // Kept in a variable because three settings follow that are made on the group itself. Each
    // group is one large set, as maxGroupSize is 1.
    auto pillarSets =
        recipe::addGroup(*this, {.models = models(rocks, {"StonePillarSet1", "StonePillarSet2"}),
                                 .appereance = natural,
                                 .category = C::Iceworld_StonePillarSet,
                                 .sizeInGrid = 14,
                                 .groupsToSpawn = 2,
                                 .maxGroupSize = 1,
                                 .minDistance = 5.0f,
                                 .maxDistance = 20.0f,
                                 .blockGrid = true});
    pillarSets->isCentered = true;
    pillarSets->markedAsReachable = true;
    pillarSets->groundTexture = textureSnow;
    // Inner rocks claim a size of 12 and come in 4 groups, against a size of 3 and 22 groups for
    // the outer ones below.
    recipe::addGroup(*this, {.models = models(rocks, rockNames),
                             .appereance = natural,
                             .category = C::Iceworld_InnerRocks,
                             .sizeInGrid = 12,
                             .groupsToSpawn = 4,
                             .maxGroupSize = 4,
                             .minDistance = 3.0f,
                             .maxDistance = 5.0f,
                             .canOverlap = true,
                             .blockGrid = true})
        ->markedAsReachable = true;
    // The protection level of 2 is the highest among these rows; the others ask for 1 or leave the
    // default.
    auto outerRocks = recipe::addGroup(*this, {.models = models(rocks, rockNames),
                                               .appereance = natural,
                                               .category = C::Iceworld_OuterRocks,
                                               .sizeInGrid = 3,
                                               .minProtectionLevel = 2,
                                               .groupsToSpawn = 22,
                                               .maxGroupSize = 5,
                                               .minDistance = 4.0f,
                                               .maxDistance = 7.0f,
                                               .canOverlap = true,
                                               .blockGrid = true});
    // Of the natural textures snow, ice and gravel this leaves snow and gravel. The ground under
    // the rocks is then set to the natural path texture, which is gravel.
    outerRocks->setTexturesToAvoid({textureIce});
    outerRocks->groundTexture = pathTextureNatural;
    // This row mixes trees with plants and asks for a protection level. The later foliage row has
    // the two plants alone and no such demand, so trees come from here only.
    recipe::addGroup(
        *this, {.models = models(foliage, {"IcePlants1", "IcePlants2", "Tree1", "Tree2", "Tree3", "Tree4"}),
                .appereance = natural,
                .category = C::Iceworld_Foliage,
                .sizeInGrid = 2,
                .minProtectionLevel = 1,
                .groupsToSpawn = 5,
                .maxGroupSize = 5,
                .minDistance = 2.0f,
                .maxDistance = 2.5f,
                .canOverlap = true,
                .blockGrid = true})
        ->markedAsReachable = true;
    // Needles bring their own icy ground. They are not placed on reachable ground, in contrast to
    // the DestrNeedle models in the next row.
    recipe::addGroup(*this, {.models = models(needles, {"Needle1", "Needle2", "Needle3", "Needle4"}),
                             .appereance = natural,
                             .category = C::Iceworld_Needles,
                             .sizeInGrid = 3,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 7,
                             .maxGroupSize = 10,
                             .minDistance = 1.2f,
                             .maxDistance = 2.0f,
                             .canOverlap = true,
                             .blockGrid = true})
        ->groundTexture = textureIce;
    // Smaller groups than the plain needles, at most 3 instead of 10, since these stand on
    // reachable ground.
    recipe::addGroup(*this, {.models = models(needles, {"DestrNeedle1", "DestrNeedle2", "DestrNeedle3"}),
                             .appereance = natural,
                             .category = C::Iceworld_Needles,
                             .placeOnReachable = true,
                             .sizeInGrid = 2,
                             .groupsToSpawn = 3,
                             .maxGroupSize = 3,
                             .minDistance = 0.8f,
                             .maxDistance = 1.5f,
                             .canOverlap = true,
                             .blockGrid = true})
        ->groundTexture = textureIce;
    // The same two plant models as above, without trees, in groups of at most 3.
    recipe::addGroup(*this, {.models = models(foliage, {"IcePlants1", "IcePlants2"}),
                             .appereance = natural,
                             .category = C::Iceworld_Foliage,
                             .sizeInGrid = 3,
                             .groupsToSpawn = 5,
                             .maxGroupSize = 3,
                             .minDistance = 1.5f,
                             .maxDistance = 2.0f,
                             .canOverlap = true,
                             .blockGrid = true})
        ->markedAsReachable = true;
    // Single fires, with a distance of 30, far more than any other row uses.
    auto campfires =
        recipe::addGroup(*this, {.models = models("Doodads/Deco/Shared/", {"Campfire1", "Campfire2"}),
                                 .appereance = natural,
                                 .category = C::Shared_Campfire,
                                 .sizeInGrid = 6,
                                 .groupsToSpawn = 2,
                                 .maxGroupSize = 1,
                                 .minDistance = 30.0f,
                                 .maxDistance = 30.0f,
                                 .blockGrid = true});
    campfires->markedAsReachable = true;
    campfires->groundTexture = pathTextureNatural;
    // Bones and rubbish lie on the natural path texture, like the campfires, and are marked as
    // reachable too.
    auto rubbish = recipe::addGroup(
        *this,
        {.models = models("Doodads/Deco/Shared/", {"Bones1", "Bones2", "Bones3", "Rubbish1", "Rubbish2"}),
         .appereance = natural,
         .category = C::Rubbish,
         .sizeInGrid = 2,
         .minProtectionLevel = 1,
         .groupsToSpawn = 3,
         .maxGroupSize = 4,
         .minDistance = 1.5f,
         .maxDistance = 3.0f,
         .canOverlap = true,
         .blockGrid = true});
    rubbish->markedAsReachable = true;
    rubbish->groundTexture = pathTextureNatural;
    // The vases avoid gravel and ice, so of the three natural textures only snow is left for them.
    // The call is made on the returned group, as the row itself does not set it.
    recipe::addGroup(*this,
                     {.models = models("Doodads/Deco/Iceworld/Vases/", {"Vase1", "Vase2", "Vase3", "Vase4"}),
                      .appereance = natural,
                      .category = C::Vase,
                      .placeOnReachable = true,
                      .sizeInGrid = 1,
                      .minProtectionLevel = 1,
                      .groupsToSpawn = 7,
                      .maxGroupSize = 3,
                      .minDistance = 0.8f,
                      .maxDistance = 1.8f,
                      .canOverlap = true,
                      .blockGrid = true})
        ->setTexturesToAvoid({pathTextureNatural, textureIce});
}

// Builds mobs and templates first and then the sections, front to back. What is random is the kind
// of the two areas, the quest that closes each, the key carrier and the boss; the frame around
// them is fixed.
void LevelIceworldIcyAbyss::setupShape()
{
    using recipe::mob;
    using recipe::unit;
    const std::string ghoul = "Units/Enemys/Ghoul/Ghoul";
    const std::string swordFighter = "Units/Enemys/Skeletons/SkeletonSwordFighter";
    const std::string warrior = "Units/Enemys/Skeletons/SkeletonWarrior";
    auto ghouls = mob({unit(ghoul, 2, 4)});
    auto frostWyrms = mob({unit("Units/Enemys/Frostwyrms/Frostwyrm", 1, 2)});
    // Makes 4 to 6 units, 2 or 3 of each kind.
    auto skeletons = mob({unit(swordFighter, 2, 3), unit(warrior, 2, 3)});
    // Single units for the key quest, so that one enemy holds the key.
    auto ghoulCarrier = mob({unit(ghoul, 1)});
    auto skeletonCarrier = mob({unit(swordFighter, 1)});
    // One unit carries the boss flag and is joined by 3 or 4 others, which makes 4 or 5 in all.
    auto ghoulBoss = mob({unit(ghoul, 1, 1, true), unit(ghoul, 3, 4)});
    auto skeletonBoss = mob({unit(swordFighter, 1, 1, true), unit(warrior, 3, 4)});

    MapBlockTemplate start(3, 3, 3, 0);
    start.maxChilds = 1;
    MapBlockTemplate cave(3, 3, 3, 0);
    // A dead end, as is the shrine ledge below: with maxChilds at 0 the way on must lead through
    // another block of the section.
    MapBlockTemplate shrineCave(4, 4, 3, 0);
    shrineCave.maxChilds = 0;
    shrineCave.isShrineBlock = true;
    MapBlockTemplate cavern(6, 6, 7, 0);
    MapBlockTemplate iceStep(2, 2, 3, 16);
    // The border types are given as four values, the first two hidden and the last two visible, so
    // their order matters.
    MapBlockTemplate ledge(3, 4, 2, 3);
    ledge.borderTypes = {MapCellType::BorderHidden, MapCellType::BorderHidden, MapCellType::BorderVisible,
                         MapCellType::BorderVisible};
    MapBlockTemplate shrineLedge(4, 3, 3, 16);
    shrineLedge.maxChilds = 0;
    shrineLedge.isShrineBlock = true;
    MapBlockTemplate floe(5, 5, 7, 16);
    // The shared gate settings are applied here, while bridge head, bridge end and cage set their
    // gate fields by hand.
    MapBlockTemplate gate(3, 0, 0, 0);
    recipe::setGateSettings(gate);
    // Bridges keep to the height they start at.
    const auto bridgePart = [](int width, int length, int d, MapBlockMaterial material)
    {
        // Each call returns a fresh template, so the fields changed below stay with one part. One
        // child on the opposite face lets a bridge run straight on without branching.
        MapBlockTemplate part(width, length, 0, d);
        part.maxChilds = 1;
        part.material = material;
        part.connectOnOppositeFace = true;
        part.heightThreshold = 0.1f;
        return part;
    };
    MapBlockTemplate bridge = bridgePart(2, 3, 16, MapBlockMaterial::Manmade);
    // The head has length 0, so it adds the gate in front of the bridge without making the bridge
    // longer.
    MapBlockTemplate bridgeHead = bridgePart(2, 0, 16, MapBlockMaterial::Manmade);
    bridgeHead.connectSize = 3;
    bridgeHead.isGate = true;
    // Natural material, unlike the other bridge parts, for the step back onto cave ground.
    MapBlockTemplate bridgeEnd = bridgePart(4, 1, 16, MapBlockMaterial::Natural);
    bridgeEnd.connectSize = 3;
    bridgeEnd.isGate = true;
    MapBlockTemplate keyBridge = bridgePart(4, 1, 0, MapBlockMaterial::Manmade);
    keyBridge.connectSize = 3;
    // Entered through a connection of size 1, the narrowest one here, and left on the opposite
    // side.
    MapBlockTemplate cage(3, 5, 6, 0);
    cage.connectSize = 1;
    cage.connectOnOppositeFace = true;
    cage.isGate = true;
    MapBlockTemplate bossField(4, 4, 5, 20);

    LevelSectionBuilder builder(start);
    // No mobs are added to this cave, so the fight begins with the first area.
    builder.Add({cave});

    // Three kinds, each in the pool twice, so the two areas may be alike or different.
    std::vector<int> areas = GetRandomAreas(
        2, {Area::Path, Area::Path, Area::Labyrinth, Area::Labyrinth, Area::Abyss, Area::Abyss});
    areas.push_back(Area::Boss);
    SetupQuest(QuestType::Iceworld_Bridge, 1.0f);
    SetupQuest(QuestType::Iceworld_Cage, 1.0f);
    SetupQuest(QuestType::Key, 1.0f);
    // One entry for each area, read by index below. With three kinds and two areas at least one
    // kind is left out.
    const std::vector<QuestType> questSetup = GetQuestSetup(2);

    for (int i = 0; i < 2; ++i)
    {
        // Decides the blocks and mobs of the area; how it ends is decided by the quest switch
        // further down.
        switch (areas[size_t(i)])
        {
        case Area::Abyss:
            // A section of its own, so the ice step is always passed before the abyss blocks
            // begin.
            builder.Add({iceStep});
            builder.Add({cave, ledge, floe, shrineLedge});
            builder.AddMob({frostWyrms, frostWyrms, ghouls, ghouls, skeletons});
            break;
        case Area::Labyrinth:
            // The labyrinth is one section with both kinds of shrine, each of them a dead end off
            // the main way.
            builder.Add({cave, iceStep, ledge, shrineLedge, shrineCave});
            builder.AddMob({frostWyrms, frostWyrms, ghouls, ghouls, skeletons});
            break;
        // Area::Path ends up here. A single cave leads into it, and this is the only area that
        // uses the large cavern.
        default:
            builder.Add({cave});
            builder.Add({ledge, iceStep, cavern, shrineLedge});
            builder.AddMob({ghouls, ghouls, frostWyrms, frostWyrms, skeletons});
            break;
        }
        const QuestType quest = questSetup[size_t(i)];
        // For the first area with a key quest this writes "Quest in section 0: Key".
        LogMessage("Quest in section " + std::to_string(i) + ": " + questKindName(quest));
        switch (quest)
        {
        case QuestType::Key:
            // Two bridge parts in a row: the first has the carrier with the key, the second the
            // door. The key must come first or it would lie behind its own door.
            builder.Add({keyBridge});
            builder.AddMob({pickRandom(std::vector{ghoulCarrier, skeletonCarrier})});
            builder.AddItem(standardKey());
            builder.Add({keyBridge});
            recipe::addDoor(*this, _IceworldGate, builder.Last(), 12);
            quests.push_back(std::make_shared<KeyQuest>(standardKey(), builder.Last(), ""));
            break;
        case QuestType::Iceworld_Cage:
            // Only one template in the section, so there is no order to protect. The quest is
            // created while Last() is still the cage, before the exit gate with the second door is
            // added.
            builder.Add({cage});
            builder.AddMob({ghouls, frostWyrms});
            recipe::addDoor(*this, _CloseGate, builder.Last(), 8);
            quests.push_back(std::make_shared<CageQuest>(builder.Last(), ""));
            builder.Add({gate});
            recipe::addDoor(*this, _CloseGate, builder.Last(), 8);
            break;
        case QuestType::Iceworld_Bridge:
            // The head has to stay in front of the bridge, because it is the gate piece; shuffling
            // could put it at the far end.
            builder.Add({bridgeHead, bridge});
            builder.Last()->shuffleTemplates = false;
            builder.AddMob({skeletons, skeletons});
            recipe::addDoor(*this, _IceworldGate, builder.Last(), 12);
            // The bridge uses the cage quest class as well, here tied to the bridge section with
            // its two groups of skeletons. The natural end piece and its door come after that.
            quests.push_back(std::make_shared<CageQuest>(builder.Last(), ""));
            builder.Add({bridgeEnd});
            recipe::addDoor(*this, _IceworldGate, builder.Last(), 12);
            break;
        default:
            // Without a quest the area ends in an ordinary gate.
            builder.Add({gate});
            recipe::addDoor(*this, _CloseGate, builder.Last(), 2);
            break;
        }
    }
    // Another cave without mobs, as a pause before the boss.
    builder.Add({cave});
    builder.Add({bossField});
    // Picks one of two bosses, ghoul or skeleton. The frost wyrms appear in the areas but have no
    // boss of their own.
    builder.AddMob({pickRandom(std::vector{ghoulBoss, skeletonBoss})});
    recipe::finishShape(*this, builder);
}

} // namespace qg
