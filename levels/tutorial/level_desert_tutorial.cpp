/*
 * Fills in the tutorial level by overriding setup steps of LevelDesertBase: terrain textures,
 * drops, decoration, path options, music and shape. The steps write their results to state the
 * level holds, such as drops, doodadGroups and music, and none of them calls another. The order of
 * calls matters in the shape step, which makes its mobs and block templates first, then feeds them
 * to a LevelSectionBuilder from the start block to the boss, and hands the builder to finishShape
 * last.
 */
#include "levels/tutorial/level_desert_tutorial.h"

#include "world/definition/monster_unit.h"
#include "world/layout/level_section_builder.h"

namespace qg
{

void LevelDesertTutorial::setupTextures()
{
    setupSandTextures("terrainDesert");
}

void LevelDesertTutorial::setupDrops()
{
    using T = LevelDrop::Type;
    using G = LevelDrop::Tag;
    drops.Add({T::Nothing, 1.0f, 0.0f, {}, ""});
    // Gold also carries the Destructible tag, while the health and mana globes are tagged for
    // enemies only.
    drops.Add({T::Gold, 0.5f, 0.0f, {G::Enemy, G::Destructible}, LevelDrops::coinSpawner});
    drops.Add({T::Health, 0.3f, 0.05f, {G::Enemy}, LevelDrops::healthGlobe});
    drops.Add({T::Mana, 0.2f, 0.05f, {G::Enemy}, LevelDrops::manaGlobe});
    goldDrop = Range(5.0f, 15.0f);
}

void LevelDesertTutorial::setupDoodads()
{
    using G = DoodadGroup;
    using C = DoodadCategory;
    const auto natural = MapBlockMaterial::Natural;
    const std::string foliage = "Doodads/Deco/Desert/Foliage/";
    const std::string rocks = "Doodads/Deco/Desert/Rocks/";

    auto plants = std::make_shared<G>(models(foliage, {"Plants1", "Plants2"}), natural, C::Foliage, false, 3,
                                      0, 20, 3, 1.5f, 3.0f, true, false);
    // Plants avoid textureBrownStones as well as the path, because the single rocks and trees
    // below use it as their ground texture.
    plants->setTexturesToAvoid({pathTextureNatural, textureBrownStones});
    doodadGroups.push_back(plants);

    auto rockSets = std::make_shared<G>(models(rocks, {"RockSet1", "RockSet2", "RockSet3"}), natural,
                                        C::Desert_InnerRocks, false, 12, 0, 5, 3, 2.0f, 3.0f, true, true);
    rockSets->markedAsReachable = true;
    rockSets->groundTexture = pathTextureNatural;
    doodadGroups.push_back(rockSets);

    auto singleRocks =
        std::make_shared<G>(models(rocks, {"Rock1", "Rock2", "Rock3", "Rock4", "Rock5"}), natural,
                            C::Desert_Rock, false, 2, 2, 40, 4, 4.0f, 10.0f, true, true);
    singleRocks->groundTexture = textureBrownStones;
    singleRocks->setTexturesToAvoid({pathTextureNatural});
    doodadGroups.push_back(singleRocks);

    auto trees = std::make_shared<G>(models(foliage, {"DesertTree1", "DesertTree2"}), natural, C::Desert_Tree,
                                     false, 2, 2, 8, 3, 4.0f, 5.0f, true, true);
    trees->groundTexture = textureBrownStones;
    doodadGroups.push_back(trees);

    // The flag after the category is true for this group and for the vases, and false for the
    // other groups.
    auto breakableRocks =
        std::make_shared<G>(models(rocks, {"DestrRock1", "DestrRock2", "DestrRock3"}), natural,
                            C::Desert_Rock, true, 2, 2, 5, 3, 0.8f, 2.0f, true, true);
    breakableRocks->markedAsReachable = true;
    breakableRocks->groundTexture = pathTextureNatural;
    doodadGroups.push_back(breakableRocks);

    auto spikes = std::make_shared<G>(models(foliage, {"SpikeLarge", "SpikeMedium", "SpikeSmall"}), natural,
                                      C::Spikes, false, 2, 1, 8, 2, 1.5f, 5.0f, true, true);
    // Only the first component varies, from -20 to 20; the other two have equal ends and stay at
    // 0.
    spikes->rotationRange = Range3(Vec3(-20.0f, 0.0f, 0.0f), Vec3(20.0f, 0.0f, 0.0f));
    spikes->setTexturesToAvoid({pathTextureNatural});
    doodadGroups.push_back(spikes);

    // This group and the vases need no settings beyond the constructor, so they are pushed
    // directly instead of being kept in a local first.
    doodadGroups.push_back(std::make_shared<G>(
        models("Doodads/Deco/Shared/", {"Bones1", "Bones2", "Bones3", "Rubbish1", "Rubbish2", "Rubbish3"}),
        natural, C::Rubbish, false, 2, 1, 3, 4, 0.3f, 2.0f, true, false));
    doodadGroups.push_back(std::make_shared<G>(
        models("Doodads/Deco/Desert/Vases/", {"VaseSet1", "VaseSet2", "VaseSet3", "VaseSet4"}), natural,
        C::Vase, true, 3, 1, 8, 1, 10.0f, 10.0f, false, true));
}

void LevelDesertTutorial::setupPath()
{
    setPathOptions(0.65f, true, false, false);
}

void LevelDesertTutorial::setupMusic()
{
    // The base goes first because the two assignments below replace whatever it set for the clip
    // and the reverb zone; called last, it could overwrite them.
    LevelDesertBase::setupMusic();
    music = SoundEffectClip::MUSIC_ACTI_DustyPaths;
    reverbZonePath = "DustyPathsReverbZone";
}

void LevelDesertTutorial::setupShape()
{
    auto trolls = mob({unit(pathTroll, 4)});
    auto warTrolls = mob({unit(pathWarTroll, 2, 2), unit(pathTroll, 4, 4)});
    auto tutorialBoss =
        mob({unit("Units/Enemys/Trolls/WartrollTutorialBoss", 1, 1, true), unit(pathTroll, 4, 4)});

    MapBlockTemplate start(4, 4, 4, 0);
    // The start block is limited to one child, so a single way leads out of it.
    start.maxChilds = 1;
    const MapBlockTemplate openField(6, 6, 6, 0);
    MapBlockTemplate walledDeeps(3, 5, 6, 8);
    walledDeeps.borderTypes = {MapCellType::BorderHidden, MapCellType::BorderHidden,
                               MapCellType::BorderVisible, MapCellType::BorderVisible};
    const MapBlockTemplate platform(6, 7, 8, 8);
    MapBlockTemplate gate(2, 1, 4, 0);
    setGateSettings(gate);
    MapBlockTemplate shrineBlock(3, 5, 5, 0);
    // With no children allowed the shrine block is a dead end, so the level has to go on from one
    // of the other templates in its section.
    shrineBlock.maxChilds = 0;
    shrineBlock.connectSize = 2;
    shrineBlock.isShrineBlock = true;
    const MapBlockTemplate boss(5, 5, 6, 0);

    // Last() stands for the section added most recently, so the mobs, shuffle setting, shrine or
    // door of a section must be given before the next Add. Each mob list has as many entries as
    // its section has templates: two, two, three, and one for the boss. The gate gets none.
    LevelSectionBuilder builder(start);
    builder.Add({openField, walledDeeps});
    builder.Last()->shuffleTemplates = false;
    builder.AddMob({trolls, trolls});
    builder.Add({platform, walledDeeps});
    builder.AddMob({warTrolls, trolls});
    builder.Add({openField, platform, shrineBlock});
    builder.AddMob({trolls, warTrolls, warTrolls});
    // Turned off for the first and third sections; the second keeps the default.
    builder.Last()->shuffleTemplates = false;
    addShrine("Gameitems/Misc/ShrineDesert", builder.Last(), pathTextureNatural);
    builder.Add({gate});
    // The door is tied to the gate section, which puts it between the shrine section and the boss.
    addDoor(_Door, builder.Last(), 4);
    builder.Add({boss});
    builder.AddMob({tutorialBoss});
    finishShape(builder);
}

} // namespace qg
