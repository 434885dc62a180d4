/*
 * Pins the sound clip enum to two hand-written tables, so that a changed number, name or path is
 * noticed. TABLE lists the members that have a path and PATHLESS those that have none, and
 * together they must account for the whole enum. The first test walks TABLE, the second draws the
 * clips with a random number at the end often enough to see each variant, and the third checks
 * that a member without a path gives an empty string and an error line. The tests share no
 * objects, but they use the global random generator and the global log.
 */
#include "core/sound/sound_effect_clip.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

#include <gtest/gtest.h>

#include <set>

namespace qg
{
namespace
{

// One row of TABLE, filled by position. A new clip with a path needs a row here with all five
// values, and the member count in the first test has to go up with it.
struct Expected
{
    SoundEffectClip clip;
    // The number is written out instead of being taken from the enum, since a comparison of the
    // enum with itself would prove nothing. Rows are grouped by folder and not sorted by this
    // number: 302 follows 305, and 402 comes after 427.
    int value;
    // The spelling of the enum member, upper and lower case included, as in MUSIC_ACTI_DustyPaths.
    // It also labels the row in failure messages.
    const char* name;
    // Compared character by character, so spaces, brackets and spellings such as
    // qg_music_main_menue belong to the value and must not be tidied up here alone. The paths
    // carry no file extension. A number in the member's name need not match the one in its path:
    // E_SNAKE3 goes with snakedrake5, and E_THORN_HIT2 with tendril_hit_4.
    const char* path; // without the number of a random suffix
    // 0 means the path is complete and must match exactly, even if it ends in a digit, as
    // GUI_SKILLUPGRADE does with its _1. A value N above 0 means that GetPath adds a number from 1
    // to N: for GUI_STATS, with 5, the path ends in one of _1 to _5.
    int randomSuffix;
};

// The clip table as the game's sound list gives it, folder by folder.
const Expected TABLE[] = {
    {SoundEffectClip::DESTR_VASE_1, 10, "DESTR_VASE_1",
     "Destructables/Vases/148036__kilberu__tiles-smashing_1", 0},
    {SoundEffectClip::DESTR_VASE_2, 11, "DESTR_VASE_2",
     "Destructables/Vases/148036__kilberu__tiles-smashing_2", 0},
    {SoundEffectClip::DESTR_WOOD_1, 15, "DESTR_WOOD_1",
     "Destructables/158973__tormaly__chopping-wood-01_edited", 0},
    {SoundEffectClip::DESTR_WOOD_2, 16, "DESTR_WOOD_2",
     "Destructables/158972__tormaly__chopping-wood-02_edited", 0},
    {SoundEffectClip::DESTR_ROCK_1, 20, "DESTR_ROCK_1",
     "Destructables/234360__varrowhest__bricks-stones-tumble-rockslide_edited1", 0},
    {SoundEffectClip::DESTR_ROCK_2, 21, "DESTR_ROCK_2",
     "Destructables/234360__varrowhest__bricks-stones-tumble-rockslide_edited2", 0},
    {SoundEffectClip::DESTR_BARREL_1, 25, "DESTR_BARREL_1",
     "Destructables/135453__pellwick__heavy-smash-001_edited", 0},
    {SoundEffectClip::DESTR_BARREL_2, 26, "DESTR_BARREL_2",
     "Destructables/135461__pellwick__quick-smash-002_edited", 0},
    {SoundEffectClip::STEP_LEFT, 100, "STEP_LEFT",
     "PlayerSounds/FOOTSTEP Run Trainers Compact Gravel RR1 (mono)", 0},
    {SoundEffectClip::STEP_RIGHT, 101, "STEP_RIGHT",
     "PlayerSounds/FOOTSTEP Run Trainers Compact Gravel RR3 (mono)", 0},
    {SoundEffectClip::PLAYER_IMPACT_PUNCH1, 110, "PLAYER_IMPACT_PUNCH1", "PlayerSounds/impactPunch1", 0},
    {SoundEffectClip::PLAYER_IMPACT_PUNCH2, 111, "PLAYER_IMPACT_PUNCH2", "PlayerSounds/impactPunch2", 0},
    {SoundEffectClip::PLAYER_IMPACT_PUNCH3, 112, "PLAYER_IMPACT_PUNCH3", "PlayerSounds/impactPunch3", 0},
    {SoundEffectClip::PLAYER_IMPACT_PUNCH4, 113, "PLAYER_IMPACT_PUNCH4", "PlayerSounds/impactPunch4", 0},
    {SoundEffectClip::PLAYER_IMPACT_GROUNDHIT, 115, "PLAYER_IMPACT_GROUNDHIT", "PlayerSounds/impactGroundHit",
     0},
    {SoundEffectClip::WOOSH1, 120, "WOOSH1", "PlayerSounds/WHOOSHWideFast", 0},
    {SoundEffectClip::WOOSH2, 121, "WOOSH2", "PlayerSounds/WHOOSHQuickDarker", 0},
    {SoundEffectClip::WOOSH3, 122, "WOOSH3", "PlayerSounds/WHOOSHWideSlow", 0},
    {SoundEffectClip::PLAYER_BASIC1, 130, "PLAYER_BASIC1", "PlayerSounds/Dwarf/basicAttack1", 0},
    {SoundEffectClip::PLAYER_BASIC2, 131, "PLAYER_BASIC2", "PlayerSounds/Dwarf/basicAttack2", 0},
    {SoundEffectClip::PLAYER_BASIC3, 132, "PLAYER_BASIC3", "PlayerSounds/Dwarf/basicAttack3", 0},
    {SoundEffectClip::PLAYER_GROUNDSMASH, 140, "PLAYER_GROUNDSMASH", "PlayerSounds/Dwarf/comboGroundSmash",
     0},
    {SoundEffectClip::PLAYER_CIRCLEATTACK, 144, "PLAYER_CIRCLEATTACK", "PlayerSounds/Dwarf/comboCircleAttack",
     0},
    {SoundEffectClip::PLAYER_JUMPATTACK, 146, "PLAYER_JUMPATTACK", "PlayerSounds/Dwarf/comboJumpAttack", 0},
    {SoundEffectClip::PLAYER_HIT1, 150, "PLAYER_HIT1", "PlayerSounds/Dwarf/hit1", 0},
    {SoundEffectClip::PLAYER_HIT2, 151, "PLAYER_HIT2", "PlayerSounds/Dwarf/hit2", 0},
    {SoundEffectClip::PLAYER_HIT3, 152, "PLAYER_HIT3", "PlayerSounds/Dwarf/hit3", 0},
    {SoundEffectClip::PLAYER_HIT4, 153, "PLAYER_HIT4", "PlayerSounds/Dwarf/hit4", 0},
    {SoundEffectClip::PLAYER_HITCRIT1, 155, "PLAYER_HITCRIT1", "PlayerSounds/Dwarf/hitCrit1", 0},
    {SoundEffectClip::PLAYER_HITCRIT2, 156, "PLAYER_HITCRIT2", "PlayerSounds/Dwarf/hitCrit2", 0},
    {SoundEffectClip::PLAYER_DEATH1, 157, "PLAYER_DEATH1", "PlayerSounds/Dwarf/death1", 0},
    {SoundEffectClip::PLAYER_DEATH2, 158, "PLAYER_DEATH2", "PlayerSounds/Dwarf/death2", 0},
    {SoundEffectClip::PLAYER_RECOVERING, 160, "PLAYER_RECOVERING", "PlayerSounds/Dwarf/recovering", 0},
    {SoundEffectClip::PLAYER_RAGE, 161, "PLAYER_RAGE", "PlayerSounds/Dwarf/rageMode", 0},
    {SoundEffectClip::PLAYER_LEVELUP, 162, "PLAYER_LEVELUP", "Sfx/Character/qg_sfx_level_up", 0},
    {SoundEffectClip::E_TROLL1, 200, "E_TROLL1", "Enemies/Trolls/troll1", 0},
    {SoundEffectClip::E_TROLL2, 201, "E_TROLL2", "Enemies/Trolls/troll2", 0},
    {SoundEffectClip::E_TROLL3, 202, "E_TROLL3", "Enemies/Trolls/troll3", 0},
    {SoundEffectClip::E_WARTROLL1, 205, "E_WARTROLL1", "Enemies/Trolls/wartroll1", 0},
    {SoundEffectClip::E_WARTROLL2, 206, "E_WARTROLL2", "Enemies/Trolls/wartroll2", 0},
    {SoundEffectClip::E_WARTROLL3, 207, "E_WARTROLL3", "Enemies/Trolls/wartroll3", 0},
    {SoundEffectClip::E_BANDITS1, 220, "E_BANDITS1", "Enemies/Bandits/bandits1", 0},
    {SoundEffectClip::E_BANDITS2, 221, "E_BANDITS2", "Enemies/Bandits/bandits2", 0},
    {SoundEffectClip::E_BANDITS3, 222, "E_BANDITS3", "Enemies/Bandits/bandits3", 0},
    {SoundEffectClip::E_BANDITS4, 223, "E_BANDITS4", "Enemies/Bandits/bandits4", 0},
    {SoundEffectClip::E_BANDITS5, 224, "E_BANDITS5", "Enemies/Bandits/bandits5", 0},
    {SoundEffectClip::E_SNAKE1, 230, "E_SNAKE1", "Enemies/Snakes/snakedrake1", 0},
    {SoundEffectClip::E_SNAKE2, 231, "E_SNAKE2", "Enemies/Snakes/snakedrake2", 0},
    {SoundEffectClip::E_SNAKE3, 232, "E_SNAKE3", "Enemies/Snakes/snakedrake5", 0},
    {SoundEffectClip::E_SNAKE4, 233, "E_SNAKE4", "Enemies/Snakes/snakedrake6", 0},
    {SoundEffectClip::E_SNAKE5, 234, "E_SNAKE5", "Enemies/Snakes/snakedrake7", 0},
    {SoundEffectClip::E_GHOULHIT1, 240, "E_GHOULHIT1", "Enemies/Ghouls/ghoul_hit1", 0},
    {SoundEffectClip::E_GHOULHIT2, 241, "E_GHOULHIT2", "Enemies/Ghouls/ghoul_hit2", 0},
    {SoundEffectClip::E_GHOULATTACK, 242, "E_GHOULATTACK", "Enemies/Ghouls/ghoul_hello", 0},
    {SoundEffectClip::E_GHOULDEATH, 243, "E_GHOULDEATH", "Enemies/Ghouls/ghoul_death", 0},
    {SoundEffectClip::E_SKELETONHIT, 250, "E_SKELETONHIT", "Enemies/Skeletons/skeleton_hit", 0},
    {SoundEffectClip::E_SKELETONATTACK1, 251, "E_SKELETONATTACK1", "Enemies/Skeletons/skeleton_attack1", 0},
    {SoundEffectClip::E_SKELETONATTACK2, 252, "E_SKELETONATTACK2", "Enemies/Skeletons/skeleton_attack2", 0},
    {SoundEffectClip::E_SKELETONATTACK3, 253, "E_SKELETONATTACK3", "Enemies/Skeletons/skeleton_attack3", 0},
    {SoundEffectClip::E_SKELETONDEATH, 254, "E_SKELETONDEATH", "Enemies/Skeletons/skeleton_death", 0},
    {SoundEffectClip::E_MINION_HELLO, 260, "E_MINION_HELLO", "Enemies/Minions/minion_hello", 0},
    {SoundEffectClip::E_MINION_ATTACK1, 261, "E_MINION_ATTACK1", "Enemies/Minions/minion_attack1", 0},
    {SoundEffectClip::E_MINION_ATTACK2, 262, "E_MINION_ATTACK2", "Enemies/Minions/minion_attack2", 0},
    {SoundEffectClip::E_MINION_HIT1, 263, "E_MINION_HIT1", "Enemies/Minions/minion_hit1", 0},
    {SoundEffectClip::E_MINION_DEATH1, 265, "E_MINION_DEATH1", "Enemies/Minions/minion_death1", 0},
    {SoundEffectClip::E_MINION_RIFLE_ATTACK, 267, "E_MINION_RIFLE_ATTACK",
     "Enemies/Minions/FIREARM RTS Machine Gun Model 03 Fire Single RR1 (mono)", 0},
    {SoundEffectClip::E_SHAMANBOSS_HELLO, 300, "E_SHAMANBOSS_HELLO", "Enemies/ShamanBoss/hello", 0},
    {SoundEffectClip::E_SHAMANBOSS_ATTACK1, 301, "E_SHAMANBOSS_ATTACK1", "Enemies/ShamanBoss/attack1", 0},
    {SoundEffectClip::E_SHAMANBOSS_HIT, 303, "E_SHAMANBOSS_HIT", "Enemies/ShamanBoss/hit1", 0},
    {SoundEffectClip::E_SHAMANBOSS_SUMMONING, 304, "E_SHAMANBOSS_SUMMONING", "Enemies/ShamanBoss/summoning",
     0},
    {SoundEffectClip::E_SHAMANBOSS_DEATH, 305, "E_SHAMANBOSS_DEATH", "Enemies/ShamanBoss/death", 0},
    {SoundEffectClip::E_SHAMANBOSS_PROJECTILE, 302, "E_SHAMANBOSS_PROJECTILE",
     "Sfx/Act I/Library of Stones/qg_sfx_actI_boss_magic_loop", 0},
    {SoundEffectClip::E_SATYRBOSS_HELLO, 310, "E_SATYRBOSS_HELLO",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_hello", 0},
    {SoundEffectClip::E_SATYRBOSS_ATTACK1, 311, "E_SATYRBOSS_ATTACK1",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_attack_1", 0},
    {SoundEffectClip::E_SATYRBOSS_ATTACK2, 312, "E_SATYRBOSS_ATTACK2",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_attack_2", 0},
    {SoundEffectClip::E_SATYRBOSS_ATTACK3, 313, "E_SATYRBOSS_ATTACK3",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_attack_3", 0},
    {SoundEffectClip::E_SATYRBOSS_HIT1, 314, "E_SATYRBOSS_HIT1",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_hit_1", 0},
    {SoundEffectClip::E_SATYRBOSS_HIT2, 315, "E_SATYRBOSS_HIT2",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_hit_2", 0},
    {SoundEffectClip::E_SATYRBOSS_HIT3, 316, "E_SATYRBOSS_HIT3",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_hit_3", 0},
    {SoundEffectClip::E_SATYRBOSS_SUMMONING, 317, "E_SATYRBOSS_SUMMONING",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_summoning", 0},
    {SoundEffectClip::E_SATYRBOSS_DEATH, 318, "E_SATYRBOSS_DEATH",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_death", 0},
    {SoundEffectClip::E_THORN_SPAWN1, 319, "E_THORN_SPAWN1",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_tendril_1", 0},
    {SoundEffectClip::E_THORN_SPAWN2, 320, "E_THORN_SPAWN2",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_tendril_2", 0},
    {SoundEffectClip::E_THORN_SPAWN3, 321, "E_THORN_SPAWN3",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_tendril_3", 0},
    {SoundEffectClip::E_THORN_DEATH1, 322, "E_THORN_DEATH1",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_tendril_death_1", 0},
    {SoundEffectClip::E_THORN_DEATH2, 323, "E_THORN_DEATH2",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_tendril_death_2", 0},
    {SoundEffectClip::E_THORN_HIT1, 324, "E_THORN_HIT1",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_tendril_hit_1", 0},
    {SoundEffectClip::E_THORN_HIT2, 325, "E_THORN_HIT2",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_tendril_hit_4", 0},
    {SoundEffectClip::E_THORN_HIT3, 326, "E_THORN_HIT3",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_tendril_hit_5", 0},
    {SoundEffectClip::E_THORN_FOUNTAIN, 327, "E_THORN_FOUNTAIN",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_fountain_revealed", 0},
    {SoundEffectClip::E_SATYRBOSS_FOOTSTEP1, 328, "E_SATYRBOSS_FOOTSTEP1",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_footsteps_1", 0},
    {SoundEffectClip::E_SATYRBOSS_FOOTSTEP2, 329, "E_SATYRBOSS_FOOTSTEP2",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_footsteps_2", 0},
    {SoundEffectClip::E_SATYRBOSS_FOOTSTEP3, 330, "E_SATYRBOSS_FOOTSTEP3",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_footsteps_3", 0},
    {SoundEffectClip::E_SATYRBOSS_FOOTSTEP4, 331, "E_SATYRBOSS_FOOTSTEP4",
     "Sfx/Act II/The Magic Fountain/qg_sfx_act2_boss_footsteps_4", 0},
    {SoundEffectClip::BUTTON_ENABLED, 400, "BUTTON_ENABLED",
     "DoorsNSwitches/SCRAPE Concrete Slab on Concrete Slab Long (mono)", 0},
    {SoundEffectClip::BUTTON_HIT, 401, "BUTTON_HIT", "DoorsNSwitches/126041_pqvellan31__gate-latch_edited2",
     0},
    {SoundEffectClip::GATE_CLOSEGATE_OPEN, 412, "GATE_CLOSEGATE_OPEN", "DoorsNSwitches/closegate_Open", 0},
    {SoundEffectClip::GATE_CLOSEGATE_CLOSE, 413, "GATE_CLOSEGATE_CLOSE", "DoorsNSwitches/closegate_Close", 0},
    {SoundEffectClip::GATE_DESERTGATE_OPEN, 420, "GATE_DESERTGATE_OPEN", "DoorsNSwitches/desertgate_open", 0},
    {SoundEffectClip::GATE_DESERTGATE_CLOSE, 421, "GATE_DESERTGATE_CLOSE", "DoorsNSwitches/desertgate_close",
     0},
    {SoundEffectClip::GATE_FOREST_OPEN, 422, "GATE_FOREST_OPEN", "DoorsNSwitches/forestGate_Open", 0},
    {SoundEffectClip::GATE_FOREST_CLOSE, 423, "GATE_FOREST_CLOSE", "DoorsNSwitches/forestGate_Close", 0},
    {SoundEffectClip::GATE_STRONGHOLD_OPEN, 424, "GATE_STRONGHOLD_OPEN",
     "DoorsNSwitches/DOOR Sci-Fi Metal Close (mono)_Open", 0},
    {SoundEffectClip::GATE_STRONGHOLD_CLOSE, 425, "GATE_STRONGHOLD_CLOSE",
     "DoorsNSwitches/DOOR Sci-Fi Metal Close (mono)_Close", 0},
    {SoundEffectClip::GATE_DARKGATE_OPEN, 426, "GATE_DARKGATE_OPEN",
     "DoorsNSwitches/97976__fennimoss__quilby-s-gate-to-hell_Open", 0},
    {SoundEffectClip::GATE_DARKGATE_CLOSE, 427, "GATE_DARKGATE_CLOSE",
     "DoorsNSwitches/97976__fennimoss__quilby-s-gate-to-hell_Close", 0},
    {SoundEffectClip::BUTTON_SWITCH, 402, "BUTTON_SWITCH", "Sfx/Various/qg_sfx_various_lever", 0},
    {SoundEffectClip::GATE_DOOR_OPEN, 410, "GATE_DOOR_OPEN", "Sfx/Various/qg_sfx_various_wooden_door_open",
     0},
    {SoundEffectClip::GATE_DOOR_CLOSE, 411, "GATE_DOOR_CLOSE", "Sfx/Various/qg_sfx_various_wooden_door_close",
     0},
    {SoundEffectClip::SFX_CHESTOPEN, 450, "SFX_CHESTOPEN", "Sfx/Various/qg_sfx_various_chest", 0},
    {SoundEffectClip::SHRINE_SPEED, 540, "SHRINE_SPEED", "Sfx/Various/qg_sfx_various_shrine_of_speed_pickup",
     0},
    {SoundEffectClip::GUI_ATTENTIONGRABBER, 1300, "GUI_ATTENTIONGRABBER",
     "Sfx/Various/qg_sfx_various_attention_grabber_1", 0},
    {SoundEffectClip::EMBLEM, 500, "EMBLEM", "Misc/MAGIC SPELL Percussive Flanger Bright Tail (stereo)", 0},
    {SoundEffectClip::EMBLEM_COLLECT, 502, "EMBLEM_COLLECT",
     "Misc/140849__lorastamperwick__veldmar-heal-start", 0},
    {SoundEffectClip::QUESTITEM_COLLECT, 503, "QUESTITEM_COLLECT", "Misc/162467__mollerbink__gotitem", 0},
    {SoundEffectClip::QUESTITEM_FX, 504, "QUESTITEM_FX", "Misc/196712__saltgrove__wind-chimes", 0},
    {SoundEffectClip::LIFEGLOBE, 510, "LIFEGLOBE", "Misc/HealthGlobe", 0},
    {SoundEffectClip::GOLDDROP, 520, "GOLDDROP", "Misc/161315_brindle42_counting_shillings", 0},
    {SoundEffectClip::GUI_SHOP_BUY, 1100, "GUI_SHOP_BUY", "Misc/161315_brindle42_counting_shillings", 0},
    {SoundEffectClip::EMBLEM_TOGGLE, 501, "EMBLEM_TOGGLE", "Emblems/Toggle", 0},
    {SoundEffectClip::EMBLEM_FIRE_FIREWALL, 550, "EMBLEM_FIRE_FIREWALL", "Emblems/FireWall", 0},
    {SoundEffectClip::EMBLEM_FIRE_INFERNO, 551, "EMBLEM_FIRE_INFERNO", "Emblems/Inferno", 0},
    {SoundEffectClip::EMBLEM_ICE_BURSTINGICE, 560, "EMBLEM_ICE_BURSTINGICE", "Emblems/BurstingIce", 0},
    {SoundEffectClip::EMBLEM_ICE_FROSTNOVA, 561, "EMBLEM_ICE_FROSTNOVA", "Emblems/FrostNova", 0},
    {SoundEffectClip::EMBLEM_VAMPIRE_DEATHSTRIKE, 570, "EMBLEM_VAMPIRE_DEATHSTRIKE", "Emblems/DeathStrike",
     0},
    {SoundEffectClip::EMBLEM_VAMPIRE_EXECUTION, 571, "EMBLEM_VAMPIRE_EXECUTION", "Emblems/Execution", 0},
    {SoundEffectClip::AMBIENT_MAINMENU, 700, "AMBIENT_MAINMENU", "Atmos/qg_atmo_main_menu_loop", 0},
    {SoundEffectClip::AMBIENT_FOREST, 710, "AMBIENT_FOREST", "Atmos/qg_atmo_act2_forest_loop", 0},
    {SoundEffectClip::AMBIENT_FORESTTEMPLE, 711, "AMBIENT_FORESTTEMPLE",
     "Atmos/qg_atmo_act2_magic_fountain_loop", 0},
    {SoundEffectClip::AMBIENT_ICEPATH, 712, "AMBIENT_ICEPATH", "Atmos/qg_atmo_act4_icy_abyss_windy_loop", 0},
    {SoundEffectClip::AMBIENT_CAVES, 719, "AMBIENT_CAVES", "Atmos/qg_atmo_act3_the_caves_loop", 0},
    {SoundEffectClip::AMBIENT_STRONGHOLD, 720, "AMBIENT_STRONGHOLD",
     "Atmos/qg_atmo_act3_the_forgotten_stronghold_lava_loop", 0},
    {SoundEffectClip::AMBIENT_DESERTWIND, 701, "AMBIENT_DESERTWIND", "Ambient/69509__quorv__ruin-wind", 0},
    {SoundEffectClip::MUSIC_MAIN_THEME, 800, "MUSIC_MAIN_THEME", "Music/Main Menu/qg_music_main_menue", 0},
    {SoundEffectClip::MUSIC_STORY_INTRO, 801, "MUSIC_STORY_INTRO",
     "Cinematics/qg_music_actI_the_adventure_beginns", 0},
    {SoundEffectClip::MUSIC_STORY_LEGEND, 802, "MUSIC_STORY_LEGEND", "Cinematics/qg_music_actI_prologue", 0},
    {SoundEffectClip::MUSIC_STORY_ACTI, 803, "MUSIC_STORY_ACTI", "Cinematics/qg_music_actI_cinematic", 0},
    {SoundEffectClip::MUSIC_STORY_ACTII, 804, "MUSIC_STORY_ACTII", "Cinematics/qg_music_actII_cinematic", 0},
    {SoundEffectClip::MUSIC_STORY_ACTIII, 805, "MUSIC_STORY_ACTIII", "Cinematics/qg_music_actIII_cinematic",
     0},
    {SoundEffectClip::MUSIC_STORY_OUTTRO, 807, "MUSIC_STORY_OUTTRO", "Cinematics/qg_music_actIV_outro", 0},
    {SoundEffectClip::MUSIC_CUTSCENE_ACTII, 808, "MUSIC_CUTSCENE_ACTII",
     "Cinematics/qg_music_actII_fountain_stinger", 0},
    {SoundEffectClip::MUSIC_CUTSCENE_ACTIV, 809, "MUSIC_CUTSCENE_ACTIV",
     "Cinematics/qg_music_actIV_cinematic", 0},
    {SoundEffectClip::MUSIC_CHEST, 814, "MUSIC_CHEST", "Music/Dusty Paths/qg_music_chest_music", 0},
    {SoundEffectClip::MUSIC_ACTI_DustyPaths, 820, "MUSIC_ACTI_DustyPaths",
     "LevelMusic/0101_dusty_paths_music", 0},
    {SoundEffectClip::MUSIC_ACTI_DesertCastle, 830, "MUSIC_ACTI_DesertCastle",
     "LevelMusic/0102_desert_castle_music", 0},
    {SoundEffectClip::MUSIC_ACTI_LibraryOfStones, 840, "MUSIC_ACTI_LibraryOfStones",
     "LevelMusic/0103_library_of_stones_music", 0},
    {SoundEffectClip::MUSIC_ACTII_ForestOfThornes, 850, "MUSIC_ACTII_ForestOfThornes",
     "LevelMusic/0201_forest_of_thorns_music", 0},
    {SoundEffectClip::MUSIC_ACTII_TempleInTheWoods, 860, "MUSIC_ACTII_TempleInTheWoods",
     "LevelMusic/0202_temple_in_the_woods", 0},
    {SoundEffectClip::MUSIC_ACTII_MagicFountain, 870, "MUSIC_ACTII_MagicFountain",
     "LevelMusic/0203_the_magic_fountain", 0},
    {SoundEffectClip::MUSIC_ACTIII_Caves, 880, "MUSIC_ACTIII_Caves", "LevelMusic/0301_the_caves", 0},
    {SoundEffectClip::MUSIC_ACTIII_SteamyStronghold, 890, "MUSIC_ACTIII_SteamyStronghold",
     "LevelMusic/0302_forgotten_stronghold", 0},
    {SoundEffectClip::MUSIC_ACTIII_DeepestDungeon, 900, "MUSIC_ACTIII_DeepestDungeon",
     "LevelMusic/0303_secret_in_the_deep", 0},
    {SoundEffectClip::MUSIC_ACTIV_IcyAbyss, 910, "MUSIC_ACTIV_IcyAbyss", "LevelMusic/0401_icy_abyss", 0},
    {SoundEffectClip::MUSIC_ACTIV_FrozenFortress, 920, "MUSIC_ACTIV_FrozenFortress",
     "LevelMusic/0402_frozen_fortress", 0},
    {SoundEffectClip::MUSIC_ACTIV_TowerOfTerror, 930, "MUSIC_ACTIV_TowerOfTerror", "LevelMusic/0403_the_lich",
     0},
    {SoundEffectClip::MUSIC_ACTIV_Stinger_win, 833, "MUSIC_ACTIV_Stinger_win",
     "LevelMusic/Stinger/qg_music_act4_ft_victory_stinger", 0},
    {SoundEffectClip::MUSIC_ACTIV_Stinger_death, 834, "MUSIC_ACTIV_Stinger_death",
     "LevelMusic/Stinger/qg_music_act4_ft_death_stinger", 0},
    {SoundEffectClip::MUSIC_ACTI_Stinger_win, 841, "MUSIC_ACTI_Stinger_win",
     "LevelMusic/Stinger/qg_music_actI_victory_stinger", 0},
    {SoundEffectClip::MUSIC_ACTI_Stinger_death, 842, "MUSIC_ACTI_Stinger_death",
     "LevelMusic/Stinger/qg_music_actI_death_stinger", 0},
    {SoundEffectClip::MUSIC_ACTII_MagicFountain_death, 872, "MUSIC_ACTII_MagicFountain_death",
     "LevelMusic/Stinger/qg_music_act2_tmf_loose", 0},
    {SoundEffectClip::MUSIC_ACTII_Stinger_win, 873, "MUSIC_ACTII_Stinger_win",
     "LevelMusic/Stinger/qg_music_act2_fot_win_Stinger", 0},
    {SoundEffectClip::MUSIC_ACTII_Stinger_death, 874, "MUSIC_ACTII_Stinger_death",
     "LevelMusic/Stinger/qg_music_act2_fot_death_Stinger", 0},
    {SoundEffectClip::MUSIC_ACTIII_Stinger_win, 901, "MUSIC_ACTIII_Stinger_win",
     "LevelMusic/Stinger/qg_music_act3_victory_stinger", 0},
    {SoundEffectClip::MUSIC_ACTIII_Stinger_death, 902, "MUSIC_ACTIII_Stinger_death",
     "LevelMusic/Stinger/qg_music_act3_death_stinger", 0},
    {SoundEffectClip::MUSIC_ACTIV_TowerOfTerror_win, 931, "MUSIC_ACTIV_TowerOfTerror_win",
     "LevelMusic/Stinger/qg_music_akt4_the_lich_stinger_win", 0},
    {SoundEffectClip::MUSIC_ACTIV_TowerOfTerror_death, 932, "MUSIC_ACTIV_TowerOfTerror_death",
     "LevelMusic/Stinger/qg_music_akt4_the_lich_stinger_loose", 0},
    {SoundEffectClip::GUI_BUTTON_HOVER, 1000, "GUI_BUTTON_HOVER", "Sfx/Menu/qg_sfx_menu_hover_", 3},
    {SoundEffectClip::GUI_BUTTON_CLICK, 1001, "GUI_BUTTON_CLICK", "Sfx/Menu/qg_sfx_menu_page_turn_button_",
     3},
    {SoundEffectClip::GUI_BUTTON_DISABLED, 1002, "GUI_BUTTON_DISABLED",
     "Sfx/Menu/qg_sfx_menu_button_disabled", 0},
    {SoundEffectClip::GUI_BUTTON_SCREENCHANGE, 1003, "GUI_BUTTON_SCREENCHANGE",
     "Sfx/Menu/qg_sfx_menu_play_button", 0},
    {SoundEffectClip::GUI_SCROLL, 1004, "GUI_SCROLL", "Sfx/Menu/qg_sfx_menu_page_turn_", 3},
    {SoundEffectClip::GUI_HEYAFX, 1010, "GUI_HEYAFX", "Sfx/Menu/qg_sfx_stats_total_score", 0},
    {SoundEffectClip::GUI_THUMBSUP, 1011, "GUI_THUMBSUP", "Sfx/Menu/qg_sfx_stats_thumbs_up_", 4},
    {SoundEffectClip::GUI_STATS, 1012, "GUI_STATS", "Sfx/Menu/qg_sfx_stats_stat_", 5},
    {SoundEffectClip::GUI_LEVELHOVER, 1030, "GUI_LEVELHOVER", "Sfx/Menu/qg_sfx_menu_move_level_selector_", 4},
    {SoundEffectClip::GUI_LEVELSELECT, 1031, "GUI_LEVELSELECT", "Sfx/Menu/qg_sfx_menu_level_start_button", 0},
    {SoundEffectClip::GUI_CHESTPICK, 1040, "GUI_CHESTPICK", "Sfx/Menu/qg_sfx_chestpick_", 4},
    {SoundEffectClip::GUI_FORGEUPGRADE, 1200, "GUI_FORGEUPGRADE", "Sfx/Menu/qg_sfx_menu_Forge", 0},
    {SoundEffectClip::GUI_SKILLUPGRADE, 1210, "GUI_SKILLUPGRADE", "Sfx/Menu/qg_sfx_menu_shop_spell_1", 0},
    {SoundEffectClip::GUI_ATTRIBUTEUPGRADE, 1211, "GUI_ATTRIBUTEUPGRADE",
     "Sfx/Menu/qg_sfx_menu_shop_attributes_1", 0},
    {SoundEffectClip::GUI_EQUIP, 1220, "GUI_EQUIP", "Sfx/Menu/qg_sfx_menu_shop_armor_sets_1", 0},
    {SoundEffectClip::GUI_ACTUNLOCK, 1230, "GUI_ACTUNLOCK", "Sfx/Menu/qg_sfx_menu_act_unlock", 0},
    {SoundEffectClip::GUI_LOSTSOUND, 1020, "GUI_LOSTSOUND",
     "Music/MUSIC EFFECT Orchestral Battle Negative (stereo)", 0},
    {SoundEffectClip::GUI_NEUTRALMUSIC, 1021, "GUI_NEUTRALMUSIC",
     "Music/MUSIC EFFECT Orchestral Battle Neutral (stereo)", 0},
    {SoundEffectClip::GUI_SHOP_BEER, 1110, "GUI_SHOP_BEER", "GUI/shop_beer", 0},
    {SoundEffectClip::GUI_SHOP_CHICKEN, 1115, "GUI_SHOP_CHICKEN", "GUI/shop_chicken", 0},
    {SoundEffectClip::E_BANDITS_AXE1, 2200, "E_BANDITS_AXE1",
     "Sfx/Monster/qg_sfx_monster_bandit_axe_attack_1", 0},
    {SoundEffectClip::E_BANDITS_AXE2, 2201, "E_BANDITS_AXE2",
     "Sfx/Monster/qg_sfx_monster_bandit_axe_attack_2", 0},
    {SoundEffectClip::E_BANDITS_AXE3, 2202, "E_BANDITS_AXE3",
     "Sfx/Monster/qg_sfx_monster_bandit_axe_attack_3", 0},
    {SoundEffectClip::E_BANDITS_AXE4, 2203, "E_BANDITS_AXE4",
     "Sfx/Monster/qg_sfx_monster_bandit_axe_attack_4", 0},
    {SoundEffectClip::E_BANDITS_SWORD1, 2204, "E_BANDITS_SWORD1",
     "Sfx/Monster/qg_sfx_monster_bandit_sabre_attack_1", 0},
    {SoundEffectClip::E_BANDITS_SWORD2, 2205, "E_BANDITS_SWORD2",
     "Sfx/Monster/qg_sfx_monster_bandit_sabre_attack_2", 0},
    {SoundEffectClip::E_BANDITS_SWORD3, 2206, "E_BANDITS_SWORD3",
     "Sfx/Monster/qg_sfx_monster_bandit_sabre_attack_3", 0},
    {SoundEffectClip::E_BANDITS_SWORD4, 2207, "E_BANDITS_SWORD4",
     "Sfx/Monster/qg_sfx_monster_bandit_sabre_attack_4", 0},
    {SoundEffectClip::E_BANDITS_SPEAR1, 2208, "E_BANDITS_SPEAR1",
     "Sfx/Monster/qg_sfx_monster_bandit_spear_attack_1", 0},
    {SoundEffectClip::E_BANDITS_SPEAR2, 2209, "E_BANDITS_SPEAR2",
     "Sfx/Monster/qg_sfx_monster_bandit_spear_attack_2", 0},
    {SoundEffectClip::E_BANDITS_SPEAR3, 2210, "E_BANDITS_SPEAR3",
     "Sfx/Monster/qg_sfx_monster_bandit_spear_attack_3", 0},
    {SoundEffectClip::E_BANDITS_SPEAR4, 2211, "E_BANDITS_SPEAR4",
     "Sfx/Monster/qg_sfx_monster_bandit_spear_attack_4", 0},
    {SoundEffectClip::E_BANDITS_HIT1, 2212, "E_BANDITS_HIT1", "Sfx/Monster/qg_sfx_monster_bandit_all_hit_1",
     0},
    {SoundEffectClip::E_BANDITS_HIT2, 2213, "E_BANDITS_HIT2", "Sfx/Monster/qg_sfx_monster_bandit_all_hit_2",
     0},
    {SoundEffectClip::E_BANDITS_HIT3, 2214, "E_BANDITS_HIT3", "Sfx/Monster/qg_sfx_monster_bandit_all_hit_3",
     0},
    {SoundEffectClip::E_BANDITS_HIT4, 2215, "E_BANDITS_HIT4", "Sfx/Monster/qg_sfx_monster_bandit_all_hit_4",
     0},
    {SoundEffectClip::E_BANDITS_DEATH1, 2216, "E_BANDITS_DEATH1",
     "Sfx/Monster/qg_sfx_monster_bandit_all_death_1", 0},
    {SoundEffectClip::E_BANDITS_DEATH2, 2217, "E_BANDITS_DEATH2",
     "Sfx/Monster/qg_sfx_monster_bandit_all_death_2", 0},
    {SoundEffectClip::E_BANDITS_DEATH3, 2218, "E_BANDITS_DEATH3",
     "Sfx/Monster/qg_sfx_monster_bandit_all_death_3", 0},
    {SoundEffectClip::E_BANDITS_DEATH4, 2219, "E_BANDITS_DEATH4",
     "Sfx/Monster/qg_sfx_monster_bandit_all_death_4", 0},
};

// A member for which GetPath has nothing to give. It needs no name or path column, because the
// expected path is always empty and the error text is built from SoundEffect::Name.
struct Pathless
{
    SoundEffectClip clip;
    // Written out for the same reason as in Expected. It doubles as the trace label, so a failure
    // in the third test shows this number.
    int value;
};

// These eight exist in the enum but have no path. UNDEFINED is 0, so a value-initialised
// SoundEffectClip is one of them and a lookup with it is reported. When one of these members gets
// a path, its row moves to TABLE, and the sum of the two tables stays the same.
const Pathless PATHLESS[] = {{SoundEffectClip::UNDEFINED, 0},
                             {SoundEffectClip::NONE, 1},
                             {SoundEffectClip::PLAYER_UPPERCUT, 142},
                             {SoundEffectClip::E_TROLLMAGE1, 210},
                             {SoundEffectClip::E_TROLLMAGE2, 211},
                             {SoundEffectClip::MUSIC_STINGER_WIN, 815},
                             {SoundEffectClip::MUSIC_STINGER_DEATH, 816},
                             {SoundEffectClip::GUI_LEVELPAGETURN, 1032}};

// The order of the checks matters little between rows, but within a row the path comes last,
// because a failed ASSERT on it leaves the test and skips the rows that follow.
TEST(SoundEffectClip, EveryMemberHasItsValueNameAndPath)
{
    // Ties the tables to the enum: a member added without a row makes the count larger than the
    // sum. Rows are only counted here, so each member must be listed once and in one table only.
    EXPECT_EQ(SoundEffect::MemberCount(), int(std::size(TABLE) + std::size(PATHLESS)));
    // The sum alone would still agree if a member and its row were removed together. The fixed
    // number catches that: with 8 rows in PATHLESS it leaves 206 for TABLE. Update it on purpose
    // when the enum grows or shrinks.
    EXPECT_EQ(SoundEffect::MemberCount(), 214);
    // Placed before the loop so that it covers all lookups in it. The expectation after the loop
    // depends on this capture still being alive.
    LogCapture log;
    for (const Expected& e : TABLE)
    {
        // Adds the member's name to any failure in this pass. Without it a wrong number would not
        // tell which of the many rows it came from.
        SCOPED_TRACE(e.name);
        EXPECT_EQ(int(e.clip), e.value);
        // Name gives a std::string, so this compares the text and not two pointers.
        EXPECT_EQ(SoundEffect::Name(e.clip), e.name);
        // Fetched once and kept, because a clip with a random suffix can give a different path on
        // each call. The prefix and the number checked below must come from the same draw.
        std::string path = SoundEffect::GetPath(e.clip);
        if (e.randomSuffix == 0)
            EXPECT_EQ(path, e.path);
        else
        {
            // rfind with position 0 is a prefix test. It has to be an ASSERT: if the path were
            // shorter than the prefix, the substr below would throw instead of giving a clear
            // failure.
            ASSERT_EQ(path.rfind(e.path, 0), 0u);
            // What remains after the prefix is the number. For GUI_BUTTON_HOVER the prefix is 27
            // characters long, so a path ending in hover_2 leaves "2", which lies within 1 to 3.
            // If nothing or no digit followed, stoi would throw and the test would fail.
            int n = std::stoi(path.substr(std::string(e.path).size()));
            // Numbering starts at 1, so a generator that counts from 0 is caught here, and one
            // that runs past the last variant is caught by the next line. A single draw can miss
            // either mistake, which is why the second test repeats the draw many times.
            EXPECT_GE(n, 1);
            EXPECT_LE(n, e.randomSuffix);
        }
    }
    // A member with a path must be found without any log line, not even a warning. The count
    // covers all rows at once, so a failure here does not say which row logged.
    EXPECT_EQ(log.Lines().size(), 0u);
}

// Complements the range check above, which would also pass if one of the variants were never
// chosen.
TEST(SoundEffectClip, RandomSuffixesCoverOneToN)
{
    // The generator is shared by the whole process. Seeding it here makes its sequence independent
    // of the tests that ran before, so a failure can be repeated.
    Random::Global().Seed(3);
    // Must agree with the rows of TABLE whose randomSuffix is not 0, of which there are seven. The
    // counts are repeated here and not read from TABLE, so a clip that gains a variant has to be
    // changed in both places.
    const std::pair<SoundEffectClip, int> randomClips[] = {
        {SoundEffectClip::GUI_BUTTON_HOVER, 3}, {SoundEffectClip::GUI_BUTTON_CLICK, 3},
        {SoundEffectClip::GUI_SCROLL, 3},       {SoundEffectClip::GUI_THUMBSUP, 4},
        {SoundEffectClip::GUI_STATS, 5},        {SoundEffectClip::GUI_LEVELHOVER, 4},
        {SoundEffectClip::GUI_CHESTPICK, 4}};
    for (auto [clip, n] : randomClips)
    {
        SCOPED_TRACE(SoundEffect::Name(clip));
        // A set keeps each path once, so its size is the number of different variants seen,
        // however often each was drawn.
        std::set<std::string> seen;
        // 200 draws are plenty. If the variants are equally likely, the chance that a given one of
        // five never appears is 0.8 to the power of 200, about 4 in 10 to the power of 20.
        for (int i = 0; i < 200; ++i)
            seen.insert(SoundEffect::GetPath(clip));
        // The equality works in both directions: fewer paths mean that a variant cannot be
        // reached, more mean that a number lies outside the expected count or that the path varies
        // in some other way.
        EXPECT_EQ(int(seen.size()), n);
    }
    // Counting different paths does not tell which numbers they end in: 0 to 4 would also give
    // five. For one clip the endings themselves are therefore collected.
    std::set<char> statEnds;
    // The last character is the whole number only while it has a single digit, which holds for
    // GUI_STATS with its five variants. A clip with ten or more would need the parsing used in the
    // first test.
    for (int i = 0; i < 200; ++i)
        statEnds.insert(SoundEffect::GetPath(SoundEffectClip::GUI_STATS).back());
    // Compares the whole set, so a missing ending and an unexpected one both fail, and the message
    // shows the endings found. The parentheses keep the commas from splitting the macro's
    // arguments.
    EXPECT_EQ(statEnds, (std::set<char>{'1', '2', '3', '4', '5'}));
}

// A lookup that finds nothing is reported but does not stop the caller: it gets an empty string
// back and has to cope with that.
TEST(SoundEffectClip, MembersWithoutPathLogAndGiveNothing)
{
    for (const Pathless& p : PATHLESS)
    {
        SCOPED_TRACE(p.value);
        EXPECT_EQ(int(p.clip), p.value);
        // A new capture in each pass, so that the error line of one member cannot satisfy the
        // check for the next.
        LogCapture log;
        EXPECT_EQ(SoundEffect::GetPath(p.clip), "");
        // The expected text uses Name, the same function the first test checks against literals
        // for the members in TABLE. The literal text for one member follows after the loop.
        EXPECT_TRUE(
            log.Contains(LogLevel::Error, "Cant lookup Sound for SoundEffect: " + SoundEffect::Name(p.clip)));
    }
    // Separate from the captures in the loop, which ended with their passes. It starts empty,
    // which the exact count below needs.
    LogCapture log;
    // The result is dropped on purpose, as only the logging matters here. One call must give one
    // line.
    SoundEffect::GetPath(SoundEffectClip::PLAYER_UPPERCUT);
    // An ASSERT, because the next line reads the first entry, which would not exist if nothing had
    // been logged.
    ASSERT_EQ(log.Lines().size(), 1u);
    // Spelled out in full and compared for equality, whereas the loop only looks for the text and
    // takes the member's name from Name. This fixes the exact wording, with nothing before or
    // after it.
    EXPECT_EQ(log.Lines()[0].text, "Cant lookup Sound for SoundEffect: PLAYER_UPPERCUT");
    // A member that does have a path still gives it after a failed lookup, so the failure leaves
    // nothing behind that disturbs later calls.
    EXPECT_EQ(SoundEffect::GetPath(SoundEffectClip::MUSIC_MAIN_THEME), "Music/Main Menu/qg_music_main_menue");
    // Two members, 520 and 1100, share one path. A path therefore does not identify a clip, and
    // code that needs to know which clip was meant has to keep the enum value.
    EXPECT_EQ(SoundEffect::GetPath(SoundEffectClip::GOLDDROP),
              SoundEffect::GetPath(SoundEffectClip::GUI_SHOP_BUY));
}

} // namespace
} // namespace qg
