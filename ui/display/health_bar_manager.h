#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/object_map.h"

#include <optional>
#include <vector>

namespace qg
{

class Attackable;
class HealthBar;
class HealthBarTweener;

// Tracks the enemies in a fight for a health bar on the same object: the
// first target slides the bar in, targets quiet for a while drop out, and
// after a short delay the bar shows the remaining target nearest to the
// hero or slides out. The bar switches itself off on its first frame; the
// level does not feed it.
class HealthBarManager : public Component
{
public:
    QG_COMPONENT(HealthBarManager)

    struct Target
    {
        Ref<Attackable> attackable;
        float lastAction = 0.0f; // game time
    };

    static constexpr float outsortingInterval = 0.2f;
    static constexpr float maxReactionTime = 4.0f;
    static constexpr float hideHealthBarDelay = 0.5f;

    std::vector<Target> targets;

    // Adds the target or refreshes its last action; the first one slides
    // the bar in and shows it.
    void AddTarget(Attackable& target);
    void KillTarget(Attackable& target);
    // Holds the bar in on this target until aborted.
    void showHealthBarPermanent(Attackable& target);
    void abortPermanentHealthBar();

    bool HideDelayRunning() const { return hideAt.has_value(); }
    bool Permanent() const { return permanent; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void RemapReferences(const ObjectMap& map) override;

private:
    void startHideDelay();
    void hideDelayOver();
    Attackable* nearestToHero() const;

    Ref<HealthBar> healthBar;
    Ref<HealthBarTweener> tweener;
    float nextOutsorting = 0.0f;
    std::optional<float> hideAt;
    bool permanent = false;
};

} // namespace qg
