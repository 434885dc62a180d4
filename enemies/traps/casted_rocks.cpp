/*
 * Turns an animation event into an area strike. Start finds the animation handler among the
 * children and subscribes HitGround to it; HitGround then damages and pushes back the attackables
 * in range, plays a sound and shakes the camera. The strike has no attacker, so null stands in for
 * one in each call that takes it.
 */
#include "enemies/traps/casted_rocks.h"

#include "core/context/scope.h"
#include "core/sound/audio_handler.h"
#include "engine/scene/game_object.h"
#include "units/attack/attacking_object.h"
#include "units/camera/camera_shaker.h"
#include "units/combat/attackable.h"
#include "units/combat/damage_calculator.h"
#include "units/movement/animation_handler.h"
#include "units/movement/moving_object.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"

namespace qg
{

void CastedRocks::Start()
{
    monoHolder = GetComponent<MonoHolder>();
    audioHandler = GetComponent<AudioHandler>();
    aniHaniHandler = GetGameObject()->GetComponentInChildren<CastedRocksAnimationHandler>(true);
    // Without a handler nothing in this class calls HitGround, and the rocks land without effect.
    if (CastedRocksAnimationHandler* handler = aniHaniHandler.Get())
        groundHandler = handler->OnHitGround.Add([this] { HitGround(); });
    if (audioHandler)
        audioHandler->Play(SoundType::Enabled, GetTransform()->Position());
}

void CastedRocks::OnDestroy()
{
    // The handler captures this component, so it must not outlive it. The Ref is asked again
    // because the child may already be gone.
    if (CastedRocksAnimationHandler* handler = aniHaniHandler.Get())
        handler->OnHitGround.Remove(groundHandler);
}

void CastedRocks::HitGround()
{
    Vec3 centre =
        monoHolder && monoHolder->trans ? monoHolder->trans->Position() : GetTransform()->Position();
    if (UnitManager* units = UnitManager::Of(*this))
        for (Attackable* target : units->getAllAttackablesInArea(GetGameObject(), splashRange, centre))
        {
            // Worked out afresh for each target, with attackDamage 10 and a multiplier of 1.5
            // putting in 15. The damage text and the hit share this one report, so they agree.
            DamageReport report = DamageCalculator::calculateDamage(
                nullptr, *target, DamageEntity(TotalAttackDamage(), 0.0f, 0.0f, 1.0f));
            if (auto hooks = ScopeOf(*this).Find<AttackingObject::Hooks>();
                hooks && hooks->showDamageReportTexts)
                hooks->showDamageReportTexts(nullptr, *target, report);
            target->hit(nullptr, report, true);
            if (MovingObject* moving = target->GetComponent<MovingObject>())
                moving->pushBack(*GetTransform(), enemyKnockBack);
        }
    if (audioHandler)
        audioHandler->Play(SoundType::Attack, GetTransform()->Position());
    if (CameraShaker* shaker = ScopeOf(*this).Find<CameraShaker>().Get())
        shaker->Shake(SHAKE_INTENSITY, SHAKE_DECAY);
}

} // namespace qg
