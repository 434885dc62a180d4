/*
 * Builds the cave level from a start, a tunnel, two randomly chosen areas with a quest or plain
 * gate after each, and a boss cave. It replaces the act's fog, lights and textures with its own
 * but keeps the drops, the chest and the stingers. The texture hook fills pointers that the doodad
 * and shape hooks copy, so it has to run before them. Sections go into one builder, and mobs,
 * items, doors and quests attach to the section added last.
 */
#include "levels/stronghold/level_stronghold_the_caves.h"

#include "engine/render/gpu/render_settings.h"
#include "levels/level_doodad_rows.h"
#include "levels/level_recipe.h"
#include "levels/quests/cage_quest.h"
#include "levels/quests/key_quest.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"

namespace qg
{

void LevelStrongholdTheCaves::Setup()
{
    // The base sets 2.0 and 0.5 for the two height values, so the call must come before the lines
    // that replace them with 7.0 and 0.2. The chest model stays the act's.
    LevelStrongholdBase::Setup();
    heightFactor = 7.0f;
    heightPersistence = 0.2f;
}

// Replaces the act's orange fog with black. The base version is not called, as it would write the
// same field.
void LevelStrongholdTheCaves::setupFog()
{
    RenderSettings::Current().fogColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
}

void LevelStrongholdTheCaves::setupTextures()
{
    // Called directly because makeActTextures, which otherwise does it, is not used here.
    setupStrongholdMaterial();
    textureCaveRock = recipe::texture(1, 1.0f, Vec2(0.375f, 0.25f), true, SoundType::Footstep_Gravel);
    // The caves swap the first arguments of the red stones and the stone path: 2 and 3, where the
    // act's own set has 3 and 2. textureMetalPlates is not created here and stays null, so nothing
    // in this level may use it.
    textureRedStones = recipe::texture(2, 0.8f, Vec2(0.0f, 0.0f), false, SoundType::Footstep_Concrete);
    textureStonePath = recipe::texture(3, 0.2f, Vec2(0.0f, 0.5f), false, SoundType::Footstep_Concrete);
    pathTextureManmade = textureRedStones;
    pathTextureNatural = textureStonePath;
    naturalTextures = {textureCaveRock};
    manmadeTextures = {textureRedStones};
    baseTexture = textureCaveRock;
    chestGroundTexture = textureRedStones;
}

void LevelStrongholdTheCaves::setupLight()
{
    globalLight = "GlobalLightStrongholdCaves";
    playerLight = "PlayerLightCaves";
}

void LevelStrongholdTheCaves::setupMusic()
{
    // Also passes on the act's two stingers, so the base setupMusic is not needed.
    setLevelMusic(SoundEffectClip::MUSIC_ACTIII_Caves, "Sounds/Sfx/Atmos/TheCaves", "TheCavesReverbZone");
}

void LevelStrongholdTheCaves::setupPath()
{
    pathOptions = recipe::pathOptions(0.3f, true, false, false);
}

// Registers the cave decoration, which asks for natural ground throughout. Several groups take or
// avoid the stone path texture, so pathTextureNatural must be set by then.
void LevelStrongholdTheCaves::setupDoodads()
{
    using C = DoodadCategory;
    using recipe::models;
    const auto natural = MapBlockMaterial::Natural;
    const std::string rocks = "Doodads/Deco/Stronghold/Rocks/";
    // Used by two groups below, the big rocks and the small ones; a name added here shows up in
    // both.
    const std::vector<std::string> rockNames = {"Rock1", "Rock2", "Rock3", "Rock4", "Rock5"};

    // Single pieces with equal least and greatest distances of 20, so that value has no spread.
    recipe::addGroup(*this, {.models = models(rocks, {"StonePillarSet1", "StonePillarSet2"}),
                             .appereance = natural,
                             .category = C::Stronghold_StonePillarSet,
                             .sizeInGrid = 14,
                             .groupsToSpawn = 2,
                             .maxGroupSize = 1,
                             .minDistance = 20.0f,
                             .maxDistance = 20.0f,
                             .blockGrid = true})
        ->markedAsReachable = true;
    auto pipes = recipe::addGroup(*this, {.models = models("Doodads/Deco/Stronghold/Pipes/",
                                                           {"SmokePipe1", "SmokePipe2", "SmokePipe3"}),
                                          .appereance = natural,
                                          .category = C::Stronghold_SmokePipes,
                                          .sizeInGrid = 3,
                                          .minProtectionLevel = 1,
                                          .groupsToSpawn = 1,
                                          .maxGroupSize = 3,
                                          .minDistance = 3.0f,
                                          .maxDistance = 8.0f,
                                          .canOverlap = true,
                                          .blockGrid = true});
    // Cave rock under the smoke pipes, where the rock groups below use the stone path texture.
    pipes->groundTexture = textureCaveRock;
    // Tilts the pipes by up to 20 either way about the first axis and leaves the other two at
    // zero.
    pipes->rotationRange = Range3(Vec3(-20.0f, 0.0f, 0.0f), Vec3(20.0f, 0.0f, 0.0f));
    auto bigRocks = recipe::addGroup(*this, {.models = models(rocks, rockNames),
                                             .appereance = natural,
                                             .category = C::Stronghold_Rock,
                                             .sizeInGrid = 10,
                                             .groupsToSpawn = 12,
                                             .maxGroupSize = 8,
                                             .minDistance = 1.0f,
                                             .maxDistance = 2.5f,
                                             .canOverlap = true,
                                             .blockGrid = true});
    bigRocks->markedAsReachable = true;
    // Puts the stone path texture under the rocks, the same one the natural path has.
    bigRocks->groundTexture = pathTextureNatural;
    recipe::addGroup(*this, {.models = models(rocks, {"DestrRock1", "DestrRock2", "DestrRock3"}),
                             .appereance = natural,
                             .category = C::Stronghold_Rock,
                             .sizeInGrid = 4,
                             .groupsToSpawn = 4,
                             .maxGroupSize = 3,
                             .minDistance = 1.0f,
                             .maxDistance = 1.5f,
                             .canOverlap = true,
                             .blockGrid = true})
        ->groundTexture = pathTextureNatural;
    // The densest group of the level: 50 groups of at most 5, so up to 250 pillars by these
    // numbers.
    recipe::addGroup(*this, {.models = models(rocks, {"StonePillar1", "StonePillar3", "StonePillar4"}),
                             .appereance = natural,
                             .category = C::Stronghold_StonePillar,
                             .sizeInGrid = 4,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 50,
                             .maxGroupSize = 5,
                             .minDistance = 0.8f,
                             .maxDistance = 2.0f,
                             .canOverlap = true,
                             .blockGrid = true});
    // The same models as the big rocks, but with a grid size of 2 instead of 10 and filed under
    // the stone pillar category. A change made by category therefore reaches these rocks together
    // with the pillars.
    recipe::addGroup(*this, {.models = models(rocks, rockNames),
                             .appereance = natural,
                             .category = C::Stronghold_StonePillar,
                             .sizeInGrid = 2,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 24,
                             .maxGroupSize = 4,
                             .minDistance = 0.8f,
                             .maxDistance = 2.0f,
                             .canOverlap = true,
                             .blockGrid = true})
        ->groundTexture = pathTextureNatural;
    // Sets neither canOverlap nor blockGrid, unlike the other groups here, and so takes the
    // defaults for both. It is also placed on reachable ground.
    recipe::addGroup(*this, {.models = models("Gameitems/Misc/", {"RockTrapSpawner"}),
                             .appereance = natural,
                             .category = C::Trap,
                             .placeOnReachable = true,
                             .sizeInGrid = 2,
                             .groupsToSpawn = 5,
                             .maxGroupSize = 2,
                             .minDistance = 5.0f,
                             .maxDistance = 20.0f});
    // Like the spikes of Secret in the Deep, but with two groups instead of one.
    auto spikes = recipe::addGroup(
        *this, {.models = models("Doodads/Deco/Desert/Foliage/", {"SpikeLarge", "SpikeMedium", "SpikeSmall"}),
                .appereance = natural,
                .category = C::Stronghold_Spikes,
                .sizeInGrid = 4,
                .groupsToSpawn = 2,
                .maxGroupSize = 2,
                .minDistance = 1.0f,
                .maxDistance = 2.0f,
                .canOverlap = true,
                .blockGrid = true});
    spikes->rotationRange = Range3(Vec3(-15.0f, 0.0f, 0.0f), Vec3(15.0f, 0.0f, 0.0f));
    spikes->setTexturesToAvoid({pathTextureNatural});
    recipe::addGroup(*this, {.models = models("Doodads/Deco/Shared/", {"Bones1", "Bones2", "Bones3"}),
                             .appereance = natural,
                             .category = C::Rubbish,
                             .sizeInGrid = 4,
                             .groupsToSpawn = 2,
                             .maxGroupSize = 8,
                             .minDistance = 0.8f,
                             .maxDistance = 3.5f,
                             .canOverlap = true,
                             .blockGrid = true})
        ->markedAsReachable = true;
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
    // Vases may stand on reachable ground, yet the texture rule at the end keeps them off the
    // stone path.
    recipe::addGroup(
        *this, {.models = models("Doodads/Deco/Stronghold/Vases/", {"Vase1", "Vase2", "Vase3", "Vase4"}),
                .appereance = natural,
                .category = C::Vase,
                .placeOnReachable = true,
                .sizeInGrid = 1,
                .minProtectionLevel = 1,
                .groupsToSpawn = 10,
                .maxGroupSize = 3,
                .minDistance = 0.8f,
                .maxDistance = 1.8f,
                .canOverlap = true,
                .blockGrid = true})
        ->setTexturesToAvoid({pathTextureNatural});
}

// Prepares mobs and templates, then appends sections: an area, its quest or plain gate, the second
// area with its own, and the boss cave.
void LevelStrongholdTheCaves::setupShape()
{
    using recipe::mob;
    using recipe::unit;
    // Three kinds with 2 to 3 units each, so the mob has 6 to 9 trolls.
    auto trolls = mob({unit(pathWarTroll, 2, 3), unit("Units/Enemys/Trolls/TrollAxeThrower", 2, 3),
                       unit(pathTrollDruid, 2, 3)});
    auto ogres = mob({unit(pathOgreClub, 2, 5)});
    auto keyCarrier = mob({unit(pathOgreClub, 1)});
    // One flagged ogre and a fixed escort of three, 4 units in all.
    auto ogreBoss = mob({unit(pathOgreClub, 1, 1, true), unit(pathOgreClub, 3, 3)});

    // One border type per side, hidden on the first two and visible on the last two. The ledge and
    // its niche share the set; the abyss platform hides all four.
    const MapBlockTemplate::SideTypes ledgeBorders{MapCellType::BorderHidden, MapCellType::BorderHidden,
                                                   MapCellType::BorderVisible, MapCellType::BorderVisible};
    MapBlockTemplate start(3, 3, 3, 0);
    start.connectSize = 2;
    start.maxChilds = 1;
    MapBlockTemplate tunnel(2, 3, 3, 0);
    MapBlockTemplate shrineCave(4, 4, 3, 0);
    // No children, so the shrine cave closes a branch. The tunnel and the cavern keep the default
    // limit and can carry further blocks.
    shrineCave.maxChilds = 0;
    shrineCave.isShrineBlock = true;
    MapBlockTemplate cavern(6, 6, 7, 0);
    MapBlockTemplate ledge(2, 4, 2, 3);
    ledge.borderTypes = ledgeBorders;
    MapBlockTemplate ledgeNiche(2, 2, 3, 3);
    ledgeNiche.borderTypes = ledgeBorders;
    ledgeNiche.maxChilds = 0;
    ledgeNiche.isShrineBlock = true;
    MapBlockTemplate abyssPlatform(4, 4, 4, 6);
    abyssPlatform.borderTypes = {MapCellType::BorderHidden, MapCellType::BorderHidden,
                                 MapCellType::BorderHidden, MapCellType::BorderHidden};
    abyssPlatform.connectSize = 2;
    MapBlockTemplate gate(3, 1, 0, 0);
    recipe::setGateSettings(gate);
    MapBlockTemplate bossCave(5, 7, 5, 0);
    MapBlockTemplate cage(3, 5, 6, 0);
    cage.connectSize = 1;
    cage.connectOnOppositeFace = true;
    cage.isGate = true;
    MapBlockTemplate keyPassage(6, 2, 3, 0);
    keyPassage.connectOnOppositeFace = true;

    LevelSectionBuilder builder(start);
    builder.Add({tunnel});

    // Cave and Abyss are listed twice and Labyrinth once, so the list itself gives the labyrinth
    // half the weight of either. Two areas are needed, as the loop reads entries 0 and 1.
    std::vector<int> areas =
        GetRandomAreas(2, {Area::Cave, Area::Cave, Area::Labyrinth, Area::Abyss, Area::Abyss});
    areas.push_back(Area::Boss);
    SetupQuest(QuestType::Stronghold_Cage, 1.0f);
    SetupQuest(QuestType::Key, 1.0f);
    // No quest is a candidate with the same weight as the other two. It has no case in the switch
    // and so gets the plain gate of the default branch.
    SetupQuest(QuestType::None, 1.0f);
    const std::vector<QuestType> questSetup = GetQuestSetup(2);

    // Each pass adds one section for the area and then the quest's sections behind it, so the next
    // area starts after a gate.
    for (int i = 0; i < 2; ++i)
    {
        switch (areas[size_t(i)])
        {
        case Area::Abyss:
            builder.Add({ledge, ledge, abyssPlatform, abyssPlatform, ledgeNiche});
            builder.AddMob({ogres, ogres, ogres, trolls, trolls});
            break;
        case Area::Labyrinth:
            builder.Add({tunnel, tunnel, tunnel, shrineCave, shrineCave});
            builder.AddMob({ogres, ogres, trolls, trolls});
            break;
        // Stands for Cave, the one listed area without a case of its own. A new area would also
        // land here until it gets a case.
        default:
            builder.Add({tunnel, tunnel, cavern, cavern, shrineCave});
            builder.AddMob({ogres, ogres, trolls, trolls, trolls});
            break;
        }
        switch (questSetup[size_t(i)])
        {
        case QuestType::Key:
            // The key gets a passage of its own behind the area. Carrier and key are added before
            // the gate, which would otherwise become the section that receives them.
            builder.Add({keyPassage});
            builder.AddMob({keyCarrier});
            builder.AddItem(standardKey());
            builder.Add({gate});
            // The key gate takes pathDoor, while the other doors of this level use _CloseGate.
            recipe::addDoor(*this, pathDoor, builder.Last(), 8);
            quests.push_back(std::make_shared<KeyQuest>(standardKey(), builder.Last(), ""));
            break;
        case QuestType::Stronghold_Cage:
            // The order differs from the key quest: mobs, multiplier, door and quest all belong to
            // the cage section and must be given before the gate is added. CageQuest receives the
            // cage and not the gate behind it.
            builder.Add({cage});
            builder.AddMob({ogres, trolls});
            // Set for this section only, so the same ogres and trolls keep their normal numbers in
            // the areas.
            builder.Last()->mobMultiplier = 1.5f;
            recipe::addDoor(*this, _CloseGate, builder.Last(), 8);
            quests.push_back(std::make_shared<CageQuest>(builder.Last(), ""));
            // A second section with its own door closes the area behind the cage, so this quest
            // brings two doors where the others bring one.
            builder.Add({gate});
            recipe::addDoor(*this, _CloseGate, builder.Last(), 8);
            break;
        default:
            builder.Add({gate});
            recipe::addDoor(*this, _CloseGate, builder.Last(), 12);
            break;
        }
    }
    builder.Add({bossCave});
    builder.AddMob({ogreBoss});
    // Uses the stone path texture, where the Forgotten Stronghold passes its man-made path
    // texture.
    recipe::addShrine(*this, shrineStronghold, nullptr, pathTextureNatural);
    // Comes last because it is given the builder with its sections complete.
    recipe::finishShape(*this, builder);
}

} // namespace qg
