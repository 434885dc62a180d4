#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

#include <functional>

namespace qg
{

class IPooledObject;
using PooledObjectHandler = std::function<void(IPooledObject*)>;

// What every object lent out by a GameObjectPool does.
class IPooledObject
{
public:
    virtual ~IPooledObject() = default;
    // isDisabled: raised by the object when it is finished.
    virtual HandlerId SubscribeIsDisabled(PooledObjectHandler handler) = 0;
    virtual void UnsubscribeIsDisabled(HandlerId id) = 0;
    // isDestroyed: raised when the object is destroyed while a pool owns it.
    virtual HandlerId SubscribeIsDestroyed(PooledObjectHandler handler) = 0;
    virtual void UnsubscribeIsDestroyed(HandlerId id) = 0;
    virtual bool isUsedByObjectPool() const = 0;
    virtual void SetIsUsedByObjectPool(bool value) = 0;
    // Active again when lent out; inactive when back in the pool.
    virtual void ToggleOn() = 0;
    virtual void ToggleOff() = 0;
};

// Base of the pooled objects: projectiles, ground effects, pooled sounds.
// Subclasses call NotifyDisabled when they are done, which sends them back
// to their pool.
class PooledObject : public Component, public IPooledObject
{
public:
    QG_COMPONENT(PooledObject)

    HandlerId SubscribeIsDisabled(PooledObjectHandler handler) override
    {
        return isDisabled.Add(std::move(handler));
    }
    void UnsubscribeIsDisabled(HandlerId id) override { isDisabled.Remove(id); }
    HandlerId SubscribeIsDestroyed(PooledObjectHandler handler) override
    {
        return isDestroyed.Add(std::move(handler));
    }
    void UnsubscribeIsDestroyed(HandlerId id) override { isDestroyed.Remove(id); }
    bool isUsedByObjectPool() const override { return _isUseByObjectPool; }
    void SetIsUsedByObjectPool(bool value) override { _isUseByObjectPool = value; }
    void ToggleOn() override;
    void ToggleOff() override;

    bool isActive() const { return _isActive; }

    void OnDestroy() override;

protected:
    void NotifyDisabled() { isDisabled.Raise(this); }
    // Done: back to the pool that made it, or, for a copy made without a
    // pool, destroyed at the end of the frame.
    void ReturnOrDestroy();
    void NotifyDestroyed() { isDestroyed.Raise(this); }

    bool _isActive = true;
    Event<IPooledObject*> isDisabled;
    Event<IPooledObject*> isDestroyed;
    bool _isUseByObjectPool = false;
};

} // namespace qg
