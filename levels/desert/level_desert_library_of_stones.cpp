/*
 * Builds the act's boss level from a start room, an entrance and one large hall with three
 * alcoves. Setup runs the shared desert setup and then applies this level's set piece and low
 * height values. The hooks fill in drops, light, sound and scenery, and setupShape puts the boss
 * in the hall section.
 */
#include "levels/desert/level_desert_library_of_stones.h"

#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"

namespace qg
{

void LevelDesertLibraryOfStones::Setup()
{
    // The base goes first, so the values assigned below win over those it sets for the same
    // fields.
    LevelDesertBase::Setup();
    isEndBossLevel = true;
    setPiece = "Levels/SetPieces/LibraryOfStones";
    heightFactor = 1.0f;
    heightPersistence = 0.01f;
}

void LevelDesertLibraryOfStones::setupTextures()
{
    setupStoneTextures(textureCastleFloor);
}

void LevelDesertLibraryOfStones::setupDrops()
{
    using T = LevelDrop::Type;
    // The base drops are not called, so these three entries are this level's own table: gold is
    // tied to destructibles and health globes to enemies.
    drops.Add({T::Nothing, 1.0f, 0.0f, {}, ""});
    drops.Add({T::Gold, 0.4f, 0.0f, {LevelDrop::Tag::Destructible}, LevelDrops::coinSpawner});
    drops.Add({T::Health, 0.5f, 0.05f, {LevelDrop::Tag::Enemy}, LevelDrops::healthGlobe});
    goldDrop = Range(5.0f, 20.0f);
}

void LevelDesertLibraryOfStones::setupLight()
{
    globalLight = "GlobalLightDesertBoss";
    playerLight = "PlayerLightDesert";
}

void LevelDesertLibraryOfStones::setupMusic()
{
    LevelDesertBase::setupMusic();
    music = SoundEffectClip::MUSIC_ACTI_LibraryOfStones;
    ambientSound = "Sounds/Sfx/Atmos/LibraryOfStones";
    reverbZonePath = "LibraryOfStonesReverbZone";
}

void LevelDesertLibraryOfStones::setupDoodads()
{
    using G = DoodadGroup;
    const auto manmade = MapBlockMaterial::Manmade;
    auto hall =
        std::make_shared<G>(models("Doodads/Deco/Desert/", {"BossLevelHall"}), manmade,
                            DoodadCategory::Desert_CityRuins, false, 20, 0, 1, 1, 1.0f, 1.0f, false, true);
    // A single rotation step leaves one orientation for the centred hall model.
    hall->rotationSteps = 1;
    hall->isCentered = true;
    hall->markedAsReachable = true;
    doodadGroups.push_back(hall);
    doodadGroups.push_back(std::make_shared<G>(models("Doodads/Deco/Shared/", {"Bones1", "Bones2", "Bones3"}),
                                               manmade, DoodadCategory::Rubbish, false, 2, 1, 7, 7, 1.2f,
                                               3.0f, true, true));
}

void LevelDesertLibraryOfStones::setupPath()
{
    setPathOptions(0.65f, true, true, false);
}

void LevelDesertLibraryOfStones::setupShape()
{
    auto boss = mob({unit("Units/Enemys/Bosses/BossShaman", 1, 1, true)});
    MapBlockTemplate start = stoneRoom(2, 2);
    // The whole connector chance sits on the third entry, and one child is allowed, so the start
    // has a single way on.
    start.connectorChances = {0.0f, 0.0f, 1.0f, 0.0f};
    start.maxChilds = 1;
    MapBlockTemplate entrance = stoneRoom(4, 0);
    entrance.connectOnOppositeFace = true;
    MapBlockTemplate hall = stoneRoom(8, 8);
    hall.connectSize = 3;
    MapBlockTemplate alcove = stoneRoom(6, 3);
    alcove.connectSize = 3;
    alcove.maxChilds = 0;

    LevelSectionBuilder builder(start);
    builder.Add({entrance});
    builder.Add({hall, alcove, alcove, alcove});
    // Without shuffling, the hall stays first and the alcoves, which take no children, follow it.
    builder.Last()->shuffleTemplates = false;
    builder.Last()->mobs.push_back(boss);
    finishShape(builder);
}

} // namespace qg
