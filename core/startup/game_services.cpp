/*
 * Fills the link tables with functions that add a mini boss part or find a cutscene, so unit code
 * can reach them without including those classes.
 */
#include "core/startup/game_services.h"

#include "enemies/mini_boss_config.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "levels/cutscene.h"
#include "units/combat/hit_effect_links.h"
#include "units/services/enemy_services.h"
#include "units/services/level_services.h"

namespace qg
{

void ProvideGameServices()
{
    ProvideHitEffectLinks();
    EnemyServices::Links().addMiniBossConfig = [](GameObject& enemy) -> MiniBossPart*
    { return enemy.AddComponent<MiniBossConfig>(); };
    LevelServices::Links().findCutscene = [](World& world, LevelServices::SceneCutscene kind) -> Cutscene*
    {
        // Any kind other than Chest gets the act intro cutscene.
        if (kind == LevelServices::SceneCutscene::Chest)
            return world.FindObjectOfType<CutsceneChest>();
        return world.FindObjectOfType<CutsceneActIV_Intro>();
    };
}

} // namespace qg
