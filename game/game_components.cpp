/*
 * Fills the component registry with the names under which scene and template files refer to the
 * game's types, and the resource store with the sound scheme. Some types are registered right here
 * with the members that data may set; the rest come in through group functions or static functions
 * of the classes themselves. The strings are the contract with the data files and are independent
 * of the C++ names. BootGame runs both functions once, before it loads a scene.
 */
#include "game/game_components.h"

#include "core/data/font_localizer.h"
#include "core/data/font_replacer.h"
#include "core/devtools/devtools_components.h"
#include "core/helpers/asset_library.h"
#include "core/helpers/custom_time.h"
#include "core/records/performance_optimizer.h"
#include "core/screens/fading_sequence.h"
#include "core/sound/audio_handler.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_scheme.h"
#include "enemies/bosses/boss_components.h"
#include "enemies/darkmage/dark_mage_components.h"
#include "enemies/enemy_components.h"
#include "enemies/props/prop_components.h"
#include "enemies/summons/summon_components.h"
#include "enemies/towers/tower_components.h"
#include "enemies/traps/trap_components.h"
#include "engine/anim/animation_components.h"
#include "engine/assets/component_registry.h"
#include "engine/physics/physics_components.h"
#include "engine/ui/registry/ui_components.h"
#include "game/game.h"
#include "game/level_ending_keys.h"
#include "game/level_manager.h"
#include "game/main.h"
#include "game/placeholder_screen.h"
#include "game/splash_intro.h"
#include "levels/cutscenes/cutscene_components.h"
#include "levels/houses/house_components.h"
#include "levels/quests/quest_components.h"
#include "levels/story/story_components.h"
#include "progression/achievements/achievement_updater.h"
#include "progression/levelmenu/level_menu_components.h"
#include "progression/progression_components.h"
#include "ui/controls/control_components.h"
#include "ui/display/display_components.h"
#include "ui/screen_components.h"
#include "ui/screens/statistic_components.h"
#include "ui/tutorial/tutorial_components.h"
#include "ui/windows/window_components.h"
#include "units/attack/attacking_object.h"
#include "units/buffs/buff_components.h"
#include "units/camera/camera_action_effects.h"
#include "units/camera/camera_components.h"
#include "units/camera/camera_shaker.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/loot/loot_components.h"
#include "units/movement/control_manager.h"
#include "units/movement/movement_components.h"
#include "units/parts/unit_components.h"
#include "units/projectiles/projectile_components.h"
#include "world/scenery/ao_baker.h"
#include "world/water/water_area.h"

namespace qg
{

// Register ties a type to its name, and the chained Field and Reference calls tie a data key to a
// member pointer. A type with no chained calls is known by name, but this registration exposes
// none of its members to data. A new component needs an entry here, or in one of the functions
// called from here, before a scene file can name it.
void RegisterGameComponents(ComponentRegistry& registry)
{
    // The root is an ordinary component: it comes to life when a loaded scene names it, which is
    // why BootGame checks for it after loading the main menu.
    registry.Register<Main>("Main");
    // Main adds this component itself when its object has none. The tweenDuration from data then
    // plays no part and the member keeps its default.
    registry.Register<FadingSequence>("FadingSequence")
        .Field("tweenDuration", &FadingSequence::tweenDuration);
    registry.Register<SplashIntro>("SplashIntro");
    registry.Register<Game>("Game");
    registry.Register<PerformanceOptimizer>("PerformanceOptimizer");
    registry.Register<AchievementUpdater>("AchievementUpdater");
    // The key "screen" fills the member screenName, so key and member differ here. Renaming the
    // member leaves the data files valid; renaming the key does not.
    registry.Register<PlaceholderScreen>("PlaceholderScreen")
        .Field("screen", &PlaceholderScreen::screenName)
        .Field("leadsTo", &PlaceholderScreen::leadsTo)
        .Field("inCorner", &PlaceholderScreen::inCorner);
    // Registered whether or not the developer keys are on, so a scene naming it loads in either
    // case. The Enabled flag is tested later, in its Update.
    registry.Register<LevelEndingKeys>("LevelEndingKeys");
    RegisterScreenComponents(registry);
    RegisterQuestComponents(registry);
    RegisterTutorialComponents(registry);
    RegisterLevelMenuComponents(registry);
    RegisterControlComponents(registry);
    RegisterDisplayComponents(registry);
    RegisterStatisticComponents(registry);
    RegisterWindowComponents(registry);
    RegisterStoryComponents(registry);
    RegisterProgressionComponents(registry);
    registry.Register<GameplayCam>("GameplayCam")
        .Field("followDamp", &GameplayCam::followDamp)
        .Field("targetOffset", &GameplayCam::targetOffset)
        .Reference("EffectSnow", &GameplayCam::EffectSnow);
    registry.Register<CameraShaker>("CameraShaker")
        .Field("shakePosition", &CameraShaker::shakePosition)
        .Field("shakeRotation", &CameraShaker::shakeRotation)
        .Field("shakeInLateUpdate", &CameraShaker::shakeInLateUpdate);
    registry.Register<GUICameraShaker>("GUICameraShaker");
    RegisterCameraComponents(registry);
    RegisterDevtoolsComponents(registry);
    registry.Register<CameraActionEffects>("CameraActionEffects");
    RegisterCutsceneComponents(registry);
    registry.Register<ControlManager>("ControlManager");
    // This class and several below register through a static member function. Being a member, such
    // a function can also bind private fields, which a free function without friend access could
    // not.
    AssetLibrary::RegisterComponents(registry);
    SoundManager::RegisterComponents(registry);
    Attackable::RegisterComponents(registry);
    AttackingObject::RegisterComponents(registry);
    RegisterUnitComponents(registry);
    RegisterMovementComponents(registry);
    RegisterLootComponents(registry);
    RegisterProjectileComponents(registry);
    RegisterBuffComponents(registry);
    RegisterEnemyComponents(registry);
    RegisterBossComponents(registry);
    RegisterDarkMageComponents(registry);
    RegisterTrapComponents(registry);
    RegisterSummonComponents(registry);
    RegisterPropComponents(registry);
    RegisterTowerComponents(registry);
    RegisterHouseComponents(registry);
    Player::RegisterComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterUiComponents(registry);
    // Main looks for this component on the root, adds it if missing, and sets its ReplaceFont hook
    // in code, so there is nothing to read from data here.
    registry.Register<FontLocalizer>("FontLocalizer");
    // The two replacers share one pattern: a reference entry, an SD and an HD entry, and a
    // resolution cut-off. Their keys differ in case, "referenceFonts" here against
    // "ReferenceAtlas" below, and must stay as the data files spell them.
    registry.Register<FontReplacer>("FontReplacer")
        .Field("referenceFonts", &FontReplacer::referenceFonts)
        .Field("SDFonts", &FontReplacer::SDFonts)
        .Field("HDFonts", &FontReplacer::HDFonts)
        .Field("HDResolutionCutOff", &FontReplacer::HDResolutionCutOff);
    // Has its own HDResolutionCutOff, so changing the font replacer's value in data does not move
    // the point at which the atlases switch.
    registry.Register<AtlasReplacer>("AtlasReplacer")
        .Field("ReferenceAtlas", &AtlasReplacer::ReferenceAtlas)
        .Field("HDAtlas", &AtlasReplacer::HDAtlas)
        .Field("SDAtlas", &AtlasReplacer::SDAtlas)
        .Field("HDResolutionCutOff", &AtlasReplacer::HDResolutionCutOff);
    AOBaker::RegisterComponent(registry);
    WaterArea::RegisterComponent(registry);
}

// Resource kinds go to their own store rather than the component registry. BootGame calls this in
// the same one-time block, so a new kind added here is also known before the first scene loads.
void RegisterGameResources(ResourceStore& store)
{
    SoundScheme::Register(store);
}

} // namespace qg
