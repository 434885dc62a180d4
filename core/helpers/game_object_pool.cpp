/*
 * Lends copies of one template and takes them back for reuse. Pop takes an idle object or creates
 * one, and subscribes to a new object's events once. From then on an object that raises isDisabled
 * while lent comes back through onDisabled and Push, and a destroyed one is forgotten through
 * onDestroyed. The lent flag and the two lists must change together, since the flag decides
 * whether a disable event counts as a return.
 */
#include "core/helpers/game_object_pool.h"

#include "core/helpers/game_object_factory.h"
#include "engine/core/log.h"

#include <algorithm>

namespace qg
{

GameObjectPool::GameObjectPool(const GameObject* templateObject, Transform* parent)
    : _parent(parent ? parent->GetGameObject() : nullptr)
{
    if (templateObject)
        templatePart = templateObject->GetComponent<PooledObject>();
    if (!templatePart)
        LogError("No PooledObject found at " +
                 (templateObject ? templateObject->Name() : std::string("(none)")));
}

GameObjectPool::~GameObjectPool()
{
    // Objects may outlive the pool: take our handlers off them.
    for (auto& [key, s] : subscriptions)
        if (PooledObject* o = s.object.Get())
        {
            if (s.disabled)
                o->UnsubscribeIsDisabled(s.disabled);
            o->UnsubscribeIsDestroyed(s.destroyed);
        }
}

PooledObject* GameObjectPool::createObject(std::optional<Vec3> position)
{
    if (!templatePart)
    {
        LogError("GameObjectPool has no template");
        return nullptr;
    }
    // Passing the PooledObject part picks the component overload, which returns the same part on
    // the copy and keeps the template's rotation.
    PooledObject* object = GameObjectFactory::Instantiate(templatePart, position.value_or(Vec3(0.0f)));
    if (object && _parent)
        object->GetTransform()->SetParent(&_parent->GetTransform());
    return object;
}

IPooledObject* GameObjectPool::Pop(std::optional<Vec3> position)
{
    PooledObject* object = nullptr;
    // Dead entries are dropped along the way until a live object turns up or the list is empty.
    while (!object && !_pool.empty())
    {
        object = _pool.back().Get(); // null when destroyed unnoticed
        _pool.pop_back();
    }
    if (object)
    {
        // Without a position a reused object stays where it was last, while a new one starts at
        // the origin.
        if (position)
            object->GetTransform()->SetPosition(*position);
        object->ToggleOn();
    }
    else
    {
        object = createObject(position);
        if (!object)
            return nullptr;
        object->SetIsUsedByObjectPool(true);
        Subscriptions& s = subscriptions[object];
        s.object = object;
        // Both handlers capture this, which is why the destructor must remove them from objects
        // still alive.
        s.destroyed = object->SubscribeIsDestroyed([this](IPooledObject* item) { onDestroyed(item); });
        s.disabled = object->SubscribeIsDisabled([this](IPooledObject* item) { onDisabled(item); });
    }
    _activeObjects.emplace_back(object);
    subscriptions[object].lent = true;
    return object;
}

void GameObjectPool::Push(IPooledObject* item)
{
    auto* object = dynamic_cast<PooledObject*>(item);
    if (!object || !object->Alive())
        return;
    object->ToggleOff();
    // Looked up with find, because operator[] would add an entry for an object this pool never
    // subscribed to.
    if (auto it = subscriptions.find(object); it != subscriptions.end())
        it->second.lent = false;
    removeFrom(_activeObjects, object);
    // Pushing an object twice must not list it twice, or two later Pops would lend it to two users
    // at once.
    if (std::none_of(_pool.begin(), _pool.end(),
                     [&](const Ref<PooledObject>& r) { return r.Get() == object; }))
        _pool.emplace_back(object);
}

void GameObjectPool::onDisabled(IPooledObject* item)
{
    auto it = subscriptions.find(dynamic_cast<PooledObject*>(item));
    if (it != subscriptions.end() && it->second.lent)
        Push(item);
}

void GameObjectPool::onDestroyed(IPooledObject* item)
{
    auto* object = dynamic_cast<PooledObject*>(item);
    removeFrom(_activeObjects, object);
    removeFrom(_pool, object);
    // The key is a raw address, so the entry has to go: a later object at the same address would
    // otherwise inherit it.
    subscriptions.erase(object);
}

void GameObjectPool::removeFrom(std::vector<Ref<PooledObject>>& list, const PooledObject* object)
{
    // Dead entries go too.
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Ref<PooledObject>& r) { return !r.Get() || r.Get() == object; }),
               list.end());
}

} // namespace qg
