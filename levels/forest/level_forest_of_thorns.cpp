/*
 * Builds a forest level of two drawn areas followed by an ogre boss. The doodad hook fills the
 * level's group list from named rows and adjusts the whole list at the end. The shape hook first
 * makes the mobs and block templates, then draws the areas, the shrine's place and the quests, and
 * then appends sections to a builder. The doors, mobs, items and quests attach to the builder's
 * current last section, so the calls in the loop can't be reordered freely.
 */
#include "levels/forest/level_forest_of_thorns.h"
#include "levels/level_doodad_rows.h"

#include "levels/level_recipe.h"
#include "levels/quests/key_quest.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"

namespace qg
{

void LevelForestOfThorns::setupDrops()
{
    LevelForestBase::setupDrops();
    // Set after the base call, which would otherwise put its own range of 15 to 30 back; this
    // level lowers the bottom end to 10.
    goldDrop = Range(10.0f, 30.0f);
}

void LevelForestOfThorns::setupLight()
{
    // The base is not called, so both lights have to be named here.
    globalLight = "GlobalLightForest1";
    playerLight = "PlayerLightForest";
}

void LevelForestOfThorns::setupMusic()
{
    setLevelMusic(SoundEffectClip::MUSIC_ACTII_ForestOfThornes, SoundEffectClip::MUSIC_ACTII_Stinger_death,
                  "Sounds/Sfx/Atmos/ForestOfThorns", "ForestOfThornsReverbZone");
}

void LevelForestOfThorns::setupDoodads()
{
    using C = DoodadCategory;
    using recipe::models;
    const auto natural = MapBlockMaterial::Natural;
    // Copied once and shared by the rows below, so pathTextureNatural must already be set when
    // this hook runs.
    const auto path = pathTextureNatural;

    // Rows name their fields, and a field left out keeps its default. Named initialisers must
    // follow the order in which the fields are declared, or the row won't compile. addGroup
    // returns the stored group, so settings made through the returned pointer still reach the
    // level.
    auto campfire = recipe::addGroup(*this, {.models = models("Doodads/Deco/Shared/", {"Campfire2"}),
                                             .appereance = natural,
                                             .category = C::Shared_Campfire,
                                             .sizeInGrid = 12,
                                             .groupsToSpawn = 1,
                                             .maxGroupSize = 0,
                                             .minDistance = 1.0f,
                                             .maxDistance = 1.0f,
                                             .blockGrid = true});
    campfire->markedAsReachable = true;
    campfire->groundTexture = path;
    // The green and blue inner trees are separate rows so that each colour has its own count: 6
    // groups against 3. Both are marked as reachable, unlike the denser Forest_Trees rows further
    // down.
    recipe::addGroup(*this, {.models = models(foliageFolder, {"TreeGreen1", "TreeGreen2"}),
                             .appereance = natural,
                             .category = C::Forest_InnerTrees,
                             .sizeInGrid = 12,
                             .groupsToSpawn = 6,
                             .maxGroupSize = 3,
                             .minDistance = 1.5f,
                             .maxDistance = 3.0f,
                             .canOverlap = true,
                             .blockGrid = true})
        ->markedAsReachable = true;
    recipe::addGroup(*this, {.models = models(foliageFolder, {"TreeBlue1", "TreeBlue2"}),
                             .appereance = natural,
                             .category = C::Forest_InnerTrees,
                             .sizeInGrid = 12,
                             .groupsToSpawn = 3,
                             .maxGroupSize = 3,
                             .minDistance = 1.5f,
                             .maxDistance = 3.0f,
                             .canOverlap = true,
                             .blockGrid = true})
        ->markedAsReachable = true;
    // Six models share this row, three DestrRock and three plain Rock, so one set of counts and
    // distances governs both kinds.
    auto destrRocks = recipe::addGroup(
        *this,
        {.models = models(rocksFolder, {"DestrRock1", "DestrRock2", "DestrRock3", "Rock1", "Rock2", "Rock3"}),
         .appereance = natural,
         .category = C::Forest_DestrRock,
         .placeOnReachable = true,
         .sizeInGrid = 6,
         .groupsToSpawn = 9,
         .maxGroupSize = 4,
         .minDistance = 1.0f,
         .maxDistance = 2.0f,
         .canOverlap = true,
         .blockGrid = true});
    // The group keeps off ground that has the path texture, yet lays that same texture under
    // itself, so the rocks stand on patches of path ground away from the path.
    destrRocks->setTexturesToAvoid({path});
    destrRocks->groundTexture = path;
    // These rows fill the wood around the play area. They use a small grid size of 2 with a
    // minimum protection level of 1, where the inner trees use size 12 and leave the level at its
    // default.
    recipe::addGroup(*this, {.models = models(foliageFolder, {"TreeGreen1", "TreeGreen2"}),
                             .appereance = natural,
                             .category = C::Forest_Trees,
                             .sizeInGrid = 2,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 18,
                             .maxGroupSize = 4,
                             .minDistance = 2.0f,
                             .maxDistance = 4.0f,
                             .blockGrid = true})
        ->setTexturesToAvoid({path});
    recipe::addGroup(*this, {.models = models(foliageFolder, {"TreeBlue1", "TreeBlue2"}),
                             .appereance = natural,
                             .category = C::Forest_Trees,
                             .sizeInGrid = 2,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 18,
                             .maxGroupSize = 3,
                             .minDistance = 2.0f,
                             .maxDistance = 4.0f,
                             .blockGrid = true})
        ->setTexturesToAvoid({path});
    recipe::addGroup(*this, {.models = models(rocksFolder, {"Rock1", "Rock2", "Rock3", "Rock4", "Rock5"}),
                             .appereance = natural,
                             .category = C::Forest_Trees,
                             .sizeInGrid = 2,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 12,
                             .maxGroupSize = 4,
                             .minDistance = 1.0f,
                             .maxDistance = 3.0f,
                             .blockGrid = true})
        ->setTexturesToAvoid({path});
    // The hut's model comes from a shared path constant and not from a folder list, so it is
    // wrapped by recipe::model one at a time.
    recipe::addGroup(*this, {.models = {recipe::model(pathHouse)},
                             .appereance = natural,
                             .category = C::Forest_TrollHut,
                             .placeOnReachable = true,
                             .sizeInGrid = 4,
                             .groupsToSpawn = 2,
                             .maxGroupSize = 1,
                             .minDistance = 5.0f,
                             .maxDistance = 30.0f,
                             .blockGrid = true});
    // Rootage is listed twice on purpose of weight: it holds two of the seven entries, where each
    // other model holds one.
    recipe::addGroup(*this, {.models = models(foliageFolder, {"Trunk1", "Trunk2", "Trunk3", "ForestGrass1",
                                                              "ForestGrass2", "Rootage", "Rootage"}),
                             .appereance = natural,
                             .category = C::Forest_Trunk,
                             .placeOnReachable = true,
                             .sizeInGrid = 1,
                             .groupsToSpawn = 12,
                             .maxGroupSize = 2,
                             .minDistance = 1.0f,
                             .maxDistance = 2.0f,
                             .blockGrid = true})
        ->setTexturesToAvoid({path});
    recipe::addGroup(*this, {.models = models(foliageFolder, {"LargePlant1", "LargePlant2"}),
                             .appereance = natural,
                             .category = C::Tree,
                             .sizeInGrid = 2,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 20,
                             .maxGroupSize = 3,
                             .minDistance = 3.0f,
                             .maxDistance = 4.0f,
                             .blockGrid = true})
        ->setTexturesToAvoid({path});
    // This row leaves blockGrid at its default, as the curled roots and forest grass rows below
    // do, whereas the other rows set it to true.
    recipe::addGroup(*this, {.models = models(foliageFolder, {"Rootage"}),
                             .appereance = natural,
                             .category = C::Foliage,
                             .sizeInGrid = 2,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 35,
                             .maxGroupSize = 3,
                             .minDistance = 2.0f,
                             .maxDistance = 3.0f})
        ->setTexturesToAvoid({path});
    recipe::addGroup(*this, {.models = models(foliageFolder, {"CurledRoots"}),
                             .appereance = natural,
                             .category = C::Foliage,
                             .sizeInGrid = 3,
                             .groupsToSpawn = 30,
                             .maxGroupSize = 3,
                             .minDistance = 2.5f,
                             .maxDistance = 4.0f});
    recipe::addGroup(*this, {.models = models(foliageFolder, {"ForestGrass1", "ForestGrass2"}),
                             .appereance = natural,
                             .category = C::Foliage,
                             .sizeInGrid = 2,
                             .groupsToSpawn = 65,
                             .maxGroupSize = 8,
                             .minDistance = 0.5f,
                             .maxDistance = 1.0f});
    recipe::addGroup(*this, {.models = models(foliageFolder, {"BluePlant1", "BluePlant2"}),
                             .appereance = natural,
                             .category = C::Foliage,
                             .sizeInGrid = 1,
                             .groupsToSpawn = 45,
                             .maxGroupSize = 6,
                             .minDistance = 2.0f,
                             .maxDistance = 3.0f,
                             .blockGrid = true})
        ->setTexturesToAvoid({path});
    recipe::addGroup(*this, {.models = models(foliageFolder, {"Mushrooms"}),
                             .appereance = natural,
                             .category = C::Foliage,
                             .sizeInGrid = 1,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 8,
                             .maxGroupSize = 3,
                             .minDistance = 1.0f,
                             .maxDistance = 2.0f,
                             .blockGrid = true})
        ->setTexturesToAvoid({path});
    // Must stay after the last addGroup, because it works on the list as it stands and a group
    // added later would be missed.
    adaptGroupSize(doodadGroups, 4, 3);
}

void LevelForestOfThorns::setupPath()
{
    pathOptions = recipe::pathOptions(0.4f, true, true, false);
}

void LevelForestOfThorns::setupShape()
{
    using recipe::mob;
    using recipe::unit;
    // The mobs are shared pointers that the sections below reuse, so editing one group changes
    // each place it appears. Making a mob also draws its counts, so moving these lines shifts the
    // random values that later choices receive.
    auto trolls = mob({unit(pathTroll, 3, 4)});
    auto shamanGroup = mob({unit("Units/Enemys/Trolls/TrollShaman", 1, 2), unit(pathTroll, 4, 5)});
    auto axeGroup = mob({unit("Units/Enemys/Trolls/TrollAxeThrower", 2, 3), unit(pathTroll, 2, 3)});
    auto ogreGroup = mob({unit(pathOgreClub, 1, 1), unit("Units/Enemys/Trolls/TrollAxeThrower", 2, 2)});
    auto ogreBoss = mob({unit(pathOgreClub, 1, 1, true), unit("Units/Enemys/Trolls/TrollAxeThrower", 2, 2)});
    auto keyCarrier = mob({unit(pathOgreClub, 1)});
    mob({unit(pathSatyrClawFighter, 1)}); // built and never placed; its count is still drawn

    // A start block with one child gives the level a single way out of its first block.
    MapBlockTemplate start(3, 3, 4, 0);
    start.connectSize = 2;
    start.maxChilds = 1;
    const MapBlockTemplate path(2, 2, 5, 0);
    MapBlockTemplate clearing(3, 3, 5, 0);
    // Clearings take no children, so they form side pockets and the route goes on from the glades.
    clearing.maxChilds = 0;
    MapBlockTemplate glade(5, 5, 7, 0);
    glade.connectSize = 2;
    const MapBlockTemplate wood(6, 6, 10, 0);
    // Connecting on the opposite face makes the route pass straight through the gate, so the door
    // stands between what comes before and what comes after.
    MapBlockTemplate gate(3, 0, 1, 0);
    gate.isGate = true;
    gate.connectOnOppositeFace = true;
    gate.connectSize = 1;
    const MapBlockTemplate boss(4, 4, 6, 0);
    MapBlockTemplate shrineBlock(3, 2, 6, 0);
    shrineBlock.connectSize = 1;
    // The shrine block is a dead end too, which keeps the route from running through it.
    shrineBlock.maxChilds = 0;
    shrineBlock.isShrineBlock = true;

    LevelSectionBuilder builder(start);
    builder.Add({path});
    // Each kind is listed twice, so the list favours neither. The loop reads entries 0 and 1; Boss
    // lands behind them and is handled after the loop.
    std::vector<int> areas = GetRandomAreas(2, {Area::Wood, Area::Wood, Area::TreeIsle, Area::TreeIsle});
    areas.push_back(Area::Boss);
    const int shrineArea = Random::Global().Range(0, 2);
    // Registered before GetQuestSetup(2), which returns one entry per area. Key and None have
    // equal weight here, and an area that gets None simply has no gate.
    SetupQuest(QuestType::Key, 1.0f);
    SetupQuest(QuestType::None, 1.0f);
    const std::vector<QuestType> questSetup = GetQuestSetup(2);

    std::shared_ptr<LevelSection> shrineSection;
    for (int i = 0; i < 2; ++i)
    {
        // The drawn list holds just Wood and TreeIsle, so the else branch stands for TreeIsle.
        if (areas[size_t(i)] == Area::Wood)
            builder.Add({path, glade, clearing, glade});
        else
            builder.Add({path, wood, wood});
        // Drawn afresh for each area. The two lists overlap, so a and b can be the same group:
        // axeGroup twice is possible, while ogreGroup can come from b alone.
        const auto a = pickRandom(std::vector<std::shared_ptr<MonsterMob>>{shamanGroup, axeGroup});
        const auto b = pickRandom(std::vector<std::shared_ptr<MonsterMob>>{axeGroup, ogreGroup, shamanGroup});
        builder.AddMob({trolls, trolls, a, b});
        // Done before the key branch, which adds further sections and so changes what Last()
        // returns. With shuffling off, the shrine block keeps its place behind the area's own
        // blocks.
        if (i == shrineArea)
        {
            builder.Last()->Add(shrineBlock);
            builder.Last()->shuffleTemplates = false;
            shrineSection = builder.Last();
        }
        if (questSetup[size_t(i)] == QuestType::Key)
        {
            // The key gets a path section of its own between the area and the gate. With Key on
            // the first area the sections run start, path, area, path with the key, gate, second
            // area, path, boss.
            builder.Add({path});
            builder.AddMob({keyCarrier});
            // The key is added right after its carrier and before the plain trolls, so keep the
            // three calls in this order.
            builder.AddItem(standardKey());
            builder.AddMob({trolls});
            builder.Add({gate});
            // Last() is now the gate section, and both the door and the KeyQuest must refer to it;
            // adding another section before these two lines would tie them to the wrong one.
            recipe::addDoor(*this, _Door, builder.Last(), 4);
            quests.push_back(std::make_shared<KeyQuest>(standardKey(), builder.Last(), ""));
        }
    }
    // A plain path section separates the boss from the second area, or from the gate when that
    // area holds the key.
    builder.Add({path});
    builder.Add({boss});
    builder.AddMob({ogreBoss});
    // Uses the section remembered in the loop, since Last() is the boss section by now.
    recipe::addShrine(*this, shrineForest, shrineSection, pathTextureNatural);
    // Comes last, when the builder holds the full chain of sections up to the boss.
    recipe::finishShape(*this, builder);
}

} // namespace qg
