#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

#include <vector>

namespace qg
{

class BuffableObject;
class Collider;

// A trigger volume whose collide definitions act on every attackable unit
// that enters it and, when it ticks, again at intervals while it stays.
class BuffArea : public Component
{
public:
    BuffArea() = default;
    BuffArea(const BuffArea& other);
    QG_COMPONENT(BuffArea)

    // A unit inside, with the seconds since its last application.
    struct RemainingObject
    {
        Ref<BuffableObject> buffable;
        float time = 0.0f;
        float tickTime = 1.0f;
    };

    Event<BuffableObject&> wasTriggered;
    Ref<BuffableObject> buffableObj;
    bool doTick = false;
    float tickTime = 1.0f;

    // Whether the collider has an entry.
    bool IsRemaining(const Collider& collider) const;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other, float stepSeconds) override;

private:
    struct Entry
    {
        Ref<Collider> collider;
        RemainingObject remaining;
    };
    std::vector<Entry> remainingDictionary;

    Entry* find(const Collider& collider);
};

} // namespace qg
