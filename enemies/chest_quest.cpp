/*
 * Turns hits on an invincible chest into either a hint or its opening. KeeperDefeated sets the
 * flag that HandleChestGotHit tests first and starts a check, repeated each second, that plays the
 * sparkles while no enemy is near. Both use enemyNear, so the sparkles and the chest's answer to a
 * hit follow the same rule. Start subscribes to the chest's hit event and OnDestroy undoes it.
 */
#include "enemies/chest_quest.h"

#include "core/context/scope.h"
#include "core/data/xpath_helper.h"
#include "engine/core/routine.h"
#include "engine/render/components/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/object_map.h"
#include "units/combat/attackable.h"
#include "units/parts/mono_holder.h"
#include "units/parts/unit_manager.h"
#include "units/services/level_flow.h"
#include "units/services/ui_services.h"

namespace qg
{

namespace
{

void notify(const Component& part, const std::string& text)
{
    if (LevelDisplay* display = ScopeOf(part).Get<LevelDisplay>())
        display->ShowNotification(text, "");
}

} // namespace

void ChestQuest::Start()
{
    if (XpathHelper* found = ScopeOf(*this).Find<XpathHelper>().Get())
    {
        XpathHelper& texts = *found;
        messageChestKeeper = texts.GetLangRoot("ingameGui/notifications/chest/defeatChestkeepers");
        messageEnemies = texts.GetLangRoot("ingameGui/notifications/chest/defeatEnemies");
        messageLootChest = texts.GetLangRoot("ingameGui/notifications/chest/lootChest");
    }
    monoHolder = MonoHolder::Of(*GetGameObject());
    if (Attackable* life = monoHolder->attackable.Get())
    {
        hitHandler = life->OnHit.Add([this] { HandleChestGotHit(); });
        subscribed = true;
        // Hits must not wear the chest down; it dies through HandleChestGotHit instead.
        life->SetInvincible(true);
        life->lowPriority = true;
    }
    if (ParticleSystem* shine = sparkles.Get())
        shine->Stop();
}

void ChestQuest::OnDestroy()
{
    // The handler captures this, so it must not outlive the component.
    if (subscribed && monoHolder && monoHolder->attackable)
        monoHolder->attackable->OnHit.Remove(hitHandler);
    subscribed = false;
}

void ChestQuest::KeeperDefeated()
{
    chestkeeperDead = true;
    notify(*this, messageLootChest);
    // One check for the rest of the level, however many keepers fall.
    if (!watching)
        StartRoutine(watchArea());
    watching = true;
}

// Has no exit of its own: it runs on after the chest is open, until the routine is stopped from
// outside.
Routine ChestQuest::watchArea()
{
    for (;;)
    {
        checkArea();
        co_await WaitForSeconds{1.0f};
    }
}

Routine ChestQuest::endBurst()
{
    co_await WaitForSeconds{0.3f};
    // The area check may still call Play on these sparkles, so the burst is ended through the
    // emission flag.
    if (ParticleSystem* burst = sparkles.Get())
        burst->emissionEnabled = false;
}

void ChestQuest::checkArea()
{
    ParticleSystem* shine = sparkles.Get();
    if (!shine)
        return;
    // Just stopped, it still shows its last sparks; it must start again all the same.
    if (enemyNear())
        shine->Stop();
    else
        shine->Play();
}

bool ChestQuest::enemyNear() const
{
    // Without a unit manager no enemy counts as near, which lets the chest open.
    UnitManager* units = UnitManager::Of(*this);
    return units && !units->getAllEnemiesInArea(GetGameObject(), enemyRange).empty();
}

void ChestQuest::HandleChestGotHit()
{
    // Opened: the dead chest takes no further hit.
    if (monoHolder && monoHolder->attackable && monoHolder->attackable->IsDead())
        return;
    // The order picks the hint: with the keeper alive and enemies near, the player is told of the
    // keeper.
    if (!chestkeeperDead)
    {
        notify(*this, messageChestKeeper);
        return;
    }
    if (enemyNear())
    {
        notify(*this, messageEnemies);
        return;
    }
    if (LevelEndings* endings = ScopeOf(*this).Get<LevelEndings>())
        endings->OpenChest();
    if (monoHolder && monoHolder->attackable)
        monoHolder->attackable->die(false);
    if (ParticleSystem* shine = sparkles.Get())
    {
        shine->startSpeed = 7.0f;
        shine->velocityOverLifetimeEnabled = true;
        shine->velocityOverLifetime.y = 0.0f;
        shine->Play();
        StartRoutine(endBurst());
    }
}

void ChestQuest::RemapReferences(const ObjectMap& map)
{
    map.Remap(sparkles);
}

} // namespace qg
