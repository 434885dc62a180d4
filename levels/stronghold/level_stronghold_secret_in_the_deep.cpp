/*
 * Builds the end-boss level as one straight run: start, corridor, three gates, arena and exit.
 * Nothing in the layout is chosen at random; the same sections are added in the same order. The
 * shared lava and texture helpers of the base class do most of the set-up, and Setup adds the boss
 * flag, the set piece and the monster spread. Textures must be set before the doodads, which copy
 * the path texture pointers.
 */
#include "levels/stronghold/level_stronghold_secret_in_the_deep.h"

#include "core/sound/sound_type.h"
#include "levels/level_doodad_rows.h"
#include "levels/level_recipe.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"

namespace qg
{

void LevelStrongholdSecretInTheDeep::Setup()
{
    // Runs first so that the values below are not overwritten by the base set-up. Height values
    // and chest model stay as the base sets them.
    LevelStrongholdBase::Setup();
    isEndBossLevel = true;
    setPiece = "Levels/SetPieces/SecretInTheDeep";
    // The arena's gates and cage are laid out around the arena's middle.
    setPieceAtBossBlock = true;
    monsterSpread = 6.0f;
    monsterSpreadThreshold = 0.0f;
}

void LevelStrongholdSecretInTheDeep::setupTextures()
{
    // The reverse of the Forgotten Stronghold's footsteps: concrete on the cave rock and gravel on
    // the stone path.
    setupLavaLevelTextures(SoundType::Footstep_Concrete, SoundType::Footstep_Gravel);
}

void LevelStrongholdSecretInTheDeep::setupLiquid()
{
    SetupLava();
}

void LevelStrongholdSecretInTheDeep::setupMusic()
{
    setLevelMusic(SoundEffectClip::MUSIC_ACTIII_DeepestDungeon, "Sounds/Sfx/Atmos/SecretInTheDeep",
                  "SecretInTheDeepReverbZone");
}

void LevelStrongholdSecretInTheDeep::setupPath()
{
    pathOptions = recipe::pathOptions(0.0f, true, true, false);
}

void LevelStrongholdSecretInTheDeep::setupDoodads()
{
    using C = DoodadCategory;
    using recipe::models;
    const auto natural = MapBlockMaterial::Natural;
    // A single piece, one group of one, on man-made ground.
    auto cage = recipe::addGroup(*this, {.models = models("Doodads/Deco/Stronghold/Cage/", {"CageSet"}),
                                         .appereance = MapBlockMaterial::Manmade,
                                         .category = C::Stronghold_PillarSet,
                                         .sizeInGrid = 0,
                                         .groupsToSpawn = 1,
                                         .maxGroupSize = 1,
                                         .minDistance = 1.0f,
                                         .maxDistance = 1.0f,
                                         .blockGrid = true});
    cage->rotationSteps = 1;
    cage->isCentered = true;
    // After setupLavaLevelTextures this is the metal plates texture, not the red stones that the
    // base setupTextures would choose.
    cage->groundTexture = pathTextureManmade;
    recipe::addGroup(*this,
                     {.models = models("Doodads/Deco/Stronghold/Rocks/",
                                       {"StonePillar1", "StonePillar3", "StonePillar4", "Rock4", "Rock5"}),
                      .appereance = natural,
                      .category = C::Stronghold_StonePillar,
                      .sizeInGrid = 1,
                      .minProtectionLevel = 2,
                      .groupsToSpawn = 4,
                      .maxGroupSize = 5,
                      .minDistance = 0.8f,
                      .maxDistance = 2.0f,
                      .canOverlap = true,
                      .blockGrid = true});
    auto spikes = recipe::addGroup(
        *this, {.models = models("Doodads/Deco/Desert/Foliage/", {"SpikeLarge", "SpikeMedium", "SpikeSmall"}),
                .appereance = natural,
                .category = C::Stronghold_Spikes,
                .sizeInGrid = 4,
                .groupsToSpawn = 1,
                .maxGroupSize = 2,
                .minDistance = 1.0f,
                .maxDistance = 2.0f,
                .canOverlap = true,
                .blockGrid = true});
    // Tilts the spikes by -15 to 15 about the first axis only; the other two ranges are zero.
    spikes->rotationRange = Range3(Vec3(-15.0f, 0.0f, 0.0f), Vec3(15.0f, 0.0f, 0.0f));
    // Keeps the spikes off the stone path texture, which is the natural path here.
    spikes->setTexturesToAvoid({pathTextureNatural});
    recipe::addGroup(*this, {.models = models("Doodads/Deco/Shared/", {"Bones1", "Bones2", "Bones3"}),
                             .appereance = natural,
                             .category = C::Rubbish,
                             .sizeInGrid = 3,
                             .minProtectionLevel = 1,
                             .groupsToSpawn = 2,
                             .maxGroupSize = 6,
                             .minDistance = 1.3f,
                             .maxDistance = 3.5f,
                             .canOverlap = true,
                             .blockGrid = true})
        ->markedAsReachable = true;
}

// Appends the sections in walking order. Four doors result: one at the first gate, two from the
// loop and one at the arena. Mobs and doors go to the section added last, so each must be given
// before the next Add.
void LevelStrongholdSecretInTheDeep::setupShape()
{
    using recipe::mob;
    using recipe::unit;
    // Built and never placed; their units still draw their counts.
    [[maybe_unused]] auto axeThrowers = mob({unit("Units/Enemys/Trolls/TrollAxeThrower", 4, 4)});
    // Building a mob already draws its counts, so taking one of these out can change the random
    // draws that follow.
    [[maybe_unused]] auto riflemen = mob({unit(pathDwarfRifle, 5, 5)});
    [[maybe_unused]] auto mortars = mob({unit(pathDwarfMortar, 5, 5)});
    [[maybe_unused]] auto mixed =
        mob({unit(pathDwarfMortar, 0, 1), unit(pathDwarfRifle, 1, 3), unit(pathOgreSlave, 2, 3)});
    // Equal limits fix the counts: 3 slaves and 5 slaves, 8 in the mob. It is placed at two gates.
    auto slaves = mob({unit(pathOgreSlave, 3, 3), unit(pathOgreSlave, 5, 5)});
    auto boss = mob({unit("Units/Enemys/Bosses/OgerLord", 1, 1, true)});

    MapBlockTemplate start(4, 3, 3, 16);
    // Only the third connector has a chance above zero, so the way out of the start does not vary.
    // The blocks after it connect on the opposite face, which carries the line straight on to the
    // exit.
    start.connectorChances = {0.0f, 0.0f, 1.0f, 0.0f};
    start.material = MapBlockMaterial::Natural;
    start.maxChilds = 1;
    MapBlockTemplate corridor(2, 3, 0, 16);
    corridor.material = MapBlockMaterial::Manmade;
    corridor.connectOnOppositeFace = true;
    MapBlockTemplate gate(4, 1, 0, 0);
    gate.connectSize = 3;
    gate.material = MapBlockMaterial::Manmade;
    gate.isGate = true;
    gate.connectOnOppositeFace = true;
    MapBlockTemplate arena(4, 6, 0, 20);
    arena.material = MapBlockMaterial::Manmade;
    arena.connectSize = 3;
    arena.isOccupied = false;
    arena.connectOnOppositeFace = true;
    MapBlockTemplate exit(2, 0, 0, 0);
    exit.material = MapBlockMaterial::Manmade;
    // No children, so the line ends here.
    exit.maxChilds = 0;
    exit.connectOnOppositeFace = true;
    exit.isGate = true;
    exit.connectSize = 3;

    LevelSectionBuilder builder(start);
    builder.Add({corridor});
    builder.Add({gate});
    recipe::addDoor(*this, _StrongholdGate, builder.Last(), 6);
    // The first gate, added before the loop, has a door but no mob; these two have both.
    for (int i = 0; i < 2; ++i)
    {
        builder.Add({gate});
        recipe::addDoor(*this, _StrongholdGate, builder.Last(), 6);
        builder.AddMob({slaves});
    }
    builder.Add({arena});
    // Both this flag and autosortMobs below are set through Last(), so they concern the arena
    // alone and must be set before the exit is added.
    builder.Last()->shuffleTemplates = false;
    builder.AddMob({boss});
    builder.Last()->autosortMobs = false;
    // Belongs to the arena section. Moved below the next Add, it would go to the exit.
    recipe::addDoor(*this, _StrongholdGate, builder.Last(), 6);
    builder.Add({exit});
    recipe::finishShape(*this, builder);
}

} // namespace qg
