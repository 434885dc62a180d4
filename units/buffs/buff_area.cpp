/*
 * Applies the collide definitions of the BuffableObject on its own game object to units entering a
 * trigger volume. Entering applies them once; with doTick set, a successful entry is also
 * recorded, and the stay callback applies them again whenever that entry's clock fills. Update
 * drives the area's own BuffableObject, so buffs and range definitions on it advance too.
 */
#include "units/buffs/buff_area.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "units/buffs/buffable_object.h"
#include "units/combat/attackable.h"

#include <algorithm>

namespace qg
{

// A copy starts with nobody inside and finds its own buff part.
BuffArea::BuffArea(const BuffArea& other) : Component(other), doTick(other.doTick), tickTime(other.tickTime)
{
}

void BuffArea::Awake()
{
    buffableObj = GetGameObject()->GetComponent<BuffableObject>();
}

void BuffArea::Update()
{
    if (BuffableObject* own = buffableObj.Get())
        own->UpdateUnit();
}

BuffArea::Entry* BuffArea::find(const Collider& collider)
{
    for (Entry& entry : remainingDictionary)
        if (entry.collider.Get() == &collider)
            return &entry;
    return nullptr;
}

bool BuffArea::IsRemaining(const Collider& collider) const
{
    return const_cast<BuffArea*>(this)->find(collider) != nullptr;
}

void BuffArea::OnTriggerEnter(Collider& other)
{
    // Clears entries whose collider is gone and an earlier entry of this collider, so coming back
    // in starts its clock at zero and never leaves two entries.
    std::erase_if(remainingDictionary,
                  [&other](const Entry& e) { return !e.collider || e.collider.Get() == &other; });
    BuffableObject* own = buffableObj.Get();
    GameObject* body = other.GetGameObject();
    if (!own || !body || !body->GetComponent<Attackable>())
        return;
    BuffableObject* unit = body->GetComponent<BuffableObject>();
    if (!unit || !own->CheckSourceBuffsByCollider(*unit))
        return;
    if (doTick)
        remainingDictionary.push_back(
            Entry{Ref<Collider>(&other), RemainingObject{Ref<BuffableObject>(unit), 0.0f, tickTime}});
    wasTriggered.Raise(*unit);
}

void BuffArea::OnTriggerStay(Collider& other, float stepSeconds)
{
    Entry* entry = find(other);
    BuffableObject* own = buffableObj.Get();
    if (!entry || !own)
        return;
    RemainingObject& r = entry->remaining;
    r.time += stepSeconds;
    if (r.time < r.tickTime)
        return;
    // The excess carries over: with tickTime 1.0, 0.75 plus a step of 0.5 applies once and leaves
    // 0.25.
    r.time = std::max(r.time - r.tickTime, 0.0f);
    Ref<BuffableObject> unit = r.buffable;
    if (!unit)
        return;
    own->CheckSourceBuffsByCollider(*unit.Get());
    if (unit)
        wasTriggered.Raise(*unit.Get());
}

} // namespace qg
