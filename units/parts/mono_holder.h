#pragma once

#include "engine/scene/component.h"

namespace qg
{

class AnimatedObject;
class AttackingObject;
class Attackable;
class AudioHandler;
class BuffableObject;
class CharacterController;
class EnemyRoot;
class EnemyBehaviour;
class EnemyFollower;
class InteractiveObject;
class ItemContainer;
class MovingObject;
class Player;
class SpawnedObject;
class StandingObject;
class Transform;

// The part table of a unit: its sibling parts, each null when the object
// lacks it. Pointers are to parts of the same object and live as long as it;
// an owner that removes a part clears its entry.
class MonoHolder : public Component
{
public:
    MonoHolder() = default;
    MonoHolder(const MonoHolder& other);
    QG_COMPONENT(MonoHolder)

    // The table of the object, made and filled on first use; parts reach
    // their siblings through it from their own Awake.
    static MonoHolder* Of(GameObject& object);

    void Awake() override;
    // Reads the parts from the object again (modelTransform and
    // itemContainer are kept when the object has no such part).
    void Fill();
    bool Filled() const { return filled; }

    Transform* trans = nullptr;
    CharacterController* characterController = nullptr;
    InteractiveObject* interactiveObject = nullptr;
    AnimatedObject* animatedObject = nullptr;
    StandingObject* standingObject = nullptr;
    MovingObject* movingObject = nullptr;
    EnemyFollower* followBehaviour = nullptr;
    Attackable* attackable = nullptr;
    EnemyRoot* enemy = nullptr;
    Player* player = nullptr;
    EnemyBehaviour* enemyBehaviour = nullptr;
    BuffableObject* buffableObject = nullptr;
    AttackingObject* attackingObject = nullptr;
    SpawnedObject* spawnedObject = nullptr;
    Transform* modelTransform = nullptr;
    AudioHandler* audioHandler = nullptr;
    ItemContainer* itemContainer = nullptr;

private:
    bool filled = false;
};

} // namespace qg
