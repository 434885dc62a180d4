#pragma once

#include "core/helpers/pooled_object.h"
#include "engine/core/handle.h"
#include "engine/core/maths.h"
#include "engine/scene/game_object.h"

#include <optional>
#include <unordered_map>
#include <vector>

namespace qg
{

// The pool of one template's objects. Objects are lent by Pop and come back
// by raising isDisabled (or by Push); the most recently returned object is
// lent first. An object is idle (in _pool) or lent (in _activeObjects),
// never both; a destroyed one leaves both lists. The template must outlive
// the pool; the pool may end before its objects.
class GameObjectPool
{
public:
    // The template's PooledObject part is what the pool copies; without one
    // the pool logs "No PooledObject found at <name>" and lends nothing.
    GameObjectPool(const GameObject* templateObject, Transform* parent);
    ~GameObjectPool();
    GameObjectPool(const GameObjectPool&) = delete;
    GameObjectPool& operator=(const GameObjectPool&) = delete;

    IPooledObject* Pop(std::optional<Vec3> position = std::nullopt);
    void Push(IPooledObject* item);

    size_t IdleCount() const { return _pool.size(); }
    size_t LentCount() const { return _activeObjects.size(); }

private:
    // The pool's handlers stay on an object for its whole life, so lending
    // and returning allocate nothing; a return raised while idle is ignored.
    struct Subscriptions
    {
        Ref<PooledObject> object;
        HandlerId disabled = 0;
        HandlerId destroyed = 0;
        bool lent = false;
    };

    PooledObject* createObject(std::optional<Vec3> position);
    void onDisabled(IPooledObject* item);
    void onDestroyed(IPooledObject* item);
    static void removeFrom(std::vector<Ref<PooledObject>>& list, const PooledObject* object);

    const PooledObject* templatePart = nullptr;
    Ref<GameObject> _parent; // may be none
    std::vector<Ref<PooledObject>> _pool;
    std::vector<Ref<PooledObject>> _activeObjects;
    std::unordered_map<const PooledObject*, Subscriptions> subscriptions;
};

} // namespace qg
