/*
 * Lays out a forest level as a chain of sections: a start, a pond, two drawn areas, a stair and a
 * boss hall. Setup takes the base settings and then sets its own height values, while the hooks
 * supply light, textures, music, paths and doodads. Most of the logic sits in setupShape, where
 * the builder's newest section is the shared state: a door, button, mob, key or quest belongs to
 * whichever section was added last. The order of the builder calls is therefore part of the
 * layout. The doodad groups meet the rooms through their material, natural, manmade or both, and
 * through the ground textures they avoid.
 */
#include "levels/forest/level_forest_temple_in_the_woods.h"
#include "levels/level_doodad_rows.h"

#include "levels/level_recipe.h"
#include "levels/quests/button_quest.h"
#include "levels/quests/key_quest.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"

namespace qg
{

namespace
{

// A stone room on the temple's raised floor.
MapBlockTemplate templeRoom(MapBlockTemplate room)
{
    // The parameter is a copy, so a caller can pass a finished template and keep its own
    // unchanged. Fields not named here, such as connectSize or maxChilds, come through as the
    // caller set them.
    room.material = MapBlockMaterial::Manmade;
    room.heightThreshold = 1.0f;
    return room;
}

// A temple wing: open to the wood on two sides, above deep chasms on the others.
MapBlockTemplate wing(int width, int length)
{
    // The four entries of each list stand for the four sides, in the same order as borderTypes
    // below. Sides three and four pair the value 16 with a hidden border, and the first two pair 0
    // with a visible one. Change a side in both places, or its depth and its border no longer
    // agree.
    MapBlockTemplate room(width, length, {0, 0, 0, 0}, {0, 0, 16, 16});
    room.borderTypes = {MapCellType::BorderVisible, MapCellType::BorderVisible, MapCellType::BorderHidden,
                        MapCellType::BorderHidden};
    return templeRoom(room);
}

} // namespace

void LevelForestTempleInTheWoods::Setup()
{
    // The base runs first so that the two height values below have the last word over whatever it
    // leaves in them.
    LevelForestBase::Setup();
    heightFactor = 5.0f;
    heightPersistence = 0.2f;
}

void LevelForestTempleInTheWoods::setupLight()
{
    // Both light names are set here without calling the base hook, so nothing the base would do
    // for light applies to this level.
    globalLight = "GlobalLightForest";
    playerLight = "PlayerLightForest";
}

void LevelForestTempleInTheWoods::setupDrops()
{
    // The drops are exactly those of the forest base; this level adds none of its own.
    LevelForestBase::setupDrops();
}

void LevelForestTempleInTheWoods::setupTextures()
{
    // Takes the temple texture set in place of the base hook, which is not called. The level of
    // the magic fountain makes the same call, so a change to that set shows in both levels.
    setupTempleTextures();
}

void LevelForestTempleInTheWoods::setupMusic()
{
    // The death clip is the general one of the act, while the main track, the ambience and the
    // reverb zone belong to this level.
    setLevelMusic(SoundEffectClip::MUSIC_ACTII_TempleInTheWoods, SoundEffectClip::MUSIC_ACTII_Stinger_death,
                  "Sounds/Sfx/Atmos/TempleInTheWoods", "TempleInTheWoodsReverbZone");
}

void LevelForestTempleInTheWoods::setupPath()
{
    pathOptions = recipe::pathOptions(0.3f, true, true, false);
}

void LevelForestTempleInTheWoods::setupDoodads()
{
    using C = DoodadCategory;
    using recipe::models;
    const auto natural = MapBlockMaterial::Natural;
    const auto manmade = MapBlockMaterial::Manmade;
    const auto both = MapBlockMaterial::Both;
    // This is a copy taken now, so assigning pathTextureNatural later would not change what the
    // groups below avoid.
    const auto path = pathTextureNatural;

    // The fields in these braces are designated initializers and must follow the order in which
    // the struct declares them; a field left out keeps its default. addGroup returns the new
    // group, and settings that are not in the braces are made through that pointer.
    auto floor = recipe::addGroup(*this, {.models = models(stonesFolder, {"StoneFloorEmpty"}),
                                          .appereance = natural,
                                          .category = C::Isle,
                                          .sizeInGrid = 4,
                                          .groupsToSpawn = 5,
                                          .maxGroupSize = 8,
                                          .minDistance = 2.0f,
                                          .maxDistance = 3.0f,
                                          .canOverlap = true});
    // Floors stay walkable ground, and they carry the stone texture. Rocks, the natural large
    // plants, blue plants and mushrooms list textureStones among the textures to avoid, which is
    // how they keep off these isles.
    floor->markedAsReachable = true;
    floor->groundTexture = textureStones;
    // The green and blue trees are separate groups so that their numbers can differ: up to 25 * 4
    // = 100 green and 20 * 3 = 60 blue ones. Both avoid the path alone, so a tree may stand on
    // stone floor.
    recipe::addGroup(*this, {.models = models(foliageFolder, {"TreeGreen1", "TreeGreen2"}),
                             .appereance = natural,
                             .category = C::Tree,
                             .sizeInGrid = 3,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 25,
                             .maxGroupSize = 4,
                             .minDistance = 2.0f,
                             .maxDistance = 4.0f,
                             .blockGrid = true})
        ->setTexturesToAvoid({path});
    recipe::addGroup(*this, {.models = models(foliageFolder, {"TreeBlue1", "TreeBlue2"}),
                             .appereance = natural,
                             .category = C::Tree,
                             .sizeInGrid = 3,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 20,
                             .maxGroupSize = 3,
                             .minDistance = 2.0f,
                             .maxDistance = 4.0f,
                             .blockGrid = true})
        ->setTexturesToAvoid({path});
    recipe::addGroup(*this, {.models = models(rocksFolder, {"Rock1", "Rock2", "Rock3", "Rock4", "Rock5"}),
                             .appereance = natural,
                             .category = C::Rock,
                             .sizeInGrid = 2,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 50,
                             .maxGroupSize = 3,
                             .minDistance = 2.0f,
                             .maxDistance = 4.0f,
                             .blockGrid = true})
        ->setTexturesToAvoid({path, textureStones});
    // One piece to a group and two groups give at most two lamp sets. Each is large, 18 grid
    // cells, so it is centred and turned in one of four steps instead of being scattered like the
    // plants.
    auto lamps = recipe::addGroup(*this, {.models = models(stonesFolder, {"StoneLampSet1"}),
                                          .appereance = manmade,
                                          .category = C::Forest_StoneLamps,
                                          .sizeInGrid = 18,
                                          .groupsToSpawn = 2,
                                          .maxGroupSize = 1,
                                          .minDistance = 5.0f,
                                          .maxDistance = 5.0f,
                                          .blockGrid = true});
    lamps->rotationSteps = 4;
    lamps->isCentered = true;
    // The set blocks the grid and is still marked as reachable, as the floor isles are.
    lamps->markedAsReachable = true;
    recipe::addGroup(*this, {.models = models(stonesFolder, {"StoneBlock", "StoneRelic"}),
                             .appereance = both,
                             .category = C::Forest_StoneBlocks,
                             .sizeInGrid = 10,
                             .groupsToSpawn = 10,
                             .maxGroupSize = 2,
                             .minDistance = 4.0f,
                             .maxDistance = 5.0f,
                             .blockGrid = true});
    // Large plants come in two groups with the same models. On manmade ground they bring their own
    // leaf texture and avoid nothing; on natural ground they leave the texture alone and keep off
    // path and stones.
    recipe::addGroup(*this, {.models = models(foliageFolder, {"LargePlant1", "LargePlant2"}),
                             .appereance = manmade,
                             .category = C::Forest_LargePlant,
                             .sizeInGrid = 2,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 25,
                             .maxGroupSize = 3,
                             .minDistance = 3.0f,
                             .maxDistance = 4.0f,
                             .blockGrid = true})
        ->groundTexture = textureGreenLeafs;
    recipe::addGroup(*this, {.models = models(foliageFolder, {"LargePlant1", "LargePlant2"}),
                             .appereance = natural,
                             .category = C::Forest_LargePlant,
                             .sizeInGrid = 2,
                             .groupsToSpawn = 10,
                             .maxGroupSize = 3,
                             .minDistance = 3.0f,
                             .maxDistance = 4.0f,
                             .blockGrid = true})
        ->setTexturesToAvoid({path, textureStones});
    recipe::addGroup(*this, {.models = models(foliageFolder, {"Rootage"}),
                             .appereance = natural,
                             .category = C::Foliage,
                             .sizeInGrid = 3,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 30,
                             .maxGroupSize = 3,
                             .minDistance = 2.0f,
                             .maxDistance = 3.0f})
        ->setTexturesToAvoid({path});
    // Roots avoid only the bright grass, so unlike the rootage above they may creep over paths.
    recipe::addGroup(*this, {.models = models(foliageFolder, {"CurledRoots"}),
                             .appereance = both,
                             .category = C::Foliage,
                             .sizeInGrid = 3,
                             .groupsToSpawn = 40,
                             .maxGroupSize = 6,
                             .minDistance = 2.0f,
                             .maxDistance = 3.0f})
        ->setTexturesToAvoid({textureBrightGras});
    recipe::addGroup(*this, {.models = models(foliageFolder, {"GroundPlants1", "GroundPlants2"}),
                             .appereance = both,
                             .category = C::Foliage,
                             .sizeInGrid = 5,
                             .groupsToSpawn = 60,
                             .maxGroupSize = 3,
                             .minDistance = 3.0f,
                             .maxDistance = 4.0f});
    // Both path textures are listed because this group grows on natural and manmade ground alike.
    recipe::addGroup(*this, {.models = models(foliageFolder, {"BluePlant1", "BluePlant2"}),
                             .appereance = both,
                             .category = C::Foliage,
                             .sizeInGrid = 2,
                             .groupsToSpawn = 60,
                             .maxGroupSize = 6,
                             .minDistance = 2.0f,
                             .maxDistance = 3.0f,
                             .blockGrid = true})
        ->setTexturesToAvoid({path, pathTextureManmade, textureStones});
    recipe::addGroup(*this, {.models = models(foliageFolder, {"Mushrooms"}),
                             .appereance = natural,
                             .category = C::Foliage,
                             .sizeInGrid = 2,
                             .groupsToSpawn = 3,
                             .maxGroupSize = 2,
                             .minDistance = 1.0f,
                             .maxDistance = 2.0f,
                             .blockGrid = true})
        ->setTexturesToAvoid({path, textureStones});
    // Relics may overlap other doodads and stand on reachable ground, which lets them gather
    // closely, from 1.3 apart.
    recipe::addGroup(*this, {.models = models(stonesFolder, {"Relic1", "Relic2", "Relic3"}),
                             .appereance = manmade,
                             .category = C::Forest_Relics,
                             .placeOnReachable = true,
                             .sizeInGrid = 2,
                             .groupsToSpawn = 4,
                             .maxGroupSize = 4,
                             .minDistance = 1.3f,
                             .maxDistance = 2.0f,
                             .canOverlap = true,
                             .blockGrid = true});
    recipe::addGroup(*this,
                     {.models = models("Doodads/Deco/Forest/Vases/", {"Vase1", "Vase2", "Vase3", "Vase4"}),
                      .appereance = both,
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
        ->setTexturesToAvoid({path});
}

void LevelForestTempleInTheWoods::setupShape()
{
    using recipe::mob;
    using recipe::unit;
    using Mobs = std::vector<std::shared_ptr<MonsterMob>>;
    // The mobs are shared pointers, and the same object is listed for several rooms and in both
    // passes of the loop. Changing one after it has been handed out could change the others too.
    auto claws = mob({unit(pathSatyrClawFighter, 2, 3)});
    auto mageGroup = mob({unit(pathSatyrMage, 2, 2), unit(pathSatyrClawFighter, 2, 2)});
    auto ragerGroup = mob({unit(pathSatyrRager, 1, 2), unit(pathSatyrClawFighter, 2, 2)});
    auto keyCarrier = mob({unit(pathSatyrRager, 1)});
    auto mageBoss = mob({unit(pathSatyrMage, 1, 1, true), unit(pathSatyrClawFighter, 2, 3)});
    auto ragerBoss = mob({unit(pathSatyrRager, 1, 1, true), unit(pathSatyrClawFighter, 2, 3)});

    MapBlockTemplate start(3, 3, 4, 0);
    start.connectSize = 2;
    // One child keeps the start from branching, so the level has a single way out of it.
    start.maxChilds = 1;
    const MapBlockTemplate pond(3, 3, 3, 8);
    MapBlockTemplate pondEnd(3, 3, 3, 8);
    // With no children allowed, this pond closes its branch. wingEnd does the same for a temple
    // area.
    pondEnd.maxChilds = 0;
    const MapBlockTemplate waterWood(6, 6, 7, 5);
    const MapBlockTemplate wingRoom = wing(4, 3);
    MapBlockTemplate wingEnd = wing(4, 4);
    wingEnd.maxChilds = 0;
    MapBlockTemplate stair = templeRoom(MapBlockTemplate(2, 4, 0, 20));
    stair.maxChilds = 1;
    // The way out lies opposite the way in, so a stair is crossed from end to end.
    stair.connectOnOppositeFace = true;
    const MapBlockTemplate templeHall = templeRoom(MapBlockTemplate(6, 6, 0, 20));
    MapBlockTemplate templeGate = templeRoom(MapBlockTemplate(2, 0, 0, 0));
    templeGate.connectOnOppositeFace = true;
    templeGate.isGate = true;
    templeGate.connectSize = 3;
    // The wood gate skips templeRoom, so it gets neither the manmade material nor the raised
    // height threshold. That and its third argument, 3 instead of 0, set it apart from templeGate.
    MapBlockTemplate woodGate(2, 0, 3, 0);
    woodGate.connectSize = 3;
    woodGate.connectOnOppositeFace = true;
    woodGate.isGate = true;
    MapBlockTemplate shrineBlock(2, 2, 0, 20);
    shrineBlock.material = MapBlockMaterial::Manmade;
    shrineBlock.connectSize = 1;
    shrineBlock.maxChilds = 0;
    shrineBlock.isShrineBlock = true;
    MapBlockTemplate buttonHall(6, 6, 0, 20);
    buttonHall.material = MapBlockMaterial::Manmade;
    buttonHall.connectSize = 3;
    buttonHall.isGate = true;
    MapBlockTemplate buttonBlock(2, 2, 0, 20);
    buttonBlock.material = MapBlockMaterial::Manmade;
    buttonBlock.maxChilds = 0;
    buttonBlock.isButtonBlock = true;
    buttonBlock.connectSize = 1;
    MapBlockTemplate bossStair = templeRoom(MapBlockTemplate(2, 1, 0, 20));
    bossStair.maxChilds = 1;
    bossStair.connectOnOppositeFace = true;
    // The boss stair is shaped as a gate but gets no door of its own, because it is added directly
    // and not through gatedDoor.
    bossStair.isGate = true;
    bossStair.connectSize = 3;

    LevelSectionBuilder builder(start);
    builder.Add({pond});
    // Temple is listed three times against one WaterWood, which weights the draw towards temples.
    // The 2 here has to match the shrine range, the quest setup and the loop bound below; change
    // all four together.
    std::vector<int> areas = GetRandomAreas(2, {Area::Temple, Area::Temple, Area::Temple, Area::WaterWood});
    // The boss entry ends the list so that the second pass can look up its next area: areas[2]
    // exists when i is 1.
    areas.push_back(Area::Boss);
    const int shrineArea = Random::Global().Range(0, 2);
    // Both quest types must be registered before GetQuestSetup spreads them over the areas. Its
    // result is read by area index, so it needs an entry for each pass.
    SetupQuest(QuestType::Key, 1.0f);
    SetupQuest(QuestType::Button, 1.0f);
    const std::vector<QuestType> questSetup = GetQuestSetup(2);

    // Leaves the gate as the newest section. The quest cases rely on this: builder.Last() after
    // the call is the section with the door that the quest is to open.
    const auto gatedDoor = [&](const MapBlockTemplate& gate)
    {
        builder.Add({gate});
        recipe::addDoor(*this, forestGate, builder.Last(), 12);
    };
    std::shared_ptr<LevelSection> shrineSection;
    for (int i = 0; i < 2; ++i)
    {
        const int kind = areas[size_t(i)];
        const int next = areas[size_t(i) + 1];
        if (kind == Area::Temple)
        {
            builder.Add({wingRoom, stair, templeHall, templeHall, wingEnd});
            // The last entry is drawn, so an area has either three mage groups and one rager group
            // or two of each, besides the claws.
            builder.AddMob(
                {claws, mageGroup, mageGroup, ragerGroup, pickRandom(Mobs{mageGroup, ragerGroup})});
        }
        else
        {
            builder.Add({pond, waterWood, waterWood, pondEnd});
            const auto x = pickRandom(Mobs{mageGroup, ragerGroup});
            // The list holds x as a third entry, so one kind appears twice: if x is mageGroup, two
            // of the three entries are mageGroup.
            const auto c = pickRandom(Mobs{mageGroup, ragerGroup, x});
            builder.AddMob({claws, claws, c});
        }
        // This has to come before the switch, which may add further sections and so move Last()
        // away from the area. The pointer is kept because the shrine itself is placed after the
        // loop.
        if (i == shrineArea)
        {
            builder.Last()->Add(shrineBlock);
            // Without shuffling, the shrine block stays behind the rooms listed before it.
            builder.Last()->shuffleTemplates = false;
            shrineSection = builder.Last();
        }
        switch (questSetup[size_t(i)])
        {
        case QuestType::Button:
            builder.Add({buttonHall, buttonBlock, buttonBlock});
            // The hall must stay first: the button blocks allow no children, so nothing could be
            // attached behind one that came before it.
            builder.Last()->shuffleTemplates = false;
            // Two calls for two button blocks. They must precede gatedDoor, or the buttons would
            // go to the door's own section.
            recipe::addButton(*this, "Gameitems/Misc/ButtonForest", builder.Last(), 2);
            recipe::addButton(*this, "Gameitems/Misc/ButtonForest", builder.Last(), 2);
            gatedDoor(next == Area::WaterWood ? woodGate : templeGate);
            quests.push_back(std::make_shared<ButtonQuest>(builder.Last(), ""));
            break;
        case QuestType::Key:
            // The first gate has no door and holds the carrier and the key; the second has the
            // door. The key therefore lies on the hero's side of it.
            builder.Add({templeGate});
            builder.AddMob({keyCarrier});
            builder.AddItem(standardKey());
            gatedDoor(templeGate);
            // The quest must name the same key as the item placed above, which is why both come
            // from standardKey().
            quests.push_back(std::make_shared<KeyQuest>(standardKey(), builder.Last(), ""));
            break;
        // Two temples in a row get no door between them. For example, with Temple, WaterWood, Boss
        // and buttons on the first area, pass 0 adds the temple, the button hall and a wood gate;
        // pass 1 adds the wood and ends here with a temple gate.
        default:
            // Doors without a quest open as the hero comes near.
            if (kind == Area::WaterWood)
                gatedDoor(templeGate);
            else if (next == Area::Boss)
                gatedDoor(templeGate);
            else if (next == Area::WaterWood)
                gatedDoor(woodGate);
            break;
        }
    }
    builder.Add({bossStair});
    // The hall is a section apart from the stair, so the boss mob added next belongs to the hall.
    builder.Add({templeHall});
    builder.AddMob({pickRandom(Mobs{mageBoss, ragerBoss})});
    recipe::addShrine(*this, shrineForest, shrineSection, nullptr);
    // Comes last because it takes the builder with the complete chain of sections.
    recipe::finishShape(*this, builder);
}

} // namespace qg
