#pragma once

#include "engine/scene/component.h"
#include "units/buffs/buff.h"
#include "units/buffs/source_buff.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_buffs.h"

#include <memory>
#include <vector>

namespace qg
{

class StandingObject;

// The buff part of a unit, buff area, shrine, emblem or spawned effect: the
// definitions it carries and the buffs running on it.
class BuffableObject : public UnitBuffs, public HeldPart
{
public:
    using Trigger = SourceBuff::BuffTriggerType;
    using SourceList = std::vector<std::shared_ptr<SourceBuff>>;
    using BuffList = std::vector<std::shared_ptr<Buff>>;

    BuffableObject() = default;
    // A copy carries copies of the definitions (its owner may rewrite them),
    // with the transport links pointing into its own list, and no running buffs.
    BuffableObject(const BuffableObject& other);
    QG_COMPONENT(BuffableObject)
    void TakeSlot(MonoHolder& table) override;

    SourceList sourceBuffs;
    float shrineDurationFactor = 1.0f;

    const BuffList& ActiveBuffs() const { return operatingBuffs; }

    // Each applies the definitions of its trigger to the target; true when at
    // least one applied.
    bool CheckSourceBuffsByMeleeAttack(BuffableObject& target);
    bool CheckSourceBuffsByRangeAttack(BuffableObject& target);
    bool CheckSourceBuffsByHit(BuffableObject& target);
    bool CheckSourceBuffsByCollider(BuffableObject& target);
    bool CheckSourceBuffByUse(BuffableObject& target);
    // Applies the range definitions to every unit within their reach.
    void CheckSourceBuffsByRange();

    // Ages the running buffs and applies the range definitions; nothing
    // while a cutscene runs.
    void UpdateUnit();

    // Adds a new running buff, or refreshes the one of the same kind and sign.
    void TryAddOperatingBuff(std::shared_ptr<Buff> buff);
    void RemoveOperatingBuff(const std::shared_ptr<Buff>& buff);
    void RemoveAllOperatingBuffs() override;
    void ActOnStriker(UnitBuffs& striker) override;
    bool IsFrostBound() const override { return HasBuffType(BuffType::Frost); }
    bool HasBuffType(BuffType type) const { return GetOperatingBuff(type) != nullptr; }
    Buff* GetOperatingBuff(BuffType type) const;
    bool HasSourceBuffType(BuffType type) const { return GetSourceBuff(type) != nullptr; }
    SourceBuff* GetSourceBuff(BuffType type) const;
    void AddSourceBuff(std::shared_ptr<SourceBuff> definition);
    void RemoveSourceBuff(const SourceBuff* definition);

    // The definition at an index of the list; null (logged) outside it.
    std::shared_ptr<SourceBuff> SourceBuffAt(int index) const;

    void Awake() override;

private:
    bool CheckSourceBuffs(Trigger trigger, BuffableObject& target);
    // Makes, links and adds the running buff of one definition.
    void apply(const SourceBuff& definition, BuffableObject& target);
    void updateOperatingBuffs();
    // The first running buff of the kind whose value has the same sign.
    std::shared_ptr<Buff> findTwin(BuffType type, float value) const;

    BuffList operatingBuffs;
    // Reused by the range check of every frame, so that it allocates nothing.
    SourceList rangeWalk;
    std::vector<StandingObject*> rangeUnits;
    std::vector<Ref<BuffableObject>> rangeReached;
    bool walkingRange = false;
};

} // namespace qg
