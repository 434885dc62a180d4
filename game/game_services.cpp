#include "game/game_services.h"

#include "enemies/mini_boss_config.h"
#include "enemies/variants/ogre_slave_behaviour.h"
#include "enemies/variants/spawned_enemy_behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "levels/cutscenes/scene_cutscenes.h"
#include "units/combat/attackable.h"
#include "units/combat/hit_effect_links.h"
#include "units/hero/dwarf_attacking_object.h"
#include "units/parts/mono_holder.h"
#include "units/services/enemy_services.h"
#include "units/services/level_services.h"

namespace qg
{

void ProvideGameServices()
{
    ProvideHitEffectLinks();
    EnemyServices::Links().addMiniBossConfig = [](GameObject& enemy) -> MiniBossPart*
    { return enemy.AddComponent<MiniBossConfig>(); };
    // A chained ogre breaking free plays no hit reaction.
    Attackable::Links().holdsHitReaction = [](const Attackable& unit)
    {
        const auto* ogre = unit.GetGameObject()->GetComponent<OgreSlaveBehaviour>();
        return ogre && ogre->isBirthState;
    };
    DwarfAttackingObject::StrikeLinks().isSummonedEnemy = [](const MonoHolder& target) {
        return target.trans &&
               target.trans->GetGameObject()->GetComponent<SpawnedEnemyBehaviour>() != nullptr;
    };
    LevelServices::Links().findCutscene = &FindSceneCutscene;
}

} // namespace qg
