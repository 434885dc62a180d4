#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace qg
{

class AudioHandler;
class CastedRocksAnimationHandler;
class MonoHolder;

// Falling rocks: when their landing clip reaches the ground they strike
// everything around the spot, the hero and enemies alike, push it away and
// shake the camera.
class CastedRocks : public Component
{
public:
    QG_COMPONENT(CastedRocks)

    static constexpr float SHAKE_INTENSITY = 0.04f;
    static constexpr float SHAKE_DECAY = 0.007f;

    float attackDamage = 0.0f;
    float attackDamageMultiplier = 1.0f;
    float splashRange = 2.0f;
    float enemyKnockBack = 0.0f;

    float TotalAttackDamage() const { return attackDamage * attackDamageMultiplier; }

    void Start() override;
    void OnDestroy() override;
    void HitGround();

private:
    MonoHolder* monoHolder = nullptr;
    Ref<CastedRocksAnimationHandler> aniHaniHandler;
    AudioHandler* audioHandler = nullptr;
    HandlerId groundHandler = 0;
};

} // namespace qg
