/*
 * Declares a coin burst with its settings and the running state that Start fills and Update
 * advances.
 */
#pragma once

#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/component.h"

#include <vector>

namespace qg
{

class GameObject;
class Transform;

// A short burst of coins where gold was paid.
class CoinSpawner : public Component
{
public:
    QG_COMPONENT(CoinSpawner)

    Ref<GameObject> coinObject;
    int numberOfCoins = 5;
    float lifeTime = 2.2f;
    // Divides lifeTime and multiplies the frame step, so it must stay above zero.
    int animationSpeedScale = 3;
    float velocity = 5.0f;
    float gravity = 4.0f;
    float distributionRadius = 0.6f;
    // Index i means the same coin in all three lists, so they must grow together.
    std::vector<Transform*> coins;
    std::vector<float> velocities;
    std::vector<Vec3> directions;
    double endTime = 0.0;

    void Start() override;
    void Update() override;
    void RemapReferences(const ObjectMap& map) override;
};

} // namespace qg
