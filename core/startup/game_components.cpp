/*
 * Fills a component registry with the game's component types under their text names, and a
 * resource store with the loader for sound sets. Simple components are registered here together
 * with the members that text may set, while larger groups add themselves to the same registry
 * through their own functions. One property has no member behind it and runs a local function that
 * adds buttons to a placeholder screen instead.
 */
#include "core/startup/game_components.h"

#include "core/helpers/asset_library.h"
#include "core/sound/audio_handler.h"
#include "core/helpers/custom_time.h"
#include "core/startup/fading_sequence.h"
#include "core/data/font_localizer.h"
#include "core/startup/game.h"
#include "core/startup/level_manager.h"
#include "core/startup/main.h"
#include "core/records/performance_optimizer.h"
#include "core/startup/placeholder_screen.h"
#include "core/sound/sound_manager.h"
#include "core/sound/sound_scheme.h"
#include "core/startup/splash_intro.h"
#include "engine/anim/animation_components.h"
#include "engine/assets/component_registry.h"
#include "progression/achievement_updater.h"
#include "progression/levelmenu/level_menu_components.h"
#include "engine/physics/physics_components.h"
#include "engine/ui/ui_components.h"
#include "levels/cutscene.h"
#include "ui/controls/control_components.h"
#include "ui/display/display_components.h"
#include "units/attack/attacking_object.h"
#include "units/combat/attackable.h"
#include "units/parts/unit_components.h"
#include "ui/lifebar_manager.h"
#include "ui/screen_components.h"
#include "ui/screens/statistic_components.h"
#include "units/camera/camera_action_effects.h"
#include "units/camera/camera_shaker.h"
#include "units/hero/control_manager.h"
#include "units/camera/gameplay_cam.h"
#include "units/hero/player.h"
#include "world/scenery/ao_baker.h"
#include "world/water/water_area.h"

namespace qg
{

namespace
{
// The level's developer panel offers the endings until the level display
// has its own controls.
bool addEndingChoices(PlaceholderScreen& screen, std::string_view value)
{
    // Text that cannot be read as a bool returns false, so the caller can tell it from a valid
    // "off", which returns true and adds no choices.
    bool on = false;
    if (!ParseInto(value, on))
        return false;
    if (!on)
        return true;
    // Each callback asks Game for the level manager when it runs and captures nothing. A choice
    // used while there is no level manager does nothing, and no pointer from an earlier level can
    // be left behind in it.
    screen.AddChoice("Open the chest", [] {
        if (LevelManager* endings = Game::LevelManager())
            endings->OpenChest();
    });
    screen.AddChoice("Complete the story quest", [] {
        if (LevelManager* endings = Game::LevelManager())
            endings->QuestComplete();
    });
    screen.AddChoice("Die", [] {
        if (LevelManager* endings = Game::LevelManager())
            endings->LostGame();
    });
    return true;
}
} // namespace

// The strings are the keys that data uses, separate from the C++ names, so renaming a class or
// member does not require a new key, but changing a key breaks the data that uses it.
void RegisterGameComponents(ComponentRegistry& registry)
{
    registry.Register<Main>("Main");
    registry.Register<FadingSequence>("FadingSequence").Field("tweenDuration", &FadingSequence::tweenDuration);
    registry.Register<SplashIntro>("SplashIntro");
    registry.Register<Game>("Game");
    registry.Register<PerformanceOptimizer>("PerformanceOptimizer");
    registry.Register<AchievementUpdater>("AchievementUpdater");
    // The key "screen" fills the member screenName, so the two must not be assumed equal. The key
    // "levelEndings" stores nothing itself: its text goes to addEndingChoices.
    registry.Register<PlaceholderScreen>("PlaceholderScreen")
        .Field("screen", &PlaceholderScreen::screenName)
        .Field("leadsTo", &PlaceholderScreen::leadsTo)
        .Field("inCorner", &PlaceholderScreen::inCorner)
        .Property("levelEndings", addEndingChoices);
    RegisterScreenComponents(registry);
    RegisterLevelMenuComponents(registry);
    RegisterControlComponents(registry);
    RegisterDisplayComponents(registry);
    RegisterStatisticComponents(registry);
    registry.Register<LifebarManager>("LifebarManager");
    registry.Register<GameplayCam>("GameplayCam")
        .Field("followDamp", &GameplayCam::followDamp)
        .Field("targetOffset", &GameplayCam::targetOffset)
        .Reference("EffectSnow", &GameplayCam::EffectSnow);
    registry.Register<CameraShaker>("CameraShaker")
        .Field("shakePosition", &CameraShaker::shakePosition)
        .Field("shakeRotation", &CameraShaker::shakeRotation)
        .Field("shakeInLateUpdate", &CameraShaker::shakeInLateUpdate);
    registry.Register<GUICameraShaker>("GUICameraShaker");
    registry.Register<CameraActionEffects>("CameraActionEffects");
    // Both cutscene types here are the ones ProvideGameServices searches the world for by class,
    // and each takes its duration from data.
    registry.Register<CutsceneChest>("CutsceneChest").Field("duration", &CutsceneChest::duration);
    registry.Register<CutsceneActIV_Intro>("CutsceneActIV_Intro").Field("duration", &CutsceneActIV_Intro::duration);
    registry.Register<ControlManager>("ControlManager");
    // From here on most groups keep their own lists of names. A new part of such a group belongs
    // in that group's function, which adds to the registry passed along.
    AssetLibrary::RegisterComponents(registry);
    SoundManager::RegisterComponents(registry);
    Attackable::RegisterComponents(registry);
    AttackingObject::RegisterComponents(registry);
    RegisterUnitComponents(registry);
    Player::RegisterComponents(registry);
    RegisterPhysicsComponents(registry);
    RegisterAnimationComponents(registry);
    RegisterUiComponents(registry);
    registry.Register<FontLocalizer>("FontLocalizer");
    AOBaker::RegisterComponent(registry);
    WaterArea::RegisterComponent(registry);
}

// Registers the sound set loader ahead of the first request. SoundScheme::Load checks for a loader
// in the shared store and adds one itself if this has not been done there.
void RegisterGameResources(ResourceStore& store)
{
    SoundScheme::Register(store);
}

} // namespace qg
