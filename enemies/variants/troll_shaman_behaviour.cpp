/*
 * Adds a revive state that can be entered from cooldown or run and leads back to idle. Two timers
 * steer it: the duration, set on entry, holds the troll in the state, and the cooldown, set on
 * leaving, blocks the next entry. The target is chosen on entry and remembered weakly, and only on
 * leaving is its template handed back to the unit manager.
 */
#include "enemies/variants/troll_shaman_behaviour.h"

#include "core/helpers/asset_library.h"
#include "core/sound/audio_handler.h"
#include "core/state/state.h"
#include "enemies/follow_behaviour.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "units/movement/animated_object.h"
#include "units/movement/moving_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"
#include "world/monsters/monster_template.h"

#include <algorithm>

namespace qg
{

namespace
{
GameObject* bodyOf(const MonsterTemplate& monster)
{
    return monster.spawnedObject.Get();
}

// Drops the height so that the troll turns without tilting. Points on top of each other give the
// zero vector, which the caller must test for, since it is no direction to look in.
Vec3 groundDirection(const Vec3& from, const Vec3& to)
{
    Vec3 d = to - from;
    d.y = 0.0f;
    return glm::length(d) > 1e-5f ? glm::normalize(d) : Vec3(0.0f);
}
} // namespace

void TrollShamanBehaviour::AwakeUnit()
{
    EnemyBehaviour::AwakeUnit();
    revive = std::make_shared<State>("Revive");
    revive->OnEnter.Add([this] { enterRevive(); });
    revive->OnLeave.Add([this] { leaveRevive(); });
    auto canRevive = [this] { return ConditionForRevive(); };
    addBridge(cooldown, revive, canRevive);
    addBridge(run, revive, canRevive);
    addBridge(revive, idle, [this] { return ConditionForIdleFromRevive(); });
}

void TrollShamanBehaviour::UpdateUnit()
{
    EnemyBehaviour::UpdateUnit();
    float dt = Time::DeltaTime();
    // Both timers run down in every state and stop at 0, which means ready for the cooldown and
    // finished for the duration.
    curReviveCooldown = std::max(0.0f, curReviveCooldown - dt);
    curReviveDuration = std::max(0.0f, curReviveDuration - dt);
}

void TrollShamanBehaviour::onStateChangeHandler(State& oldState)
{
    if (CurrentState() == revive.get())
        publish(ActionState::Idle);
    else
        EnemyBehaviour::onStateChangeHandler(oldState);
}

std::shared_ptr<MonsterTemplate> TrollShamanBehaviour::findReviveTarget() const
{
    UnitManager* units = UnitManager::Of(*this);
    if (!units)
        return nullptr;
    Vec3 own = GetTransform()->Position();
    // Entries without a template or a body are skipped. The first match wins, not the nearest:
    // with bodies listed at 9 and then 3 units, the one at 9 is taken.
    for (const auto& monster : units->Revivables())
        if (GameObject* body = monster ? bodyOf(*monster) : nullptr)
            if (glm::length(body->GetTransform().Position() - own) <= maxReviveDistance)
                return monster;
    return nullptr;
}

bool TrollShamanBehaviour::ConditionForRevive() const
{
    // The cooldown is tested first, so the list is searched only when a revive could start.
    return curReviveCooldown <= 0.0f && findReviveTarget() != nullptr;
}

void TrollShamanBehaviour::enterRevive()
{
    if (AnimatedObject* anim = monoHolder->animatedObject.Get())
        anim->CrossFade("cast", castFadeTime());
    curReviveDuration = maxReviveDuration;
    // The condition kept only a yes or no, so the search is repeated here. If it finds nothing
    // now, the troll still casts for the full duration but raises nobody.
    std::shared_ptr<MonsterTemplate> target = findReviveTarget();
    revivingTarget = target;
    stopFollowing();
    MovingObject* moving = monoHolder->movingObject.Get();
    if (moving)
        moving->stopWalking();
    GameObject* body = target ? bodyOf(*target) : nullptr;
    if (!body)
        return;
    Vec3 toBody = groundDirection(GetTransform()->Position(), body->GetTransform().Position());
    if (moving && toBody != Vec3(0.0f))
        moving->SetLookDirection(toBody);
    if (showsCasting())
    {
        // The routine gets the position by value, because the body may be gone when the wait ends.
        StartRoutine(showReviveEffect(body->GetTransform().Position()));
        PlayCastingSound();
    }
}

Routine TrollShamanBehaviour::showReviveEffect(Vec3 at)
{
    co_await WaitForSeconds{0.3f};
    if (AssetLibrary* library = AssetLibrary::Current())
        library->GetPrefabFromPool("Effects/Attacks/SpellVampire", at);
}

void TrollShamanBehaviour::leaveRevive()
{
    // The weak pointer yields null if the template was dropped during the cast; the revive then
    // comes to nothing.
    std::shared_ptr<MonsterTemplate> target = revivingTarget.lock();
    revivingTarget.reset();
    UnitManager* units = UnitManager::Of(*this);
    if (target && units)
    {
        // The place is read before RemoveEnemy, while the body can still be asked for it.
        if (GameObject* body = bodyOf(*target))
            target->position = body->GetTransform().Position();
        units->RemoveEnemy(*target);
        units->AddTemplate(target);
        auto& revivables = units->Revivables();
        // Once off the list, the same template cannot be picked for another revive.
        revivables.erase(std::remove(revivables.begin(), revivables.end(), target), revivables.end());
        if (showsCasting())
            if (AudioHandler* audio = monoHolder->audioHandler.Get())
                audio->Play(SoundType::SpellEffect, target->position);
    }
    // The cooldown starts even when nobody was raised.
    curReviveCooldown = maxReviveCooldown;
    // Without this the troll would stand idle until the hero came to it.
    resumeFollowing();
}

} // namespace qg
