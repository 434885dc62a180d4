#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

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
class MonoHolder;
class MovingObject;
class Player;
class SpawnedObject;
class StandingObject;
class UnitBuffs;

// A part with a slot in its object's table. The table knows these parts only
// by name; each puts itself in its slot when the table fills.
class HeldPart
{
public:
    virtual void TakeSlot(MonoHolder& table) = 0;

protected:
    ~HeldPart() = default;
};

// The part table of a unit: its sibling parts, each null when the object
// lacks it or the part was removed since.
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
    // Reads the parts from the object again (the model and
    // itemContainer are kept when the object has no such part).
    void Fill();
    bool Filled() const { return filled; }

    // For HeldPart::TakeSlot: the first part of a kind on the object wins.
    template <class T, class Part> static void Take(Ref<T>& slot, Part& part)
    {
        if (!slot)
            slot.Reset(&part);
    }

    // The object's own transform, which goes with it.
    Transform* trans = nullptr;
    // The model child's transform; null once that child is gone.
    Transform* ModelTransform() const { return model ? &model->GetTransform() : nullptr; }
    void SetModel(Transform* modelTransform)
    {
        model = modelTransform ? modelTransform->GetGameObject() : nullptr;
    }
    Ref<CharacterController> characterController;
    Ref<InteractiveObject> interactiveObject;
    Ref<AnimatedObject> animatedObject;
    Ref<StandingObject> standingObject;
    Ref<MovingObject> movingObject;
    Ref<EnemyFollower> followBehaviour;
    Ref<Attackable> attackable;
    Ref<EnemyRoot> enemy;
    Ref<Player> player;
    Ref<EnemyBehaviour> enemyBehaviour;
    Ref<BuffableObject> buffableObject;
    // The same part as the lower parts see it.
    Ref<UnitBuffs> buffs;
    Ref<AttackingObject> attackingObject;
    Ref<SpawnedObject> spawnedObject;
    Ref<AudioHandler> audioHandler;
    Ref<ItemContainer> itemContainer;

private:
    Ref<GameObject> model;
    bool filled = false;
};

} // namespace qg
