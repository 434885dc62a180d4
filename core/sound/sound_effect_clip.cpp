/*
 * Translates sound effect values into asset paths and names, and text back into values, all from
 * one constant table. GetPath and Name start from a value and go through find, a binary search, so
 * they depend on the rows staying in ascending order of value. FromName starts from text and walks
 * the rows one by one, and ParseList applies it to a whole list. Apart from the log, the only
 * shared state touched is the global random generator, from which GetPath draws for clips that
 * have numbered variants.
 */
#include "core/sound/sound_effect_clip.h"

#include "engine/assets/property_values.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

#include <algorithm>
#include <iterator>

namespace qg
{

namespace
{
// One row of the table. Its strings point to literals, so a row owns nothing and the pointers stay
// valid for the whole run. A new clip needs a row at the place its value calls for: a row out of
// order can hide itself or others from the binary search, although FromName would still find them.
struct ClipEntry
{
    // The key of the binary search, compared as an int. Each value should have just one row, since
    // find returns the first of equal rows and a second one would be out of its reach.
    SoundEffectClip clip;
    // The text that Name returns and FromName matches, case included: MUSIC_ACTI_DustyPaths is not
    // found as MUSIC_ACTI_DUSTYPATHS. Changing it here means that text holding the old name is no
    // longer understood, while text holding the number still is.
    const char* name;
    // Written without a file extension, and complete unless randomSuffix is above 0. Clips may
    // share a path, as GOLDDROP and GUI_SHOP_BUY do, so a path does not identify a clip. Rows such
    // as PLAYER_UPPERCUT and GUI_LEVELPAGETURN have a name but no path, and for them GetPath logs
    // an error.
    const char* path; // null: no path
    // When this is above 0, path holds just the part before the number, and an asset has to exist
    // for every number up to n, because any of them may be drawn. GUI_STATS has 5, so its paths
    // run from Sfx/Menu/qg_sfx_stats_stat_1 to Sfx/Menu/qg_sfx_stats_stat_5, without leading
    // zeros.
    int randomSuffix; // 0, or n: the path ends in a number from 1 to n
};

using C = SoundEffectClip;

// Sorted by value.
const ClipEntry CLIPS[] = {
    {C::UNDEFINED, "UNDEFINED", nullptr, 0},
    {C::NONE, "NONE", nullptr, 0},
    {C::DESTR_VASE_1, "DESTR_VASE_1", "Destructables/Vases/148036__kilberu__tiles-smashing_1", 0},
    {C::DESTR_VASE_2, "DESTR_VASE_2", "Destructables/Vases/148036__kilberu__tiles-smashing_2", 0},
    {C::DESTR_WOOD_1, "DESTR_WOOD_1", "Destructables/158973__tormaly__chopping-wood-01_edited", 0},
    {C::DESTR_WOOD_2, "DESTR_WOOD_2", "Destructables/158972__tormaly__chopping-wood-02_edited", 0},
    {C::DESTR_ROCK_1, "DESTR_ROCK_1",
     "Destructables/234360__varrowhest__bricks-stones-tumble-rockslide_edited1", 0},
    {C::DESTR_ROCK_2, "DESTR_ROCK_2",
     "Destructables/234360__varrowhest__bricks-stones-tumble-rockslide_edited2", 0},
    {C::DESTR_BARREL_1, "DESTR_BARREL_1", "Destructables/135453__pellwick__heavy-smash-001_edited", 0},
    {C::DESTR_BARREL_2, "DESTR_BARREL_2", "Destructables/135461__pellwick__quick-smash-002_edited", 0},
    {C::STEP_LEFT, "STEP_LEFT", "PlayerSounds/FOOTSTEP Run Trainers Compact Gravel RR1 (mono)", 0},
    {C::STEP_RIGHT, "STEP_RIGHT", "PlayerSounds/FOOTSTEP Run Trainers Compact Gravel RR3 (mono)", 0},
    {C::PLAYER_IMPACT_PUNCH1, "PLAYER_IMPACT_PUNCH1", "PlayerSounds/impactPunch1", 0},
    {C::PLAYER_IMPACT_PUNCH2, "PLAYER_IMPACT_PUNCH2", "PlayerSounds/impactPunch2", 0},
    {C::PLAYER_IMPACT_PUNCH3, "PLAYER_IMPACT_PUNCH3", "PlayerSounds/impactPunch3", 0},
    {C::PLAYER_IMPACT_PUNCH4, "PLAYER_IMPACT_PUNCH4", "PlayerSounds/impactPunch4", 0},
    {C::PLAYER_IMPACT_GROUNDHIT, "PLAYER_IMPACT_GROUNDHIT", "PlayerSounds/impactGroundHit", 0},
    {C::WOOSH1, "WOOSH1", "PlayerSounds/WHOOSHWideFast", 0},
    {C::WOOSH2, "WOOSH2", "PlayerSounds/WHOOSHQuickDarker", 0},
    {C::WOOSH3, "WOOSH3", "PlayerSounds/WHOOSHWideSlow", 0},
    {C::PLAYER_BASIC1, "PLAYER_BASIC1", "PlayerSounds/Dwarf/basicAttack1", 0},
    {C::PLAYER_BASIC2, "PLAYER_BASIC2", "PlayerSounds/Dwarf/basicAttack2", 0},
    {C::PLAYER_BASIC3, "PLAYER_BASIC3", "PlayerSounds/Dwarf/basicAttack3", 0},
    {C::PLAYER_GROUNDSMASH, "PLAYER_GROUNDSMASH", "PlayerSounds/Dwarf/comboGroundSmash", 0},
    {C::PLAYER_UPPERCUT, "PLAYER_UPPERCUT", nullptr, 0},
    {C::PLAYER_CIRCLEATTACK, "PLAYER_CIRCLEATTACK", "PlayerSounds/Dwarf/comboCircleAttack", 0},
    {C::PLAYER_JUMPATTACK, "PLAYER_JUMPATTACK", "PlayerSounds/Dwarf/comboJumpAttack", 0},
    {C::PLAYER_HIT1, "PLAYER_HIT1", "PlayerSounds/Dwarf/hit1", 0},
    {C::PLAYER_HIT2, "PLAYER_HIT2", "PlayerSounds/Dwarf/hit2", 0},
    {C::PLAYER_HIT3, "PLAYER_HIT3", "PlayerSounds/Dwarf/hit3", 0},
    {C::PLAYER_HIT4, "PLAYER_HIT4", "PlayerSounds/Dwarf/hit4", 0},
    {C::PLAYER_HITCRIT1, "PLAYER_HITCRIT1", "PlayerSounds/Dwarf/hitCrit1", 0},
    {C::PLAYER_HITCRIT2, "PLAYER_HITCRIT2", "PlayerSounds/Dwarf/hitCrit2", 0},
    {C::PLAYER_DEATH1, "PLAYER_DEATH1", "PlayerSounds/Dwarf/death1", 0},
    {C::PLAYER_DEATH2, "PLAYER_DEATH2", "PlayerSounds/Dwarf/death2", 0},
    {C::PLAYER_RECOVERING, "PLAYER_RECOVERING", "PlayerSounds/Dwarf/recovering", 0},
    {C::PLAYER_RAGE, "PLAYER_RAGE", "PlayerSounds/Dwarf/rageMode", 0},
    {C::PLAYER_LEVELUP, "PLAYER_LEVELUP", "Sfx/Character/qg_sfx_level_up", 0},
    {C::E_TROLL1, "E_TROLL1", "Enemies/Trolls/troll1", 0},
    {C::E_TROLL2, "E_TROLL2", "Enemies/Trolls/troll2", 0},
    {C::E_TROLL3, "E_TROLL3", "Enemies/Trolls/troll3", 0},
    {C::E_WARTROLL1, "E_WARTROLL1", "Enemies/Trolls/wartroll1", 0},
    {C::E_WARTROLL2, "E_WARTROLL2", "Enemies/Trolls/wartroll2", 0},
    {C::E_WARTROLL3, "E_WARTROLL3", "Enemies/Trolls/wartroll3", 0},
    {C::E_TROLLMAGE1, "E_TROLLMAGE1", nullptr, 0},
    {C::E_TROLLMAGE2, "E_TROLLMAGE2", nullptr, 0},
    {C::E_BANDITS1, "E_BANDITS1", "Enemies/Bandits/bandits1", 0},
    {C::E_BANDITS2, "E_BANDITS2", "Enemies/Bandits/bandits2", 0},
    {C::E_BANDITS3, "E_BANDITS3", "Enemies/Bandits/bandits3", 0},
    {C::E_BANDITS4, "E_BANDITS4", "Enemies/Bandits/bandits4", 0},
    {C::E_BANDITS5, "E_BANDITS5", "Enemies/Bandits/bandits5", 0},
    {C::E_SNAKE1, "E_SNAKE1", "Enemies/Snakes/snakedrake1", 0},
    {C::E_SNAKE2, "E_SNAKE2", "Enemies/Snakes/snakedrake2", 0},
    {C::E_SNAKE3, "E_SNAKE3", "Enemies/Snakes/snakedrake5", 0},
    {C::E_SNAKE4, "E_SNAKE4", "Enemies/Snakes/snakedrake6", 0},
    {C::E_SNAKE5, "E_SNAKE5", "Enemies/Snakes/snakedrake7", 0},
    {C::E_GHOULHIT1, "E_GHOULHIT1", "Enemies/Ghouls/ghoul_hit1", 0},
    {C::E_GHOULHIT2, "E_GHOULHIT2", "Enemies/Ghouls/ghoul_hit2", 0},
    {C::E_GHOULATTACK, "E_GHOULATTACK", "Enemies/Ghouls/ghoul_hello", 0},
    {C::E_GHOULDEATH, "E_GHOULDEATH", "Enemies/Ghouls/ghoul_death", 0},
    {C::E_SKELETONHIT, "E_SKELETONHIT", "Enemies/Skeletons/skeleton_hit", 0},
    {C::E_SKELETONATTACK1, "E_SKELETONATTACK1", "Enemies/Skeletons/skeleton_attack1", 0},
    {C::E_SKELETONATTACK2, "E_SKELETONATTACK2", "Enemies/Skeletons/skeleton_attack2", 0},
    {C::E_SKELETONATTACK3, "E_SKELETONATTACK3", "Enemies/Skeletons/skeleton_attack3", 0},
    {C::E_SKELETONDEATH, "E_SKELETONDEATH", "Enemies/Skeletons/skeleton_death", 0},
    {C::E_MINION_HELLO, "E_MINION_HELLO", "Enemies/Minions/minion_hello", 0},
    {C::E_MINION_ATTACK1, "E_MINION_ATTACK1", "Enemies/Minions/minion_attack1", 0},
    {C::E_MINION_ATTACK2, "E_MINION_ATTACK2", "Enemies/Minions/minion_attack2", 0},
    {C::E_MINION_HIT1, "E_MINION_HIT1", "Enemies/Minions/minion_hit1", 0},
    {C::E_MINION_DEATH1, "E_MINION_DEATH1", "Enemies/Minions/minion_death1", 0},
    {C::E_MINION_RIFLE_ATTACK, "E_MINION_RIFLE_ATTACK",
     "Enemies/Minions/FIREARM RTS Machine Gun Model 03 Fire Single RR1 (mono)", 0},
    {C::E_SHAMANBOSS_HELLO, "E_SHAMANBOSS_HELLO", "Enemies/ShamanBoss/hello", 0},
    {C::E_SHAMANBOSS_ATTACK1, "E_SHAMANBOSS_ATTACK1", "Enemies/ShamanBoss/attack1", 0},
    {C::E_SHAMANBOSS_PROJECTILE, "E_SHAMANBOSS_PROJECTILE",
     "Sfx/Act I/Library of Stones/qg_sfx_actI_boss_magic_loop", 0},
    {C::E_SHAMANBOSS_HIT, "E_SHAMANBOSS_HIT", "Enemies/ShamanBoss/hit1", 0},
    {C::E_SHAMANBOSS_SUMMONING, "E_SHAMANBOSS_SUMMONING", "Enemies/ShamanBoss/summoning", 0},
    {C::E_SHAMANBOSS_DEATH, "E_SHAMANBOSS_DEATH", "Enemies/ShamanBoss/death", 0},
    {C::E_SATYRBOSS_HELLO, "E_SATYRBOSS_HELLO", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_hello", 0},
    {C::E_SATYRBOSS_ATTACK1, "E_SATYRBOSS_ATTACK1", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_attack_1",
     0},
    {C::E_SATYRBOSS_ATTACK2, "E_SATYRBOSS_ATTACK2", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_attack_2",
     0},
    {C::E_SATYRBOSS_ATTACK3, "E_SATYRBOSS_ATTACK3", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_attack_3",
     0},
    {C::E_SATYRBOSS_HIT1, "E_SATYRBOSS_HIT1", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_hit_1", 0},
    {C::E_SATYRBOSS_HIT2, "E_SATYRBOSS_HIT2", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_hit_2", 0},
    {C::E_SATYRBOSS_HIT3, "E_SATYRBOSS_HIT3", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_hit_3", 0},
    {C::E_SATYRBOSS_SUMMONING, "E_SATYRBOSS_SUMMONING",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_summoning", 0},
    {C::E_SATYRBOSS_DEATH, "E_SATYRBOSS_DEATH", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_death", 0},
    {C::E_THORN_SPAWN1, "E_THORN_SPAWN1", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_tendril_1", 0},
    {C::E_THORN_SPAWN2, "E_THORN_SPAWN2", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_tendril_2", 0},
    {C::E_THORN_SPAWN3, "E_THORN_SPAWN3", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_tendril_3", 0},
    {C::E_THORN_DEATH1, "E_THORN_DEATH1", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_tendril_death_1", 0},
    {C::E_THORN_DEATH2, "E_THORN_DEATH2", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_tendril_death_2", 0},
    {C::E_THORN_HIT1, "E_THORN_HIT1", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_tendril_hit_1", 0},
    {C::E_THORN_HIT2, "E_THORN_HIT2", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_tendril_hit_4", 0},
    {C::E_THORN_HIT3, "E_THORN_HIT3", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_tendril_hit_5", 0},
    {C::E_THORN_FOUNTAIN, "E_THORN_FOUNTAIN", "Sfx/Act II/The Magic Fountain/qg_sfx_act2_fountain_revealed",
     0},
    {C::E_SATYRBOSS_FOOTSTEP1, "E_SATYRBOSS_FOOTSTEP1",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_footsteps_1", 0},
    {C::E_SATYRBOSS_FOOTSTEP2, "E_SATYRBOSS_FOOTSTEP2",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_footsteps_2", 0},
    {C::E_SATYRBOSS_FOOTSTEP3, "E_SATYRBOSS_FOOTSTEP3",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_footsteps_3", 0},
    {C::E_SATYRBOSS_FOOTSTEP4, "E_SATYRBOSS_FOOTSTEP4",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_footsteps_4", 0},
    {C::BUTTON_ENABLED, "BUTTON_ENABLED", "DoorsNSwitches/SCRAPE Concrete Slab on Concrete Slab Long (mono)",
     0},
    {C::BUTTON_HIT, "BUTTON_HIT", "DoorsNSwitches/126041_pqvellan31__gate-latch_edited2", 0},
    {C::BUTTON_SWITCH, "BUTTON_SWITCH", "Sfx/Various/qg_sfx_various_lever", 0},
    {C::GATE_DOOR_OPEN, "GATE_DOOR_OPEN", "Sfx/Various/qg_sfx_various_wooden_door_open", 0},
    {C::GATE_DOOR_CLOSE, "GATE_DOOR_CLOSE", "Sfx/Various/qg_sfx_various_wooden_door_close", 0},
    {C::GATE_CLOSEGATE_OPEN, "GATE_CLOSEGATE_OPEN", "DoorsNSwitches/closegate_Open", 0},
    {C::GATE_CLOSEGATE_CLOSE, "GATE_CLOSEGATE_CLOSE", "DoorsNSwitches/closegate_Close", 0},
    {C::GATE_DESERTGATE_OPEN, "GATE_DESERTGATE_OPEN", "DoorsNSwitches/desertgate_open", 0},
    {C::GATE_DESERTGATE_CLOSE, "GATE_DESERTGATE_CLOSE", "DoorsNSwitches/desertgate_close", 0},
    {C::GATE_FOREST_OPEN, "GATE_FOREST_OPEN", "DoorsNSwitches/forestGate_Open", 0},
    {C::GATE_FOREST_CLOSE, "GATE_FOREST_CLOSE", "DoorsNSwitches/forestGate_Close", 0},
    {C::GATE_STRONGHOLD_OPEN, "GATE_STRONGHOLD_OPEN", "DoorsNSwitches/DOOR Sci-Fi Metal Close (mono)_Open",
     0},
    {C::GATE_STRONGHOLD_CLOSE, "GATE_STRONGHOLD_CLOSE", "DoorsNSwitches/DOOR Sci-Fi Metal Close (mono)_Close",
     0},
    {C::GATE_DARKGATE_OPEN, "GATE_DARKGATE_OPEN",
     "DoorsNSwitches/97976__fennimoss__quilby-s-gate-to-hell_Open", 0},
    {C::GATE_DARKGATE_CLOSE, "GATE_DARKGATE_CLOSE",
     "DoorsNSwitches/97976__fennimoss__quilby-s-gate-to-hell_Close", 0},
    {C::SFX_CHESTOPEN, "SFX_CHESTOPEN", "Sfx/Various/qg_sfx_various_chest", 0},
    {C::EMBLEM, "EMBLEM", "Misc/MAGIC SPELL Percussive Flanger Bright Tail (stereo)", 0},
    {C::EMBLEM_TOGGLE, "EMBLEM_TOGGLE", "Emblems/Toggle", 0},
    {C::EMBLEM_COLLECT, "EMBLEM_COLLECT", "Misc/140849__lorastamperwick__veldmar-heal-start", 0},
    {C::QUESTITEM_COLLECT, "QUESTITEM_COLLECT", "Misc/162467__mollerbink__gotitem", 0},
    {C::QUESTITEM_FX, "QUESTITEM_FX", "Misc/196712__saltgrove__wind-chimes", 0},
    {C::LIFEGLOBE, "LIFEGLOBE", "Misc/HealthGlobe", 0},
    {C::GOLDDROP, "GOLDDROP", "Misc/161315_brindle42_counting_shillings", 0},
    {C::SHRINE_SPEED, "SHRINE_SPEED", "Sfx/Various/qg_sfx_various_shrine_of_speed_pickup", 0},
    {C::EMBLEM_FIRE_FIREWALL, "EMBLEM_FIRE_FIREWALL", "Emblems/FireWall", 0},
    {C::EMBLEM_FIRE_INFERNO, "EMBLEM_FIRE_INFERNO", "Emblems/Inferno", 0},
    {C::EMBLEM_ICE_BURSTINGICE, "EMBLEM_ICE_BURSTINGICE", "Emblems/BurstingIce", 0},
    {C::EMBLEM_ICE_FROSTNOVA, "EMBLEM_ICE_FROSTNOVA", "Emblems/FrostNova", 0},
    {C::EMBLEM_VAMPIRE_DEATHSTRIKE, "EMBLEM_VAMPIRE_DEATHSTRIKE", "Emblems/DeathStrike", 0},
    {C::EMBLEM_VAMPIRE_EXECUTION, "EMBLEM_VAMPIRE_EXECUTION", "Emblems/Execution", 0},
    {C::AMBIENT_MAINMENU, "AMBIENT_MAINMENU", "Atmos/qg_atmo_main_menu_loop", 0},
    {C::AMBIENT_DESERTWIND, "AMBIENT_DESERTWIND", "Ambient/69509__quorv__ruin-wind", 0},
    {C::AMBIENT_FOREST, "AMBIENT_FOREST", "Atmos/qg_atmo_act2_forest_loop", 0},
    {C::AMBIENT_FORESTTEMPLE, "AMBIENT_FORESTTEMPLE", "Atmos/qg_atmo_act2_magic_fountain_loop", 0},
    {C::AMBIENT_ICEPATH, "AMBIENT_ICEPATH", "Atmos/qg_atmo_act4_icy_abyss_windy_loop", 0},
    {C::AMBIENT_CAVES, "AMBIENT_CAVES", "Atmos/qg_atmo_act3_the_caves_loop", 0},
    {C::AMBIENT_STRONGHOLD, "AMBIENT_STRONGHOLD", "Atmos/qg_atmo_act3_the_forgotten_stronghold_lava_loop", 0},
    {C::MUSIC_MAIN_THEME, "MUSIC_MAIN_THEME", "Music/Main Menu/qg_music_main_menue", 0},
    {C::MUSIC_STORY_INTRO, "MUSIC_STORY_INTRO", "Cinematics/qg_music_actI_the_adventure_beginns", 0},
    {C::MUSIC_STORY_LEGEND, "MUSIC_STORY_LEGEND", "Cinematics/qg_music_actI_prologue", 0},
    {C::MUSIC_STORY_ACTI, "MUSIC_STORY_ACTI", "Cinematics/qg_music_actI_cinematic", 0},
    {C::MUSIC_STORY_ACTII, "MUSIC_STORY_ACTII", "Cinematics/qg_music_actII_cinematic", 0},
    {C::MUSIC_STORY_ACTIII, "MUSIC_STORY_ACTIII", "Cinematics/qg_music_actIII_cinematic", 0},
    {C::MUSIC_STORY_OUTTRO, "MUSIC_STORY_OUTTRO", "Cinematics/qg_music_actIV_outro", 0},
    {C::MUSIC_CUTSCENE_ACTII, "MUSIC_CUTSCENE_ACTII", "Cinematics/qg_music_actII_fountain_stinger", 0},
    {C::MUSIC_CUTSCENE_ACTIV, "MUSIC_CUTSCENE_ACTIV", "Cinematics/qg_music_actIV_cinematic", 0},
    {C::MUSIC_CHEST, "MUSIC_CHEST", "Music/Dusty Paths/qg_music_chest_music", 0},
    {C::MUSIC_STINGER_WIN, "MUSIC_STINGER_WIN", nullptr, 0},
    {C::MUSIC_STINGER_DEATH, "MUSIC_STINGER_DEATH", nullptr, 0},
    {C::MUSIC_ACTI_DustyPaths, "MUSIC_ACTI_DustyPaths", "LevelMusic/0101_dusty_paths_music", 0},
    {C::MUSIC_ACTI_DesertCastle, "MUSIC_ACTI_DesertCastle", "LevelMusic/0102_desert_castle_music", 0},
    {C::MUSIC_ACTIV_Stinger_win, "MUSIC_ACTIV_Stinger_win",
     "LevelMusic/Stinger/qg_music_act4_ft_victory_stinger", 0},
    {C::MUSIC_ACTIV_Stinger_death, "MUSIC_ACTIV_Stinger_death",
     "LevelMusic/Stinger/qg_music_act4_ft_death_stinger", 0},
    {C::MUSIC_ACTI_LibraryOfStones, "MUSIC_ACTI_LibraryOfStones", "LevelMusic/0103_library_of_stones_music",
     0},
    {C::MUSIC_ACTI_Stinger_win, "MUSIC_ACTI_Stinger_win", "LevelMusic/Stinger/qg_music_actI_victory_stinger",
     0},
    {C::MUSIC_ACTI_Stinger_death, "MUSIC_ACTI_Stinger_death",
     "LevelMusic/Stinger/qg_music_actI_death_stinger", 0},
    {C::MUSIC_ACTII_ForestOfThornes, "MUSIC_ACTII_ForestOfThornes", "LevelMusic/0201_forest_of_thorns_music",
     0},
    {C::MUSIC_ACTII_TempleInTheWoods, "MUSIC_ACTII_TempleInTheWoods", "LevelMusic/0202_temple_in_the_woods",
     0},
    {C::MUSIC_ACTII_MagicFountain, "MUSIC_ACTII_MagicFountain", "LevelMusic/0203_the_magic_fountain", 0},
    {C::MUSIC_ACTII_MagicFountain_death, "MUSIC_ACTII_MagicFountain_death",
     "LevelMusic/Stinger/qg_music_act2_tmf_loose", 0},
    {C::MUSIC_ACTII_Stinger_win, "MUSIC_ACTII_Stinger_win",
     "LevelMusic/Stinger/qg_music_act2_fot_win_Stinger", 0},
    {C::MUSIC_ACTII_Stinger_death, "MUSIC_ACTII_Stinger_death",
     "LevelMusic/Stinger/qg_music_act2_fot_death_Stinger", 0},
    {C::MUSIC_ACTIII_Caves, "MUSIC_ACTIII_Caves", "LevelMusic/0301_the_caves", 0},
    {C::MUSIC_ACTIII_SteamyStronghold, "MUSIC_ACTIII_SteamyStronghold",
     "LevelMusic/0302_forgotten_stronghold", 0},
    {C::MUSIC_ACTIII_DeepestDungeon, "MUSIC_ACTIII_DeepestDungeon", "LevelMusic/0303_secret_in_the_deep", 0},
    {C::MUSIC_ACTIII_Stinger_win, "MUSIC_ACTIII_Stinger_win",
     "LevelMusic/Stinger/qg_music_act3_victory_stinger", 0},
    {C::MUSIC_ACTIII_Stinger_death, "MUSIC_ACTIII_Stinger_death",
     "LevelMusic/Stinger/qg_music_act3_death_stinger", 0},
    {C::MUSIC_ACTIV_IcyAbyss, "MUSIC_ACTIV_IcyAbyss", "LevelMusic/0401_icy_abyss", 0},
    {C::MUSIC_ACTIV_FrozenFortress, "MUSIC_ACTIV_FrozenFortress", "LevelMusic/0402_frozen_fortress", 0},
    {C::MUSIC_ACTIV_TowerOfTerror, "MUSIC_ACTIV_TowerOfTerror", "LevelMusic/0403_the_lich", 0},
    {C::MUSIC_ACTIV_TowerOfTerror_win, "MUSIC_ACTIV_TowerOfTerror_win",
     "LevelMusic/Stinger/qg_music_akt4_the_lich_stinger_win", 0},
    {C::MUSIC_ACTIV_TowerOfTerror_death, "MUSIC_ACTIV_TowerOfTerror_death",
     "LevelMusic/Stinger/qg_music_akt4_the_lich_stinger_loose", 0},
    {C::GUI_BUTTON_HOVER, "GUI_BUTTON_HOVER", "Sfx/Menu/qg_sfx_menu_hover_", 3},
    {C::GUI_BUTTON_CLICK, "GUI_BUTTON_CLICK", "Sfx/Menu/qg_sfx_menu_page_turn_button_", 3},
    {C::GUI_BUTTON_DISABLED, "GUI_BUTTON_DISABLED", "Sfx/Menu/qg_sfx_menu_button_disabled", 0},
    {C::GUI_BUTTON_SCREENCHANGE, "GUI_BUTTON_SCREENCHANGE", "Sfx/Menu/qg_sfx_menu_play_button", 0},
    {C::GUI_SCROLL, "GUI_SCROLL", "Sfx/Menu/qg_sfx_menu_page_turn_", 3},
    {C::GUI_HEYAFX, "GUI_HEYAFX", "Sfx/Menu/qg_sfx_stats_total_score", 0},
    {C::GUI_THUMBSUP, "GUI_THUMBSUP", "Sfx/Menu/qg_sfx_stats_thumbs_up_", 4},
    {C::GUI_STATS, "GUI_STATS", "Sfx/Menu/qg_sfx_stats_stat_", 5},
    {C::GUI_LOSTSOUND, "GUI_LOSTSOUND", "Music/MUSIC EFFECT Orchestral Battle Negative (stereo)", 0},
    {C::GUI_NEUTRALMUSIC, "GUI_NEUTRALMUSIC", "Music/MUSIC EFFECT Orchestral Battle Neutral (stereo)", 0},
    {C::GUI_LEVELHOVER, "GUI_LEVELHOVER", "Sfx/Menu/qg_sfx_menu_move_level_selector_", 4},
    {C::GUI_LEVELSELECT, "GUI_LEVELSELECT", "Sfx/Menu/qg_sfx_menu_level_start_button", 0},
    {C::GUI_LEVELPAGETURN, "GUI_LEVELPAGETURN", nullptr, 0},
    {C::GUI_CHESTPICK, "GUI_CHESTPICK", "Sfx/Menu/qg_sfx_chestpick_", 4},
    {C::GUI_SHOP_BUY, "GUI_SHOP_BUY", "Misc/161315_brindle42_counting_shillings", 0},
    {C::GUI_SHOP_BEER, "GUI_SHOP_BEER", "GUI/shop_beer", 0},
    {C::GUI_SHOP_CHICKEN, "GUI_SHOP_CHICKEN", "GUI/shop_chicken", 0},
    {C::GUI_FORGEUPGRADE, "GUI_FORGEUPGRADE", "Sfx/Menu/qg_sfx_menu_Forge", 0},
    {C::GUI_SKILLUPGRADE, "GUI_SKILLUPGRADE", "Sfx/Menu/qg_sfx_menu_shop_spell_1", 0},
    {C::GUI_ATTRIBUTEUPGRADE, "GUI_ATTRIBUTEUPGRADE", "Sfx/Menu/qg_sfx_menu_shop_attributes_1", 0},
    {C::GUI_EQUIP, "GUI_EQUIP", "Sfx/Menu/qg_sfx_menu_shop_armor_sets_1", 0},
    {C::GUI_ACTUNLOCK, "GUI_ACTUNLOCK", "Sfx/Menu/qg_sfx_menu_act_unlock", 0},
    {C::GUI_ATTENTIONGRABBER, "GUI_ATTENTIONGRABBER", "Sfx/Various/qg_sfx_various_attention_grabber_1", 0},
    {C::E_BANDITS_AXE1, "E_BANDITS_AXE1", "Sfx/Monster/qg_sfx_monster_bandit_axe_attack_1", 0},
    {C::E_BANDITS_AXE2, "E_BANDITS_AXE2", "Sfx/Monster/qg_sfx_monster_bandit_axe_attack_2", 0},
    {C::E_BANDITS_AXE3, "E_BANDITS_AXE3", "Sfx/Monster/qg_sfx_monster_bandit_axe_attack_3", 0},
    {C::E_BANDITS_AXE4, "E_BANDITS_AXE4", "Sfx/Monster/qg_sfx_monster_bandit_axe_attack_4", 0},
    {C::E_BANDITS_SWORD1, "E_BANDITS_SWORD1", "Sfx/Monster/qg_sfx_monster_bandit_sabre_attack_1", 0},
    {C::E_BANDITS_SWORD2, "E_BANDITS_SWORD2", "Sfx/Monster/qg_sfx_monster_bandit_sabre_attack_2", 0},
    {C::E_BANDITS_SWORD3, "E_BANDITS_SWORD3", "Sfx/Monster/qg_sfx_monster_bandit_sabre_attack_3", 0},
    {C::E_BANDITS_SWORD4, "E_BANDITS_SWORD4", "Sfx/Monster/qg_sfx_monster_bandit_sabre_attack_4", 0},
    {C::E_BANDITS_SPEAR1, "E_BANDITS_SPEAR1", "Sfx/Monster/qg_sfx_monster_bandit_spear_attack_1", 0},
    {C::E_BANDITS_SPEAR2, "E_BANDITS_SPEAR2", "Sfx/Monster/qg_sfx_monster_bandit_spear_attack_2", 0},
    {C::E_BANDITS_SPEAR3, "E_BANDITS_SPEAR3", "Sfx/Monster/qg_sfx_monster_bandit_spear_attack_3", 0},
    {C::E_BANDITS_SPEAR4, "E_BANDITS_SPEAR4", "Sfx/Monster/qg_sfx_monster_bandit_spear_attack_4", 0},
    {C::E_BANDITS_HIT1, "E_BANDITS_HIT1", "Sfx/Monster/qg_sfx_monster_bandit_all_hit_1", 0},
    {C::E_BANDITS_HIT2, "E_BANDITS_HIT2", "Sfx/Monster/qg_sfx_monster_bandit_all_hit_2", 0},
    {C::E_BANDITS_HIT3, "E_BANDITS_HIT3", "Sfx/Monster/qg_sfx_monster_bandit_all_hit_3", 0},
    {C::E_BANDITS_HIT4, "E_BANDITS_HIT4", "Sfx/Monster/qg_sfx_monster_bandit_all_hit_4", 0},
    {C::E_BANDITS_DEATH1, "E_BANDITS_DEATH1", "Sfx/Monster/qg_sfx_monster_bandit_all_death_1", 0},
    {C::E_BANDITS_DEATH2, "E_BANDITS_DEATH2", "Sfx/Monster/qg_sfx_monster_bandit_all_death_2", 0},
    {C::E_BANDITS_DEATH3, "E_BANDITS_DEATH3", "Sfx/Monster/qg_sfx_monster_bandit_all_death_3", 0},
    {C::E_BANDITS_DEATH4, "E_BANDITS_DEATH4", "Sfx/Monster/qg_sfx_monster_bandit_all_death_4", 0},
};

// Returns the row of a value, or null when it has none. The pointer leads into the static table,
// so it stays valid and must not be freed. A row does not promise a path: UNDEFINED and NONE have
// rows too, which is why GetPath tests the path separately.
const ClipEntry* find(SoundEffectClip clip)
{
    // Gives the first row whose value is not below the one sought, halving the range at each step.
    // The comparison takes a row on the left and a bare value on the right, so no dummy row has to
    // be built for the search. It must order values the same way as the table is sorted.
    auto it = std::lower_bound(std::begin(CLIPS), std::end(CLIPS), clip,
                               [](const ClipEntry& e, SoundEffectClip c) { return int(e.clip) < int(c); });
    // A value without a row stops at the next greater row, or at the end when it is above them
    // all, so both tests are needed. The end has to be ruled out first, as there is no row to read
    // there. With rows 10, 20 and 30, a search for 15 stops at 20 and one for 31 at the end, and
    // both give null.
    return it != std::end(CLIPS) && it->clip == clip ? &*it : nullptr;
}
} // namespace

// Gives the path to load for a clip. For clips with variants each call draws anew, so two calls
// may name different files; a caller that needs the same one twice has to keep the returned
// string. When there is no path the error is logged and the result is empty, which callers should
// test before loading.
std::string SoundEffect::GetPath(SoundEffectClip clip)
{
    const ClipEntry* entry = find(clip);
    // Two cases end here: a value with no row, and a row with a null path, such as NONE or
    // MUSIC_STINGER_WIN. The row is tested first because the path is read through it. Asking for
    // NONE or UNDEFINED therefore counts as an error, so a caller that uses them for silence
    // should check before it calls.
    if (!entry || !entry->path)
    {
        // Name also answers for a value without a row, so the message can be built in both cases.
        // NONE appears by its name, while a value of 9999 with no row would appear as 9999.
        LogError("Cant lookup Sound for SoundEffect: " + Name(clip));
        return "";
    }
    // Fixed paths leave before the generator is touched, so looking them up does not shift the
    // sequence of numbers that other users of Random::Global() get.
    if (entry->randomSuffix == 0)
        return entry->path;
    // Range leaves out its upper bound, hence the + 1. GUI_BUTTON_HOVER has 3 variants, so
    // Range(1, 4) gives 1, 2 or 3, and a draw of 2 makes Sfx/Menu/qg_sfx_menu_hover_2. Without the
    // + 1 the last variant would never be chosen. The std::string from to_string is what lets +
    // join the number to a plain character pointer.
    return entry->path + std::to_string(Random::Global().Range(1, entry->randomSuffix + 1));
}

// Gives a readable form of any value: the name from its row, or its decimal number when it has no
// row. A name from the table leads back to the same clip through FromName. The number of a value
// without a row does not, since FromName accepts only numbers that belong to a row.
std::string SoundEffect::Name(SoundEffectClip clip)
{
    const ClipEntry* entry = find(clip);
    // Both branches become a std::string, so the caller gets a copy of the name and not a pointer
    // into the table.
    return entry ? entry->name : std::to_string(int(clip));
}

// Reads a clip from its name or from its value written in decimal. The match is exact: other case,
// spaces around the text, leading zeros or a plus sign find nothing. The texts UNDEFINED and NONE
// are valid and give those clips, which is not the same as the empty result for text that matches
// no row.
std::optional<SoundEffectClip> SoundEffect::FromName(std::string_view name)
{
    // The table is sorted by value and not by name, so a binary search is no help here. Each row
    // whose name differs has its number turned into a string for the second test, so a failed
    // lookup does this once per row. That cost suits loading better than work done every frame.
    for (const ClipEntry& entry : CLIPS)
        if (name == entry.name || name == std::to_string(int(entry.clip)))
            return entry.clip;
    // Empty text ends here as well, since no row has an empty name and to_string gives at least
    // one digit.
    return std::nullopt;
}

// Counts the rows of the table, UNDEFINED and NONE included, so it grows by itself with each row
// added. It is a count and not a limit for the values: the table only needs them in ascending
// order, not without gaps, so counting from 0 up to this number is no way to visit every clip.
int SoundEffect::MemberCount()
{
    return int(std::size(CLIPS));
}

// Reads a list of clips, all or nothing. On success out is replaced, not extended, by the clips in
// the order of the parsed items, with duplicates kept. On failure it returns false and leaves out
// as it was. Each item goes through FromName, so names and numbers may be mixed in one list.
bool SoundEffect::ParseList(std::string_view text, std::vector<SoundEffectClip>& out)
{
    std::vector<std::string> names;
    ParseInto(text, names);
    // Gathered apart from out, so that an unknown item halfway through cannot leave the caller
    // with part of a list. With the items STEP_LEFT, WOOSH1 and STEP_UP, the first two are
    // gathered, the third matches no row, and both are dropped along with this vector.
    std::vector<SoundEffectClip> clips;
    for (const std::string& name : names)
    {
        std::optional<SoundEffectClip> clip = FromName(name);
        // One unknown item rejects the whole list, and the items after it are not looked at.
        // Nothing is logged at this point and the item is not passed back, so the caller learns
        // only that the list failed.
        if (!clip)
            return false;
        clips.push_back(*clip);
    }
    // Reached only when every item was known. With no items the loop does not run, so out becomes
    // empty and the call still succeeds. Moving hands over the gathered buffer instead of copying
    // it.
    out = std::move(clips);
    return true;
}

} // namespace qg
