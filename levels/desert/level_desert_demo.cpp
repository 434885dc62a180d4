/*
 * Builds a short desert level whose sections come in a fixed order: one with a shrine, one of
 * platform blocks and one for the boss. Scenery rules and block templates come from
 * LevelDesertDustyPaths, while mobs, drops and sounds are set here. The shape step strings the
 * sections together through one builder and ends with finishShape.
 */
#include "levels/desert/level_desert_demo.h"

#include "levels/desert/level_desert_dusty_paths.h"
#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"

namespace qg
{

void LevelDesertDemo::setupTextures()
{
    setupSandTextures("terrain", true);
}

void LevelDesertDemo::setupDrops()
{
    // The base runs first, so the gold range below is the value that stays.
    LevelDesertBase::setupDrops();
    goldDrop = Range(5.0f, 15.0f);
}

void LevelDesertDemo::setupDoodads()
{
    LevelDesertDustyPaths::AddDoodads(*this);
}

void LevelDesertDemo::setupPath()
{
    setPathOptions(0.65f, true, false, false);
}

void LevelDesertDemo::setupMusic()
{
    music_stingerWin = SoundEffectClip::MUSIC_ACTI_Stinger_win;
    music_stingerDeath = SoundEffectClip::MUSIC_ACTI_Stinger_death;
    ambientSound = "Sounds/Sfx/Atmos/DustyPaths";
}

void LevelDesertDemo::setupShape()
{
    auto snakes = mob({unit(pathSnakeDrake, 1, 1), unit(pathSnakeWarrior, 2, 2)});
    [[maybe_unused]] auto keyCarrier = mob({unit(pathSnakeDrake, 1)});
    auto trolls = mob({unit(pathTroll, 3, 3), unit(pathWarTroll, 2, 2)});
    [[maybe_unused]] auto snakeBoss = mob({unit(pathSnakeDrake, 1, 1, true), unit(pathSnakeWarrior, 2, 3)});
    auto trollBoss = mob({unit(pathWarTroll, 1, 1, true), unit(pathTroll, 2, 3)});
    const LevelDesertDustyPaths::Templates t(16);

    LevelSectionBuilder builder(t.start);
    GetQuestSetup(2);
    builder.Add({t.deeps, t.shrineBlock, t.walledDeeps});
    builder.Last()->shuffleTemplates = false;
    builder.AddMob({trolls, trolls, snakes});
    // Must run before the platform section is added, because Last() would then name a section
    // without the shrine block.
    addShrine("Gameitems/Misc/ShrineDemo", builder.Last(), pathTextureNatural);
    builder.Add({t.platform});
    builder.AddMob({trolls, snakes});
    builder.Add({t.boss});
    builder.AddMob({trollBoss});
    finishShape(builder);
}

} // namespace qg
