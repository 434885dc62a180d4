/*
 * Sets up an end boss level with a fixed run of rooms: a start, an entrance with a door, then a
 * hall, a court and an outlet that share one section with the boss. Setup marks the level and
 * names its set piece on top of the base settings, and the hooks add textures, music, paths and
 * doodads. Little is left to chance in setupShape, since the templates steer the direction and
 * shuffling is off. The doodad groups are mostly small and leave the middle to a single fountain.
 * As mobs and doors attach to the newest section, the calls on the builder must keep their order.
 */
#include "levels/forest/level_forest_the_magic_fountain.h"
#include "levels/level_doodad_rows.h"

#include "levels/level_recipe.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"

namespace qg
{

void LevelForestTheMagicFountain::Setup()
{
    // Must come first, so that the end boss flag, the set piece and the heights below are not
    // overwritten by base defaults.
    LevelForestBase::Setup();
    isEndBossLevel = true;
    setPiece = "Levels/SetPieces/TheMagicFountain";
    heightFactor = 2.0f;
    heightPersistence = 0.5f;
}

void LevelForestTheMagicFountain::setupDrops()
{
    // No drops are added here for the end boss; the list is the one of the forest base.
    LevelForestBase::setupDrops();
}

void LevelForestTheMagicFountain::setupTextures()
{
    // Replaces the base textures with the temple set, as most of this level is manmade ground.
    setupTempleTextures();
}

void LevelForestTheMagicFountain::setupMusic()
{
    // Here the second clip is a death track made for this level, not the general stinger of the
    // act.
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
    // The appereance of a group is matched with the material of a block. Trees and rocks are
    // natural, so they belong to ground like the outlet, while groups marked both may also grow in
    // the hall and the court.
    const auto natural = MapBlockMaterial::Natural;
    const auto both = MapBlockMaterial::Both;
    const auto path = pathTextureNatural;

    // The same plants are registered twice: this group may stand on reachable ground and claims 5
    // cells, while the next is for natural ground and claims 3.
    recipe::addGroup(*this, {.models = models(foliageFolder, {"GroundPlants1", "GroundPlants2"}),
                             .appereance = both,
                             .category = C::Foliage,
                             .placeOnReachable = true,
                             .sizeInGrid = 5,
                             .groupsToSpawn = 5,
                             .maxGroupSize = 3,
                             .minDistance = 3.0f,
                             .maxDistance = 4.0f});
    recipe::addGroup(*this, {.models = models(foliageFolder, {"GroundPlants1", "GroundPlants2"}),
                             .appereance = natural,
                             .category = C::Foliage,
                             .sizeInGrid = 3,
                             .groupsToSpawn = 5,
                             .maxGroupSize = 3,
                             .minDistance = 3.0f,
                             .maxDistance = 4.0f});
    // One group with one piece gives a single fountain. It is allowed on reachable ground because
    // it stands where the hero walks, and it blocks the 16 cells of its grid size for other
    // doodads.
    auto fountain =
        recipe::addGroup(*this, {.models = models("Doodads/Deco/Forest/Fountain/", {"FountainSet"}),
                                 .appereance = both,
                                 .category = C::Forest_StoneBlocks,
                                 .placeOnReachable = true,
                                 .sizeInGrid = 16,
                                 .groupsToSpawn = 1,
                                 .maxGroupSize = 1,
                                 .minDistance = 99.0f,
                                 .maxDistance = 99.0f,
                                 .blockGrid = true});
    fountain->isCentered = true;
    fountain->markedAsReachable = true;
    // One rotation step leaves the fountain a single orientation, where the lamp sets of the
    // temple level have four.
    fountain->rotationSteps = 1;
    // Trees are sparse here: at most 2 * 3 = 6 green and, from the next group, 3 * 3 = 9 blue
    // ones.
    recipe::addGroup(*this, {.models = models(foliageFolder, {"TreeGreen1", "TreeGreen2"}),
                             .appereance = natural,
                             .category = C::Tree,
                             .sizeInGrid = 3,
                             .minProtectionLevel = 2,
                             .groupsToSpawn = 2,
                             .maxGroupSize = 3,
                             .minDistance = 2.0f,
                             .maxDistance = 4.0f,
                             .blockGrid = true})
        ->setTexturesToAvoid({path});
    recipe::addGroup(*this, {.models = models(foliageFolder, {"TreeBlue1", "TreeBlue2"}),
                             .appereance = natural,
                             .category = C::Tree,
                             .sizeInGrid = 3,
                             .minProtectionLevel = 2,
                             .groupsToSpawn = 3,
                             .maxGroupSize = 3,
                             .minDistance = 2.0f,
                             .maxDistance = 4.0f,
                             .blockGrid = true})
        ->setTexturesToAvoid({path});
    // Rocks avoid no texture, so unlike the trees they may lie on the path.
    recipe::addGroup(*this, {.models = models(rocksFolder, {"Rock1", "Rock2", "Rock3", "Rock4", "Rock5"}),
                             .appereance = natural,
                             .category = C::Rock,
                             .sizeInGrid = 2,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 30,
                             .maxGroupSize = 3,
                             .minDistance = 2.0f,
                             .maxDistance = 4.0f,
                             .blockGrid = true});
    // One group covers both materials here, and all of its plants lay the leaf texture under
    // themselves.
    recipe::addGroup(*this, {.models = models(foliageFolder, {"LargePlant1", "LargePlant2"}),
                             .appereance = both,
                             .category = C::Forest_LargePlant,
                             .placeOnReachable = true,
                             .sizeInGrid = 3,
                             .minProtectionLevel = 2,
                             .groupsToSpawn = 3,
                             .maxGroupSize = 3,
                             .minDistance = 3.0f,
                             .maxDistance = 4.0f,
                             .blockGrid = true})
        ->groundTexture = textureGreenLeafs;
    recipe::addGroup(*this, {.models = models(foliageFolder, {"CurledRoots"}),
                             .appereance = both,
                             .category = C::Foliage,
                             .placeOnReachable = true,
                             .sizeInGrid = 3,
                             .groupsToSpawn = 20,
                             .maxGroupSize = 3,
                             .minDistance = 2.0f,
                             .maxDistance = 3.0f});
    recipe::addGroup(*this, {.models = models(foliageFolder, {"BluePlant1", "BluePlant2"}),
                             .appereance = both,
                             .category = C::Foliage,
                             .placeOnReachable = true,
                             .sizeInGrid = 2,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 10,
                             .maxGroupSize = 6,
                             .minDistance = 2.0f,
                             .maxDistance = 3.0f,
                             .blockGrid = true});
}

void LevelForestTheMagicFountain::setupShape()
{
    // The mob has exactly one unit, as its lower and upper count are both 1.
    auto boss = recipe::mob({recipe::unit("Units/Enemys/Bosses/SatyrBoss", 1, 1, true)});
    MapBlockTemplate start(2, 3, 4, 0);
    // Only the third side has a chance to connect, so the way out of the start is the same in
    // every run. With one child allowed, the entrance is all that can follow.
    start.connectorChances = {0.0f, 0.0f, 1.0f, 0.0f};
    start.maxChilds = 1;
    MapBlockTemplate entrance(2, 2, 0, 16);
    entrance.material = MapBlockMaterial::Manmade;
    entrance.connectSize = 3;
    // The entrance, hall, court and outlet all connect on the opposite face, so the rooms continue
    // in the direction the start has chosen and form a straight line.
    entrance.connectOnOppositeFace = true;
    MapBlockTemplate hall(8, 2, 0, 16);
    hall.material = MapBlockMaterial::Manmade;
    hall.connectOnOppositeFace = true;
    MapBlockTemplate court(8, 4, 0, 16);
    // The third side, the one the start opens on, has the visible border; the other three are
    // hidden.
    court.borderTypes = {MapCellType::BorderHidden, MapCellType::BorderHidden, MapCellType::BorderVisible,
                         MapCellType::BorderHidden};
    court.material = MapBlockMaterial::Manmade;
    court.connectOnOppositeFace = true;
    MapBlockTemplate outlet(6, 1, 0, 0);
    // Reserves one extra row on the third side alone, beyond the end of the line of rooms.
    outlet.expandingReserved = {0, 0, 1, 0};
    // The outlet is the one block set to natural here, after three manmade ones.
    outlet.material = MapBlockMaterial::Natural;
    outlet.connectOnOppositeFace = true;

    LevelSectionBuilder builder(start);
    builder.Add({entrance});
    // No quest targets this door: it opens as the hero comes near.
    recipe::addDoor(*this, forestGate, builder.Last(), 12);
    builder.Add({hall, court, outlet});
    // The order matters: a shuffled section could put the outlet ahead of the hall and the court.
    builder.Last()->shuffleTemplates = false;
    // The boss goes to the section of hall, court and outlet, which lies behind the door.
    builder.AddMob({boss});
    recipe::finishShape(*this, builder);
}

} // namespace qg
