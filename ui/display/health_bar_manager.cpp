/*
 * Keeps a list of targets, each with the game time of its last action, and decides from it what
 * the HealthBar on the same object shows. AddTarget puts a target on the bar itself only when the
 * list was empty before. Other changes take one path: a kill, a timed-out entry or the end of the
 * permanent mode sets hideAt, Update waits for that time, and hideDelayOver then picks the nearest
 * target or slides the bar out. While permanent is set, that last step does nothing.
 */
#include "ui/display/health_bar_manager.h"

#include "core/context/scope.h"
#include "engine/core/time.h"
#include "engine/scene/game_object.h"
#include "ui/display/health_bar.h"
#include "ui/display/health_bar_tweener.h"
#include "units/combat/attackable.h"
#include "units/hero/player.h"
#include "units/parts/unit_manager.h"

#include <algorithm>
#include <limits>

namespace qg
{

namespace
{
float now()
{
    return float(Time::GameTime());
}
} // namespace

void HealthBarManager::Awake()
{
    healthBar.Reset(GetGameObject()->GetComponent<HealthBar>());
    tweener.Reset(GetGameObject()->GetComponent<HealthBarTweener>());
}

void HealthBarManager::Start()
{
    GetGameObject()->SetActive(false);
}

void HealthBarManager::AddTarget(Attackable& target)
{
    auto known = std::find_if(targets.begin(), targets.end(),
                              [&](const Target& t) { return t.attackable.Get() == &target; });
    // A target is listed at most once; calling again for it only restarts its quiet time and
    // leaves the bar on whatever it shows.
    if (known != targets.end())
    {
        known->lastAction = now();
        return;
    }
    targets.push_back({Ref<Attackable>(&target), now()});
    // A hide delay still pending is left to run: with the last target killed at 10.0 and a new one
    // added at 10.3, hideDelayOver at 10.5 finds the new one and keeps the bar in.
    if (targets.size() == 1)
    {
        if (HealthBarTweener* slide = tweener.Get())
            slide->Show();
        if (HealthBar* bar = healthBar.Get())
            bar->SetCurTarget(&target);
    }
}

void HealthBarManager::KillTarget(Attackable& target)
{
    std::erase_if(targets, [&](const Target& t) { return t.attackable.Get() == &target; });
    startHideDelay();
}

void HealthBarManager::showHealthBarPermanent(Attackable& target)
{
    permanent = true;
    hideAt.reset();
    if (HealthBarTweener* slide = tweener.Get())
        slide->Show();
    if (HealthBar* bar = healthBar.Get())
        bar->SetCurTarget(&target);
}

void HealthBarManager::abortPermanentHealthBar()
{
    permanent = false;
    startHideDelay();
}

void HealthBarManager::startHideDelay()
{
    // Each call moves the end of the delay, so several kills in quick succession lead to a single
    // new choice, 0.5 after the last of them.
    hideAt = now() + hideHealthBarDelay;
}

void HealthBarManager::Update()
{
    float t = now();
    if (t >= nextOutsorting)
    {
        // The sweep runs at most once per interval, so a target last active at 10.0 drops out at
        // the first sweep after 14.0, up to about 0.2 late. Entries whose Attackable is gone leave
        // in the same sweep.
        nextOutsorting = t + outsortingInterval;
        size_t before = targets.size();
        std::erase_if(targets, [t](const Target& target)
                      { return !target.attackable || t - target.lastAction > maxReactionTime; });
        if (targets.size() != before)
            startHideDelay();
    }
    if (hideAt && t >= *hideAt)
    {
        hideAt.reset();
        hideDelayOver();
    }
}

void HealthBarManager::hideDelayOver()
{
    if (permanent)
        return;
    if (Attackable* nearest = nearestToHero())
    {
        if (HealthBar* bar = healthBar.Get())
            bar->SetCurTarget(nearest);
    }
    else if (HealthBarTweener* slide = tweener.Get())
        slide->Hide();
}

Attackable* HealthBarManager::nearestToHero() const
{
    Maybe<UnitManager> units = ScopeOf(*this).Find<UnitManager>();
    Player* hero = units ? units->Hero() : nullptr;
    Attackable* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const Target& target : targets)
    {
        Attackable* a = target.attackable.Get();
        if (!a)
            continue;
        // Without a hero there is no distance to compare, so the live target that was added first
        // wins.
        if (!hero)
            return a;
        float d = glm::distance(a->GetTransform()->Position(), hero->GetTransform()->Position());
        if (d < best)
            best = d, nearest = a;
    }
    return nearest;
}

void HealthBarManager::RemapReferences(const ObjectMap& map)
{
    map.Remap(healthBar);
    map.Remap(tweener);
    for (Target& target : targets)
        map.Remap(target.attackable);
}

} // namespace qg
