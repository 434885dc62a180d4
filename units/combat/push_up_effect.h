#pragma once

#include "engine/scene/component.h"

namespace qg
{

class MonoHolder;

// Lifts the unit's model up and back down along a half sine; idle between
// lifts and kept for the unit's life.
class PushUpEffect : public Component
{
public:
    QG_COMPONENT(PushUpEffect)

    static constexpr float pushUpHeight = 4.0f;

    // Starts a lift of the given seconds from the rest position.
    void Show(float time);
    bool IsActive() const { return isActive; }

    void Update() override;
    void RemapReferences(const ObjectMap& map) override;

    MonoHolder* monoHolder = nullptr;
    bool isActive = false;
    double startTime = 0.0;
    float showDuration = 0.0f;
};

} // namespace qg
