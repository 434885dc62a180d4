#include "levels/forest/level_forest_of_thorns.h"

#include "levels/level_recipe.h"
#include "levels/quests/key_quest.h"
#include "world/layout/level_section_builder.h"
#include "world/monsters/monster_unit.h"

namespace qg
{

void LevelForestOfThorns::setupDrops()
{
    LevelForestBase::setupDrops();
    goldDrop = Range(10.0f, 30.0f);
}

void LevelForestOfThorns::setupLight()
{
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
    const auto path = pathTextureNatural;

    auto campfire = addGroup(models("Doodads/Deco/Shared/", {"Campfire2"}), natural, C::Shared_Campfire,
                             false, 12, 0, 1, 0, 1.0f, 1.0f, false, true);
    campfire->markedAsReachable = true;
    campfire->groundTexture = path;
    addGroup(models(foliageFolder, {"TreeGreen1", "TreeGreen2"}), natural, C::Forest_InnerTrees, false, 12, 0,
             6, 3, 1.5f, 3.0f, true, true)
        ->markedAsReachable = true;
    addGroup(models(foliageFolder, {"TreeBlue1", "TreeBlue2"}), natural, C::Forest_InnerTrees, false, 12, 0,
             3, 3, 1.5f, 3.0f, true, true)
        ->markedAsReachable = true;
    auto destrRocks =
        addGroup(models(rocksFolder, {"DestrRock1", "DestrRock2", "DestrRock3", "Rock1", "Rock2", "Rock3"}),
                 natural, C::Forest_DestrRock, true, 6, 0, 9, 4, 1.0f, 2.0f, true, true);
    destrRocks->setTexturesToAvoid({path});
    destrRocks->groundTexture = path;
    addGroup(models(foliageFolder, {"TreeGreen1", "TreeGreen2"}), natural, C::Forest_Trees, false, 2, 1, 18,
             4, 2.0f, 4.0f, false, true)
        ->setTexturesToAvoid({path});
    addGroup(models(foliageFolder, {"TreeBlue1", "TreeBlue2"}), natural, C::Forest_Trees, false, 2, 1, 18, 3,
             2.0f, 4.0f, false, true)
        ->setTexturesToAvoid({path});
    addGroup(models(rocksFolder, {"Rock1", "Rock2", "Rock3", "Rock4", "Rock5"}), natural, C::Forest_Trees,
             false, 2, 1, 12, 4, 1.0f, 3.0f, false, true)
        ->setTexturesToAvoid({path});
    addGroup({recipe::model(pathHouse)}, natural, C::Forest_TrollHut, true, 4, 0, 2, 1, 5.0f, 30.0f, false,
             true);
    addGroup(models(foliageFolder,
                    {"Trunk1", "Trunk2", "Trunk3", "ForestGrass1", "ForestGrass2", "Rootage", "Rootage"}),
             natural, C::Forest_Trunk, true, 1, 0, 12, 2, 1.0f, 2.0f, false, true)
        ->setTexturesToAvoid({path});
    addGroup(models(foliageFolder, {"LargePlant1", "LargePlant2"}), natural, C::Tree, false, 2, 1, 20, 3,
             3.0f, 4.0f, false, true)
        ->setTexturesToAvoid({path});
    addGroup(models(foliageFolder, {"Rootage"}), natural, C::Foliage, false, 2, 1, 35, 3, 2.0f, 3.0f, false,
             false)
        ->setTexturesToAvoid({path});
    addGroup(models(foliageFolder, {"CurledRoots"}), natural, C::Foliage, false, 3, 0, 30, 3, 2.5f, 4.0f,
             false, false);
    addGroup(models(foliageFolder, {"ForestGrass1", "ForestGrass2"}), natural, C::Foliage, false, 2, 0, 65, 8,
             0.5f, 1.0f, false, false);
    addGroup(models(foliageFolder, {"BluePlant1", "BluePlant2"}), natural, C::Foliage, false, 1, 0, 45, 6,
             2.0f, 3.0f, false, true)
        ->setTexturesToAvoid({path});
    addGroup(models(foliageFolder, {"Mushrooms"}), natural, C::Foliage, false, 1, 1, 8, 3, 1.0f, 2.0f, false,
             true)
        ->setTexturesToAvoid({path});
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
    auto trolls = mob({unit(pathTroll, 3, 4)});
    auto shamanGroup = mob({unit("Units/Enemys/Trolls/TrollShaman", 1, 2), unit(pathTroll, 4, 5)});
    auto axeGroup = mob({unit("Units/Enemys/Trolls/TrollAxeThrower", 2, 3), unit(pathTroll, 2, 3)});
    auto ogreGroup = mob({unit(pathOgreClub, 1, 1), unit("Units/Enemys/Trolls/TrollAxeThrower", 2, 2)});
    auto ogreBoss = mob({unit(pathOgreClub, 1, 1, true), unit("Units/Enemys/Trolls/TrollAxeThrower", 2, 2)});
    auto keyCarrier = mob({unit(pathOgreClub, 1)});
    mob({unit(pathSatyrClawFighter, 1)}); // built and never placed; its count is still drawn

    MapBlockTemplate start(3, 3, 4, 0);
    start.connectSize = 2;
    start.maxChilds = 1;
    const MapBlockTemplate path(2, 2, 5, 0);
    MapBlockTemplate clearing(3, 3, 5, 0);
    clearing.maxChilds = 0;
    MapBlockTemplate glade(5, 5, 7, 0);
    glade.connectSize = 2;
    const MapBlockTemplate wood(6, 6, 10, 0);
    MapBlockTemplate gate(3, 0, 1, 0);
    gate.isGate = true;
    gate.connectOnOppositeFace = true;
    gate.connectSize = 1;
    const MapBlockTemplate boss(4, 4, 6, 0);
    MapBlockTemplate shrineBlock(3, 2, 6, 0);
    shrineBlock.connectSize = 1;
    shrineBlock.maxChilds = 0;
    shrineBlock.isShrineBlock = true;

    LevelSectionBuilder builder(start);
    builder.Add({path});
    std::vector<int> areas = GetRandomAreas(2, {Area::Wood, Area::Wood, Area::TreeIsle, Area::TreeIsle});
    areas.push_back(Area::Boss);
    const int shrineArea = Random::Global().Range(0, 2);
    SetupQuest(QuestType::Key, 1.0f);
    SetupQuest(QuestType::None, 1.0f);
    const std::vector<QuestType> questSetup = GetQuestSetup(2);

    std::shared_ptr<LevelSection> shrineSection;
    for (int i = 0; i < 2; ++i)
    {
        if (areas[size_t(i)] == Area::Wood)
            builder.Add({path, glade, clearing, glade});
        else
            builder.Add({path, wood, wood});
        const auto a = pickRandom(std::vector<std::shared_ptr<MonsterMob>>{shamanGroup, axeGroup});
        const auto b = pickRandom(std::vector<std::shared_ptr<MonsterMob>>{axeGroup, ogreGroup, shamanGroup});
        builder.AddMob({trolls, trolls, a, b});
        if (i == shrineArea)
        {
            builder.Last()->Add(shrineBlock);
            builder.Last()->shuffleTemplates = false;
            shrineSection = builder.Last();
        }
        if (questSetup[size_t(i)] == QuestType::Key)
        {
            builder.Add({path});
            builder.AddMob({keyCarrier});
            builder.AddItem(standardKey());
            builder.AddMob({trolls});
            builder.Add({gate});
            recipe::addDoor(*this, _Door, builder.Last(), 4);
            quests.push_back(std::make_shared<KeyQuest>(standardKey(), builder.Last(), ""));
        }
    }
    builder.Add({path});
    builder.Add({boss});
    builder.AddMob({ogreBoss});
    recipe::addShrine(*this, shrineForest, shrineSection, pathTextureNatural);
    recipe::finishShape(*this, builder);
}

} // namespace qg
