/*
 * Rolls the dodge and the critical hit, applies the reduced damage to the target and then settles
 * life steal and reflection with the attacker's own life part.
 */
#include "units/combat/damage_calculator.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "units/combat/attackable.h"

#include <algorithm>

namespace qg
{

DamageReport DamageCalculator::calculateDamage(Component* source, Attackable& target,
                                               const DamageEntity& damage)
{
    DamageReport report;
    Random& random = Random::Global();
    if (random.Value() < target.chanceToDodge)
    {
        report.wasDodged = true;
        return report;
    }
    float d = damage.damage;
    if (random.Value() < damage.critChanceInPerc)
    {
        report.wasCrit = true;
        d *= damage.critDamageInPerc;
    }
    // The cap keeps a reduction above 1 from turning damage into healing. 10 damage with a
    // critical factor of 2 and a reduction of 0.25 gives 15.
    d *= 1.0f - std::min(target.damageReduction, 1.0f);
    target.applyDamage(d);
    // The computed damage, not the life lost: an invincible target still reports it.
    report.totalDamage = d;
    report.targetDied = !target.HasHealth();
    if (!source)
        return report;
    report.lifeSteal = d * damage.lifeStealInPerc;
    report.damageReflected = d * target.damageReflect;
    Attackable* own = source->GetGameObject()->GetComponent<Attackable>();
    if (!own)
        return report;
    if (report.lifeSteal > 0.0f)
        own->Heal(report.lifeSteal);
    // Goes straight to applyDamage, so reflected damage is not dodged, reduced or reflected again.
    if (target.damageReflect > 0.0f)
        own->applyDamage(report.damageReflected);
    return report;
}

} // namespace qg
