/*
 * Finds the hero through the unit manager and answers which collider belongs to an object or to
 * the hero.
 */
#include "levels/quests/quest_item_parts.h"

#include "core/context/context.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "units/parts/unit_manager.h"

namespace qg
{

GameObject* QuestItemParts::Hero(const Context& scope)
{
    UnitManager* units = scope.Get<UnitManager>();
    return units ? units->HeroObject() : nullptr;
}

bool QuestItemParts::IsHero(const Context& scope, const Collider& other)
{
    GameObject* hero = Hero(scope);
    if (!hero)
        return false;
    // Climbs from the collider towards the root, so a collider on a child object of the hero
    // counts too.
    for (const Transform* t = other.GetTransform(); t; t = t->Parent())
        if (t->GetGameObject() == hero)
            return true;
    return false;
}

Collider* QuestItemParts::ColliderOf(GameObject& object)
{
    // A collider on the object itself wins over one below it.
    if (Collider* own = object.GetComponent<Collider>())
        return own;
    return object.GetComponentInChildren<Collider>(true);
}

} // namespace qg
