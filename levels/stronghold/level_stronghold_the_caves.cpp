#include "levels/stronghold/level_stronghold_the_caves.h"

#include "engine/render/gpu/render_settings.h"
#include "levels/level_doodad_rows.h"
#include "levels/level_recipe.h"
#include "levels/quests/cage_quest.h"
#include "levels/quests/key_quest.h"
#include "world/layout/level_section_builder.h"
#include "world/monsters/monster_unit.h"

namespace qg
{

void LevelStrongholdTheCaves::Setup()
{
    LevelStrongholdBase::Setup();
    heightFactor = 7.0f;
    heightPersistence = 0.2f;
}

void LevelStrongholdTheCaves::setupFog()
{
    RenderSettings::Current().fogColor = Color(0.0f, 0.0f, 0.0f, 1.0f);
}

void LevelStrongholdTheCaves::setupTextures()
{
    setupStrongholdMaterial();
    textureCaveRock = recipe::texture(1, 1.0f, Vec2(0.375f, 0.25f), true, SoundType::Footstep_Gravel);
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
    setLevelMusic(SoundEffectClip::MUSIC_ACTIII_Caves, "Sounds/Sfx/Atmos/TheCaves", "TheCavesReverbZone");
}

void LevelStrongholdTheCaves::setupPath()
{
    pathOptions = recipe::pathOptions(0.3f, true, false, false);
}

void LevelStrongholdTheCaves::setupDoodads()
{
    using C = DoodadCategory;
    using recipe::models;
    const auto natural = MapBlockMaterial::Natural;
    const std::string rocks = "Doodads/Deco/Stronghold/Rocks/";
    const std::vector<std::string> rockNames = {"Rock1", "Rock2", "Rock3", "Rock4", "Rock5"};

    recipe::addGroup(*this, models(rocks, {"StonePillarSet1", "StonePillarSet2"}), natural,
                     C::Stronghold_StonePillarSet, false, 14, 0, 2, 1, 20.0f, 20.0f, false, true)
        ->markedAsReachable = true;
    auto pipes = recipe::addGroup(
        *this, models("Doodads/Deco/Stronghold/Pipes/", {"SmokePipe1", "SmokePipe2", "SmokePipe3"}), natural,
        C::Stronghold_SmokePipes, false, 3, 1, 1, 3, 3.0f, 8.0f, true, true);
    pipes->groundTexture = textureCaveRock;
    pipes->rotationRange = Range3(Vec3(-20.0f, 0.0f, 0.0f), Vec3(20.0f, 0.0f, 0.0f));
    auto bigRocks = recipe::addGroup(*this, models(rocks, rockNames), natural, C::Stronghold_Rock, false, 10,
                                     0, 12, 8, 1.0f, 2.5f, true, true);
    bigRocks->markedAsReachable = true;
    bigRocks->groundTexture = pathTextureNatural;
    recipe::addGroup(*this, models(rocks, {"DestrRock1", "DestrRock2", "DestrRock3"}), natural,
                     C::Stronghold_Rock, false, 4, 0, 4, 3, 1.0f, 1.5f, true, true)
        ->groundTexture = pathTextureNatural;
    recipe::addGroup(*this, models(rocks, {"StonePillar1", "StonePillar3", "StonePillar4"}), natural,
                     C::Stronghold_StonePillar, false, 4, 1, 50, 5, 0.8f, 2.0f, true, true);
    recipe::addGroup(*this, models(rocks, rockNames), natural, C::Stronghold_StonePillar, false, 2, 1, 24, 4,
                     0.8f, 2.0f, true, true)
        ->groundTexture = pathTextureNatural;
    recipe::addGroup(*this, models("Gameitems/Misc/", {"RockTrapSpawner"}), natural, C::Trap, true, 2, 0, 5,
                     2, 5.0f, 20.0f, false, false);
    auto spikes = recipe::addGroup(
        *this, models("Doodads/Deco/Desert/Foliage/", {"SpikeLarge", "SpikeMedium", "SpikeSmall"}), natural,
        C::Stronghold_Spikes, false, 4, 0, 2, 2, 1.0f, 2.0f, true, true);
    spikes->rotationRange = Range3(Vec3(-15.0f, 0.0f, 0.0f), Vec3(15.0f, 0.0f, 0.0f));
    spikes->setTexturesToAvoid({pathTextureNatural});
    recipe::addGroup(*this, models("Doodads/Deco/Shared/", {"Bones1", "Bones2", "Bones3"}), natural,
                     C::Rubbish, false, 4, 0, 2, 8, 0.8f, 3.5f, true, true)
        ->markedAsReachable = true;
    auto campfires =
        recipe::addGroup(*this, models("Doodads/Deco/Shared/", {"Campfire1", "Campfire2"}), natural,
                         C::Shared_Campfire, false, 6, 0, 2, 1, 30.0f, 30.0f, false, true);
    campfires->markedAsReachable = true;
    campfires->groundTexture = pathTextureNatural;
    recipe::addGroup(*this, models("Doodads/Deco/Stronghold/Vases/", {"Vase1", "Vase2", "Vase3", "Vase4"}),
                     natural, C::Vase, true, 1, 1, 10, 3, 0.8f, 1.8f, true, true)
        ->setTexturesToAvoid({pathTextureNatural});
}

void LevelStrongholdTheCaves::setupShape()
{
    using recipe::mob;
    using recipe::unit;
    auto trolls = mob({unit(pathWarTroll, 2, 3), unit("Units/Enemys/Trolls/TrollAxeThrower", 2, 3),
                       unit(pathTrollDruid, 2, 3)});
    auto ogres = mob({unit(pathOgreClub, 2, 5)});
    auto keyCarrier = mob({unit(pathOgreClub, 1)});
    auto ogreBoss = mob({unit(pathOgreClub, 1, 1, true), unit(pathOgreClub, 3, 3)});

    const MapBlockTemplate::SideTypes ledgeBorders{MapCellType::BorderHidden, MapCellType::BorderHidden,
                                                   MapCellType::BorderVisible, MapCellType::BorderVisible};
    MapBlockTemplate start(3, 3, 3, 0);
    start.connectSize = 2;
    start.maxChilds = 1;
    MapBlockTemplate tunnel(2, 3, 3, 0);
    MapBlockTemplate shrineCave(4, 4, 3, 0);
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

    std::vector<int> areas =
        GetRandomAreas(2, {Area::Cave, Area::Cave, Area::Labyrinth, Area::Abyss, Area::Abyss});
    areas.push_back(Area::Boss);
    SetupQuest(QuestType::Stronghold_Cage, 1.0f);
    SetupQuest(QuestType::Key, 1.0f);
    SetupQuest(QuestType::None, 1.0f);
    const std::vector<QuestType> questSetup = GetQuestSetup(2);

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
        default:
            builder.Add({tunnel, tunnel, cavern, cavern, shrineCave});
            builder.AddMob({ogres, ogres, trolls, trolls, trolls});
            break;
        }
        switch (questSetup[size_t(i)])
        {
        case QuestType::Key:
            builder.Add({keyPassage});
            builder.AddMob({keyCarrier});
            builder.AddItem(standardKey());
            builder.Add({gate});
            recipe::addDoor(*this, pathDoor, builder.Last(), 8);
            quests.push_back(std::make_shared<KeyQuest>(standardKey(), builder.Last(), ""));
            break;
        case QuestType::Stronghold_Cage:
            builder.Add({cage});
            builder.AddMob({ogres, trolls});
            builder.Last()->mobMultiplier = 1.5f;
            recipe::addDoor(*this, _CloseGate, builder.Last(), 8);
            quests.push_back(std::make_shared<CageQuest>(builder.Last(), ""));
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
    recipe::addShrine(*this, shrineStronghold, nullptr, pathTextureNatural);
    recipe::finishShape(*this, builder);
}

} // namespace qg
