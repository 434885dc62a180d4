/*
 * Tracks the heroes in a volume through the enter and exit callbacks and polls that list from a
 * frame counter, so the handler runs again and again while a hero stays inside. Awake supplies a
 * predicate and a collider where none was set.
 */
#include "enemies/bosses/trigger_zone.h"

#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "units/hero/player.h"

#include <algorithm>

namespace qg
{

void TriggerZone::Awake()
{
    if (!shouldTrigger)
        shouldTrigger = &TriggerZone::TriggerAlways;
    if (Collider* own = GetComponent<Collider>())
        own->SetTrigger(true);
    else
    {
        auto* box = GetGameObject()->AddComponent<BoxCollider>();
        box->SetSize(Vec3(10.0f));
        box->SetTrigger(true);
    }
}

void TriggerZone::OnTriggerEnter(Collider& other)
{
    Player* hero = other.GetGameObject()->GetComponent<Player>();
    if (!hero)
        return;
    // A hero entering with several colliders must still be listed once, or the handler would run
    // twice for the same hero.
    if (std::none_of(players.begin(), players.end(), [&](const Ref<Player>& p) { return p.Get() == hero; }))
        players.emplace_back(hero);
}

void TriggerZone::OnTriggerExit(Collider& other)
{
    Player* hero = other.GetGameObject()->GetComponent<Player>();
    // Entries whose hero is gone go too.
    std::erase_if(players, [&](const Ref<Player>& p) { return !p || p.Get() == hero; });
}

void TriggerZone::Update()
{
    if (++ticker < framesUntilCheck)
        return;
    ticker = 0;
    if (!shouldTrigger || !trigger)
        return;
    // A handler may change the list.
    std::vector<Ref<Player>> inside = players;
    for (const Ref<Player>& ref : inside)
        if (Player* hero = ref.Get(); hero && shouldTrigger(*this, *hero))
            trigger(*this, *hero);
}

} // namespace qg
