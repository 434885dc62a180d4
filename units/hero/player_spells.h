#pragma once

#include "core/records/energy.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "units/loot/mana_pool.h"

#include <functional>
#include <optional>
#include <string>

namespace qg
{

class CollectableBuff;
class EmblemSkill;
class StandingObject;

// A spell of the equipped skill: its effect and its cast clip with the clip's
// length.
struct SpellInfo
{
    std::function<void()> spellExecution;
    std::string animationName = "spell";
    float animationTime = 0.0f;
};

// The hero's spell part. It owns the mana gauge that globes and level-ups
// fill and the mana bar shows, and it shatters frozen enemies. The spells of
// the third action button stay dormant: the part switches itself off when it
// is made, so it never readies a spell and CanCastSpell stays false.
class PlayerSpells : public Component, public ManaPool
{
public:
    QG_COMPONENT(PlayerSpells)

    static constexpr float MIN_BUFF_CAST_COST = 1.0f;
    static constexpr const char* burstingIcePrefab = "Units/Enemys/BurstingUnit/BurstingUnit";

    Energy& Mana() override { return mana; }
    const Energy& Mana() const { return mana; }

    // Leaves the shattered-ice figure where the unit stood, lets it die
    // without colliders and destroys its object.
    static void BurstingIce(StandingObject& unit);

    // The equipped skill; none without the game-wide managers.
    EmblemSkill* Skill() const;
    const SpellInfo* GetSpellInfo() const { return spellInfo ? &*spellInfo : nullptr; }
    float CastTimeLength() const { return spellInfo ? spellInfo->animationTime : 0.0f; }
    // A skill that drains mana over time needs some mana; any other its cost
    // as a share of the gauge.
    bool HasEnoughManaForSpell() const;
    bool HasCooldown() const { return cooldown > 0.0f; }
    bool HasBuffSpellRunning() const { return bool(buff); }
    // The running buff spell's life used, from 0 to 1.
    float BuffSpellProgress() const;
    float CooldownProgress() const;
    bool CanCastSpell() const;
    // Runs the spell, takes its cost off the gauge and starts the cooldown.
    void Cast();

    void Awake() override;
    void Update() override;

private:
    bool heroCanAct() const;

    Energy mana{0.0f, 1.0f};
    std::optional<SpellInfo> spellInfo;
    // The emblem of a running buff spell; the dormant spells never start one.
    Ref<CollectableBuff> buff;
    float cooldown = 0.0f;
};

} // namespace qg
