/*
 * Fills hook objects declared by the unit code with functions that reach into enemies, cutscenes
 * and the display, and gives them to the game context to own. Unit code can thus ask about an ogre
 * or show a lifebar without depending on those parts. The lambdas capture nothing and find their
 * target when called. Main::buildContext runs this before the root's managers exist, so no manager
 * may be read while the hooks are being set.
 */
#include "game/game_services.h"

#include "core/context/context.h"
#include "enemies/mini_boss_config.h"
#include "enemies/variants/ogre_slave_behaviour.h"
#include "enemies/variants/spawned_enemy_behaviour.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "levels/cutscenes/scene_cutscenes.h"
#include "ui/display/lifebar_manager.h"
#include "ui/ingame_gui.h"
#include "units/attack/attacking_object.h"
#include "units/combat/attackable.h"
#include "units/combat/hit_effect_links.h"
#include "units/hero/dwarf_attacking_object.h"
#include "units/parts/mono_holder.h"
#include "units/services/enemy_services.h"
#include "units/services/level_services.h"

namespace qg
{

void ProvideGameServices(Context& game)
{
    // Own takes over the object and returns a reference to it, so the hooks can still be filled in
    // after the context owns them.
    Attackable::Hooks& life = game.Own(std::make_unique<Attackable::Hooks>());
    ProvideHitEffectLinks(life);
    // A chained ogre breaking free plays no hit reaction.
    life.holdsHitReaction = [](const Attackable& unit)
    {
        // A unit without this component gives null and so false, which leaves its hit reaction as
        // it was.
        const auto* ogre = unit.GetGameObject()->GetComponent<OgreSlaveBehaviour>();
        return ogre && ogre->isBirthState;
    };
    game.Own(std::make_unique<EnemyServices>()).addMiniBossConfig = [](GameObject& enemy) -> MiniBossPart*
    { return enemy.AddComponent<MiniBossConfig>(); };
    // The display hooks reach the running level's display at each hit, so
    // they hold nothing of a level.
    auto& strikes = game.Own(std::make_unique<DwarfAttackingObject::StrikeHooks>());
    // A target without a transform counts as not summoned; the null test has to come before the
    // transform is followed to its object.
    strikes.isSummonedEnemy = [](const MonoHolder& target) {
        return target.trans &&
               target.trans->GetGameObject()->GetComponent<SpawnedEnemyBehaviour>() != nullptr;
    };
    strikes.lifebarHitTarget = [](Attackable& target)
    {
        // With no lifebar manager at hand the hit is simply not shown; the strike itself goes on.
        if (LifebarManager* bars = Game::LifebarManager())
            bars->HitTarget(&target);
    };
    game.Own(std::make_unique<AttackingObject::Hooks>()).showDamageReportTexts =
        [](AttackingObject* source, Attackable& target, const DamageReport& report)
    {
        if (IngameGui* gui = Game::IngameGui())
            gui->showDamageReportTexts(source, &target, report);
    };
    game.Own(std::make_unique<LevelServices>()).findCutscene = &FindSceneCutscene;
}

} // namespace qg
