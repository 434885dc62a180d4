#pragma once

#include "engine/core/handle.h"
#include "engine/scene/component.h"

namespace qg
{

// A door of a boss arena as its fight director drives it; the levels'
// gates are these.
class ArenaGate
{
public:
    virtual void openGate(bool withSound) = 0;
    virtual void closeGate(bool withSound) = 0;
    // Whether the hero coming near opens it.
    virtual void SetAutoOpen(bool value) = 0;

protected:
    ~ArenaGate() = default;
};

// A switch of a boss arena that the hero strikes; the levels' hit buttons
// are these.
class ArenaButton
{
public:
    virtual bool ButtonPressed() const = 0;
    // Rewinding after a reset; it cannot be pressed meanwhile.
    virtual bool IsResetting() const = 0;
    virtual void Reset() = 0;

protected:
    ~ArenaButton() = default;
};

// A weak handle to a part seen through one of its interfaces: null once
// the part is gone.
template <class I> class PartRef
{
public:
    PartRef() = default;
    explicit PartRef(I* part) : part(part), owner(dynamic_cast<Component*>(part)) {}

    I* Get() const { return owner ? part : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    Component* Owner() const { return owner.Get(); }

private:
    I* part = nullptr;
    Ref<Component> owner;
};

} // namespace qg
