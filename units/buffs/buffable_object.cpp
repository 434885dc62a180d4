/*
 * Hands out a unit's buffs and keeps those running on it. A trigger check walks this unit's
 * sourceBuffs, matches trigger and layer, and calls apply, which either refreshes a twin on the
 * target or adds a new Buff to the target's operatingBuffs. UpdateUnit ages the running list first
 * and then applies the range definitions. Starting, ticking or ending a buff can reach back into
 * both lists, so the walks use copies or recheck their place, and a buff leaves the list before
 * its End is called.
 */
#include "units/buffs/buffable_object.h"

#include "core/context/scope.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "units/camera/gameplay_cam.h"
#include "units/parts/mono_holder.h"
#include "units/parts/standing_object.h"
#include "units/parts/unit_manager.h"

#include <algorithm>

namespace qg
{

BuffableObject::BuffableObject(const BuffableObject& other)
    : UnitBuffs(other), shrineDurationFactor(other.shrineDurationFactor)
{
    sourceBuffs.reserve(other.sourceBuffs.size());
    for (const auto& definition : other.sourceBuffs)
        sourceBuffs.push_back(std::make_shared<SourceBuff>(*definition));
    // The copied definitions still point at the other object's transport targets. Each link is
    // moved to the same position in this list, so a link to the other's third definition becomes
    // one to our third; a target outside that list becomes null. This needs its own pass, since a
    // target may stand later in the list than the definition that links to it.
    for (const auto& definition : sourceBuffs)
        if (definition->transportBuff)
        {
            auto at =
                std::find(other.sourceBuffs.begin(), other.sourceBuffs.end(), definition->transportBuff);
            definition->transportBuff =
                at != other.sourceBuffs.end() ? sourceBuffs[size_t(at - other.sourceBuffs.begin())] : nullptr;
        }
}

void BuffableObject::Awake()
{
    if (MonoHolder* holder = GetGameObject()->GetComponent<MonoHolder>())
        holder->buffableObject = this;
}

bool BuffableObject::CheckSourceBuffsByMeleeAttack(BuffableObject& target)
{
    return CheckSourceBuffs(Trigger::TriggerOnMeleeAttack, target);
}

bool BuffableObject::CheckSourceBuffsByRangeAttack(BuffableObject& target)
{
    return CheckSourceBuffs(Trigger::TriggerOnRangeAttack, target);
}

bool BuffableObject::CheckSourceBuffsByHit(BuffableObject& target)
{
    return CheckSourceBuffs(Trigger::TriggerOnHit, target);
}

void BuffableObject::ActOnStriker(UnitBuffs& striker)
{
    // A striker whose buff part is another kind of UnitBuffs gets nothing.
    if (auto* target = dynamic_cast<BuffableObject*>(&striker))
        CheckSourceBuffsByHit(*target);
}

bool BuffableObject::CheckSourceBuffsByCollider(BuffableObject& target)
{
    return CheckSourceBuffs(Trigger::TriggerOnCollide, target);
}

bool BuffableObject::CheckSourceBuffByUse(BuffableObject& target)
{
    return CheckSourceBuffs(Trigger::TriggerOnUse, target);
}

bool BuffableObject::CheckSourceBuffs(Trigger trigger, BuffableObject& target)
{
    // A buff applied here may end others that change this list (a death
    // strike ends the hero's enchantment and its transported definition), so
    // the walk goes over the definitions as they were.
    SourceList definitions = sourceBuffs;
    // Held as a handle and tested on every round, because one applied buff may remove the target
    // before the next definition is reached.
    Ref<BuffableObject> aim(&target);
    bool applied = false;
    for (const auto& definition : definitions)
    {
        BuffableObject* t = aim.Get();
        if (!t)
            break;
        if (definition->triggerType != trigger || !definition->AppliesToLayer(t->GetGameObject()->Layer()))
            continue;
        apply(*definition, *t);
        applied = true;
    }
    // True means that at least one definition matched trigger and layer, even if it only refreshed
    // a running twin.
    return applied;
}

void BuffableObject::CheckSourceBuffsByRange()
{
    UnitManager* registry = UnitManager::Of(*this);
    if (!registry || walkingRange ||
        std::none_of(sourceBuffs.begin(), sourceBuffs.end(),
                     [](const auto& d) { return d->triggerType == Trigger::TriggerOnRange; }))
        return;
    // Over the definitions as they were, as in CheckSourceBuffs.
    walkingRange = true;
    // rangeWalk, rangeUnits and rangeReached are members reused from call to call. A nested call
    // would overwrite them in the middle of the walk, which is why walkingRange turns it away at
    // the top.
    rangeWalk.assign(sourceBuffs.begin(), sourceBuffs.end());
    for (const auto& definition : rangeWalk)
    {
        if (definition->triggerType != Trigger::TriggerOnRange)
            continue;
        // The units found are turned into handles before the first apply, since a buff on one unit
        // may remove another and leave its plain pointer in rangeUnits dangling.
        rangeReached.clear();
        registry->getAllUnitsInArea(GetGameObject(), definition->areaRange, rangeUnits);
        for (StandingObject* unit : rangeUnits)
            if (BuffableObject* buffable = unit->GetGameObject()->GetComponent<BuffableObject>())
                if (definition->AppliesToLayer(buffable->GetGameObject()->Layer()))
                    rangeReached.emplace_back(buffable);
        for (const Ref<BuffableObject>& unit : rangeReached)
            if (BuffableObject* t = unit.Get())
                apply(*definition, *t);
    }
    // Also lets go of the shared definitions, so one removed during the walk is not kept alive
    // until the next.
    rangeWalk.clear();
    rangeReached.clear();
    walkingRange = false;
}

void BuffableObject::apply(const SourceBuff& definition, BuffableObject& target)
{
    // A twin already running is refreshed; the new buff would only be dropped
    // (range definitions land here every frame).
    if (std::shared_ptr<Buff> twin = target.findTwin(definition.type, definition.value))
    {
        twin->resetBuff();
        return;
    }
    auto buff = std::make_shared<Buff>(target, definition);
    buff->AddBuffProjection(definition.buffProjection);
    buff->AddStatusIcon(definition.iconAtlas, definition.iconName);
    // Projection, icon and transport have to be set before the buff is added, because adding it
    // starts it at once and Start reads them.
    buff->checkTransport(*this);
    target.TryAddOperatingBuff(std::move(buff));
}

// Twins share type and sign, not strength, and zero counts as positive. A running 5 is the twin of
// a new 8, which is then dropped with its value; 5 and -5 are no twins and run side by side.
std::shared_ptr<Buff> BuffableObject::findTwin(BuffType type, float value) const
{
    auto sign = [](float v) { return v < 0.0f ? -1 : 1; };
    for (const auto& running : operatingBuffs)
        if (running->type == type && sign(running->value) == sign(value))
            return running;
    return nullptr;
}

void BuffableObject::UpdateUnit()
{
    // A cut scene holds back both steps: running buffs do not age and range definitions do not
    // apply.
    if (auto cam = ScopeOf(*this).Find<GameplayCam>(); cam && cam->IsInCutScene())
        return;
    updateOperatingBuffs();
    CheckSourceBuffsByRange();
}

void BuffableObject::updateOperatingBuffs()
{
    float dt = Time::DeltaTime();
    for (size_t i = 0; i < operatingBuffs.size();)
    {
        // Held here: a tick may kill the unit, which ends the whole list.
        std::shared_ptr<Buff> buff = operatingBuffs[i];
        buff->Update(dt);
        // If the buff at index 1 of three was removed by its own tick, the third has moved to
        // index 1 and comes next; stepping on would skip it.
        if (i >= operatingBuffs.size() || operatingBuffs[i] != buff)
            continue; // the list changed under the tick; look at this index again
        // Removal moves the next buff into this index, so i advances only when the buff stays. A
        // lifetime of exactly 0 is not over yet.
        if (buff->curLifeTime < 0.0f)
            RemoveOperatingBuff(buff);
        else
            ++i;
    }
}

void BuffableObject::TryAddOperatingBuff(std::shared_ptr<Buff> buff)
{
    // Checked here as well as in apply, so that callers who add a buff directly also keep to one
    // buff per type and sign.
    if (std::shared_ptr<Buff> twin = findTwin(buff->type, buff->value))
    {
        twin->resetBuff();
        return;
    }
    // Listed before it starts, so that if Start sets off the ending of all buffs, this one is
    // reached too.
    operatingBuffs.push_back(buff);
    buff->Start(false);
}

void BuffableObject::RemoveOperatingBuff(const std::shared_ptr<Buff>& buff)
{
    // The argument may refer to an element of operatingBuffs itself, which the erase would
    // overwrite or destroy. The copy keeps the buff alive until End has returned.
    std::shared_ptr<Buff> held = buff;
    auto at = std::find(operatingBuffs.begin(), operatingBuffs.end(), held);
    // A buff already taken out is left alone, so a repeated removal does not end it twice.
    if (at == operatingBuffs.end())
        return;
    operatingBuffs.erase(at);
    held->End(false);
}

void BuffableObject::RemoveAllOperatingBuffs()
{
    // Taken out first, so an ending that reaches back here finds none twice.
    BuffList ending;
    // A buff added while these are ending goes into the emptied list and keeps running.
    ending.swap(operatingBuffs);
    for (const auto& buff : ending)
        buff->End(false);
}

// Matches by type alone, so with a positive and a negative buff of one type running, the one added
// first is returned. The list keeps ownership: the pointer is good only while the buff lives.
Buff* BuffableObject::GetOperatingBuff(BuffType type) const
{
    for (const auto& buff : operatingBuffs)
        if (buff->type == type)
            return buff.get();
    return nullptr;
}

SourceBuff* BuffableObject::GetSourceBuff(BuffType type) const
{
    for (const auto& definition : sourceBuffs)
        if (definition->type == type)
            return definition.get();
    return nullptr;
}

void BuffableObject::AddSourceBuff(std::shared_ptr<SourceBuff> definition)
{
    if (definition)
        sourceBuffs.push_back(std::move(definition));
}

void BuffableObject::RemoveSourceBuff(const SourceBuff* definition)
{
    // Compares addresses, not contents, so an equal copy of the definition is not removed.
    auto at = std::find_if(sourceBuffs.begin(), sourceBuffs.end(),
                           [definition](const auto& d) { return d.get() == definition; });
    if (at != sourceBuffs.end())
        sourceBuffs.erase(at);
}

std::shared_ptr<SourceBuff> BuffableObject::SourceBuffAt(int index) const
{
    // With three definitions, 0 to 2 are valid; an index of -1 is logged like other bad ones and
    // gives null.
    if (index >= 0 && index < int(sourceBuffs.size()))
        return sourceBuffs[size_t(index)];
    LogError(GetGameObject()->Name() + ": transport index " + std::to_string(index) + " outside its " +
             std::to_string(sourceBuffs.size()) + " buff definitions");
    return nullptr;
}

void BuffableObject::TakeSlot(MonoHolder& table)
{
    MonoHolder::Take(table.buffableObject, *this);
}

} // namespace qg
