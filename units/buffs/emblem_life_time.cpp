/*
 * Reads emblem skills from the part's scope and writes the lifetimes they give into the emblem's
 * source buff definitions. ApplyEmblemLifeTime walks a small table of weapon kinds, and the first
 * kind the emblem carries decides its own lifetime and that of the buff it hands on. The handed-on
 * time grows only with a learned ultimate skill.
 */
#include "units/buffs/emblem_life_time.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "engine/core/log.h"
#include "units/buffs/buffable_object.h"
#include "units/services/progression_services.h"

#include <string>

namespace qg
{

namespace
{
EmblemSkill* skillOf(const Component& part, const char* id)
{
    auto skills = ScopeOf(part).Find<EmblemSkills>();
    return skills ? skills->GetEmblemSkill(id) : nullptr;
}

// The base duration grown by the skill's rank; the base without the skill.
float grownDuration(const Component& part, const char* id)
{
    // The skill is asked to grow the base even when it is not learned; LearnedEmblemSkill is the
    // stricter lookup.
    EmblemSkill* skill = skillOf(part, id);
    return skill ? skill->Grown(Props::SKILL_BASE_DURATION) : Props::SKILL_BASE_DURATION;
}
} // namespace

EmblemSkill* LearnedEmblemSkill(const Component& part, const char* id)
{
    EmblemSkill* skill = skillOf(part, id);
    return skill && skill->Learned() ? skill : nullptr;
}

float ApplyEmblemLifeTime(BuffableObject& emblem)
{
    // The emblem's linger: its own kind and, for ice and vampire, what its
    // weapon hands on to the struck.
    struct Kind
    {
        BuffType weapon;
        const char* effect;
        BuffType handedOn;
        float handedOnTime;
        const char* ultimate;
    };
    static const Kind kinds[] = {
        {BuffType::FireWeapon, "fire_effect", BuffType::FireWeapon, 0.0f, nullptr},
        {BuffType::IceWeapon1, "ice_effect", BuffType::Frost, Props::SKILL_ICE_FREEZETIME, "ice_ultimate"},
        {BuffType::VampireWeapon, "vampire_effect", BuffType::Vampire, Props::SKILL_VAMPIRE_INFECT_TIME,
         "vampire_ultimate"},
    };
    for (const Kind& kind : kinds)
    {
        SourceBuff* weapon = emblem.GetSourceBuff(kind.weapon);
        if (!weapon)
            continue;
        float lifeTime = grownDuration(emblem, kind.effect);
        weapon->maxLifeTime = lifeTime;
        // Fire must leave here: its handedOn names the weapon kind itself, so the step below would
        // overwrite the lifetime just set with 0.
        if (!kind.ultimate)
            return lifeTime;
        if (SourceBuff* handedOn = emblem.GetSourceBuff(kind.handedOn))
        {
            // The plain time is written first and Grown starts from the table's constant, so
            // calling this again never compounds an earlier growth.
            handedOn->maxLifeTime = kind.handedOnTime;
            if (EmblemSkill* ultimate = LearnedEmblemSkill(emblem, kind.ultimate))
            {
                handedOn->maxLifeTime = ultimate->Grown(kind.handedOnTime);
                if (kind.handedOn == BuffType::Frost)
                    LogMessage("CUR FREEZE TIME: " + std::to_string(handedOn->maxLifeTime));
            }
        }
        return lifeTime;
    }
    return Props::SKILL_BASE_DURATION;
}

} // namespace qg
