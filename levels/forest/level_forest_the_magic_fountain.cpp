#include "levels/forest/level_forest_the_magic_fountain.h"

#include "levels/level_recipe.h"
#include "world/layout/level_section_builder.h"
#include "world/monsters/monster_unit.h"

namespace qg
{

void LevelForestTheMagicFountain::Setup()
{
    LevelForestBase::Setup();
    isEndBossLevel = true;
    setPiece = "Levels/SetPieces/TheMagicFountain";
    heightFactor = 2.0f;
    heightPersistence = 0.5f;
}

void LevelForestTheMagicFountain::setupDrops()
{
    LevelForestBase::setupDrops();
}

void LevelForestTheMagicFountain::setupTextures()
{
    setupTempleTextures();
}

void LevelForestTheMagicFountain::setupMusic()
{
    setLevelMusic(SoundEffectClip::MUSIC_ACTII_MagicFountain,
                  SoundEffectClip::MUSIC_ACTII_MagicFountain_death, "Sounds/Sfx/Atmos/TheMagicFountain",
                  "TheMagicFountainReverbZone");
}

void LevelForestTheMagicFountain::setupPath()
{
    pathOptions = recipe::pathOptions(0.2f, true, false, false);
}

void LevelForestTheMagicFountain::setupDoodads()
{
    using C = DoodadCategory;
    using recipe::models;
    const auto natural = MapBlockMaterial::Natural;
    const auto both = MapBlockMaterial::Both;
    const auto path = pathTextureNatural;

    addGroup(models(foliageFolder, {"GroundPlants1", "GroundPlants2"}), both, C::Foliage, true, 5, 0, 5, 3,
             3.0f, 4.0f, false, false);
    addGroup(models(foliageFolder, {"GroundPlants1", "GroundPlants2"}), natural, C::Foliage, false, 3, 0, 5,
             3, 3.0f, 4.0f, false, false);
    auto fountain = addGroup(models("Doodads/Deco/Forest/Fountain/", {"FountainSet"}), both,
                             C::Forest_StoneBlocks, true, 16, 0, 1, 1, 99.0f, 99.0f, false, true);
    fountain->isCentered = true;
    fountain->markedAsReachable = true;
    fountain->rotationSteps = 1;
    addGroup(models(foliageFolder, {"TreeGreen1", "TreeGreen2"}), natural, C::Tree, false, 3, 2, 2, 3, 2.0f,
             4.0f, false, true)
        ->setTexturesToAvoid({path});
    addGroup(models(foliageFolder, {"TreeBlue1", "TreeBlue2"}), natural, C::Tree, false, 3, 2, 3, 3, 2.0f,
             4.0f, false, true)
        ->setTexturesToAvoid({path});
    addGroup(models(rocksFolder, {"Rock1", "Rock2", "Rock3", "Rock4", "Rock5"}), natural, C::Rock, false, 2,
             1, 30, 3, 2.0f, 4.0f, false, true);
    addGroup(models(foliageFolder, {"LargePlant1", "LargePlant2"}), both, C::Forest_LargePlant, true, 3, 2, 3,
             3, 3.0f, 4.0f, false, true)
        ->groundTexture = textureGreenLeafs;
    addGroup(models(foliageFolder, {"CurledRoots"}), both, C::Foliage, true, 3, 0, 20, 3, 2.0f, 3.0f, false,
             false);
    addGroup(models(foliageFolder, {"BluePlant1", "BluePlant2"}), both, C::Foliage, true, 2, 1, 10, 6, 2.0f,
             3.0f, false, true);
}

void LevelForestTheMagicFountain::setupShape()
{
    auto boss = recipe::mob({recipe::unit("Units/Enemys/Bosses/SatyrBoss", 1, 1, true)});
    MapBlockTemplate start(2, 3, 4, 0);
    start.connectorChances = {0.0f, 0.0f, 1.0f, 0.0f};
    start.maxChilds = 1;
    MapBlockTemplate entrance(2, 2, 0, 16);
    entrance.material = MapBlockMaterial::Manmade;
    entrance.connectSize = 3;
    entrance.connectOnOppositeFace = true;
    MapBlockTemplate hall(8, 2, 0, 16);
    hall.material = MapBlockMaterial::Manmade;
    hall.connectOnOppositeFace = true;
    MapBlockTemplate court(8, 4, 0, 16);
    court.borderTypes = {MapCellType::BorderHidden, MapCellType::BorderHidden, MapCellType::BorderVisible,
                         MapCellType::BorderHidden};
    court.material = MapBlockMaterial::Manmade;
    court.connectOnOppositeFace = true;
    MapBlockTemplate outlet(6, 1, 0, 0);
    outlet.expandingReserved = {0, 0, 1, 0};
    outlet.material = MapBlockMaterial::Natural;
    outlet.connectOnOppositeFace = true;

    LevelSectionBuilder builder(start);
    builder.Add({entrance});
    // No quest targets this door: it opens as the hero comes near.
    recipe::addDoor(*this, forestGate, builder.Last(), 12);
    builder.Add({hall, court, outlet});
    builder.Last()->shuffleTemplates = false;
    builder.AddMob({boss});
    recipe::finishShape(*this, builder);
}

} // namespace qg
