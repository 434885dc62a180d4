/*
 * Decides whether the hero may cast, runs the spell and charges mana and cooldown for it, and also
 * shatters frozen units. Cast leaves its checks to CanCastSpell and spends nothing when that
 * fails. The equipped skill is looked up anew on each call, so the cost follows a change of skill
 * at once.
 */
#include "units/hero/player_spells.h"

#include "core/context/scope.h"
#include "core/data/props.h"
#include "core/helpers/asset_library.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "units/camera/gameplay_cam.h"
#include "units/combat/attackable.h"
#include "units/loot/collectable_buff.h"
#include "units/parts/standing_object.h"
#include "units/services/progression_services.h"

#include <algorithm>

namespace qg
{

void PlayerSpells::Awake()
{
    // The spells of the third action button are not part of this game: the
    // button works the emblem slot.
    SetEnabled(false);
}

void PlayerSpells::BurstingIce(StandingObject& unit)
{
    GameObject* self = unit.GetGameObject();
    Vec3 at = unit.GetTransform()->Position();
    // The shards clear themselves away once their burst is over.
    if (AssetLibrary* library = AssetLibrary::Current())
        if (GameObject* shards = library->Get(burstingIcePrefab))
            library->GetPrefab(shards, at, AssetLibrary::FX_LIFE_DURATION);
    // Death is handled while the object still exists, so die has to come before Destroy.
    if (Attackable* life = self->GetComponent<Attackable>())
        life->die(true);
    Destroy(self);
}

EmblemSkill* PlayerSpells::Skill() const
{
    auto skills = ScopeOf(*this).Find<EmblemSkills>();
    return skills ? skills->CurrentEmblemSkill() : nullptr;
}

bool PlayerSpells::HasEnoughManaForSpell() const
{
    EmblemSkill* skill = Skill();
    if (!skill)
        return false;
    if (skill->DoesCostManaOverTime())
        return !mana.IsEmpty();
    // A cost of 0.4 needs a gauge at least 40 percent full; an equal share is enough.
    return mana.Proportion() >= skill->ManaCost();
}

float PlayerSpells::CooldownProgress() const
{
    // Runs from 0 right after a cast to 1 when ready: with a constant of 10 and 4 left, it gives
    // 0.6.
    return (Props::SPELL_GENERIC_COOLDOWN - cooldown) / Props::SPELL_GENERIC_COOLDOWN;
}

float PlayerSpells::BuffSpellProgress() const
{
    const CollectableBuff* emblem = buff.Get();
    if (!emblem || emblem->maxLifeTime <= 0.0f)
        return 0.0f;
    return std::clamp(emblem->CurLifeTime() / emblem->maxLifeTime, 0.0f, 1.0f);
}

bool PlayerSpells::heroCanAct() const
{
    // A missing camera counts as no cutscene, but a missing Attackable counts as unable to act.
    if (auto cam = ScopeOf(*this).Find<GameplayCam>(); cam && cam->IsInCutScene())
        return false;
    Attackable* life = GetGameObject()->GetComponent<Attackable>();
    return life && life->IsAlive();
}

bool PlayerSpells::CanCastSpell() const
{
    if (!heroCanAct() || !spellInfo || HasBuffSpellRunning() || HasCooldown())
        return false;
    return HasEnoughManaForSpell();
}

void PlayerSpells::Cast()
{
    // This check also guarantees that spellInfo holds a value, which the dereference below needs.
    if (!CanCastSpell())
        return;
    if (spellInfo->spellExecution)
        spellInfo->spellExecution();
    if (EmblemSkill* skill = Skill())
        mana.LosePortion(skill->ManaCost());
    cooldown = Props::SPELL_GENERIC_COOLDOWN;
}

void PlayerSpells::Update()
{
    cooldown = std::max(0.0f, cooldown - Time::DeltaTime());
}

} // namespace qg
