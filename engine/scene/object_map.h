#pragma once

#include "engine/core/handle.h"

#include <unordered_map>

namespace qg
{

class GameObject;
class Component;

// Original-to-copy pairs of one instantiation, for remapping references that
// point into the copied tree. References to anything outside stay as they are.
class ObjectMap
{
public:
    void Add(const Tracked* original, Tracked* copy) { pairs[original] = copy; }
    Tracked* Find(const Tracked* original) const
    {
        auto it = pairs.find(original);
        return it == pairs.end() ? nullptr : it->second;
    }
    template <class T> void Remap(Ref<T>& ref) const
    {
        if (T* original = ref.Get())
            if (Tracked* copy = Find(original))
                ref.Reset(static_cast<T*>(copy));
    }
    template <class T> void Remap(T*& pointer) const
    {
        if (pointer)
            if (Tracked* copy = Find(pointer))
                pointer = static_cast<T*>(copy);
    }

private:
    std::unordered_map<const Tracked*, Tracked*> pairs;
};

} // namespace qg
