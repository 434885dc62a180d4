#include "core/startup/game_services.h"

#include "core/startup/fading_sequence.h"
#include "core/startup/main.h"
#include "core/startup/screen_manager.h"
#include "enemies/mini_boss_config.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "levels/cutscene.h"
#include "levels/services/screen_links.h"
#include "units/combat/hit_effect_links.h"
#include "units/services/enemy_services.h"
#include "units/services/level_services.h"

namespace qg
{

namespace
{
void provideScreenLinks()
{
    using Screens = ScreenManager::Screens;
    ScreenLinks& links = ScreenLinks::Links();
    links.selectedLevel = [] { return Main::Instance() ? Main::ScreenManager().SelectedLevel() : 0; };
    links.setSelectedLevel = [](int level)
    {
        if (Main::Instance())
            Main::ScreenManager().SetSelectedLevel(level);
    };
    links.lastSelected = [] { return Main::Instance() ? Main::ScreenManager().LastSelected() : 0; };
    links.changeScreen = [](ScreenLinks::Target target)
    {
        if (!Main::Instance())
            return;
        static constexpr Screens screens[] = {Screens::Game, Screens::Statistic, Screens::Credits,
                                              Screens::LevelMenu, Screens::MainMenu};
        Main::ScreenManager().ChangeScreen(screens[size_t(target)]);
    };
    links.playerStats = []() -> PlayerStats* { return Main::Instance() ? &Main::PlayerStats() : nullptr; };
    links.gameData = []() -> XpathHelper* { return Main::Instance() ? &Main::XPath() : nullptr; };
    links.fadeOut = [](float seconds)
    {
        if (Main::Instance())
            Main::FadingSequence().FadeOut(seconds);
    };
}
} // namespace

void ProvideGameServices()
{
    ProvideHitEffectLinks();
    EnemyServices::Links().addMiniBossConfig = [](GameObject& enemy) -> MiniBossPart*
    { return enemy.AddComponent<MiniBossConfig>(); };
    LevelServices::Links().findCutscene = [](World& world, LevelServices::SceneCutscene kind) -> Cutscene*
    {
        if (kind == LevelServices::SceneCutscene::Chest)
            return world.FindObjectOfType<CutsceneChest>();
        return world.FindObjectOfType<CutsceneActIV_Intro>();
    };
    provideScreenLinks();
}

} // namespace qg
