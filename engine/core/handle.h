#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

namespace qg
{

// Base of everything a Ref<T> may point at. Each live object owns a slot in
// one table; the slot's generation moves on when the object dies, so every
// Ref to it reads null from then on. Main thread only.
class Tracked
{
public:
    Tracked();
    virtual ~Tracked();
    // A copy is a new object with its own identity.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }

    uint32_t Slot() const { return slot; }
    uint32_t Generation() const { return generation; }
    // Marks the object dead for every Ref before its memory goes away.
    void Invalidate();
    bool Alive() const { return alive; }

    // Inline: every Ref read asks it.
    static bool IsLive(uint32_t slot, uint32_t generation)
    {
        // Only a Ref given an object asks, so an object made the table.
        const std::vector<uint32_t>& live = *generations;
        return slot < live.size() && live[slot] == generation;
    }

private:
    // Each slot's current generation. Never destroyed: objects held by
    // other statics (caches, the resource store) may die after it.
    inline static std::vector<uint32_t>* generations = nullptr;
    uint32_t slot;
    uint32_t generation;
    bool alive = true;
};

template <class T> class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) { Reset(object); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>> Ref(const Ref<U>& other)
    {
        Reset(other.Get());
    }

    void Reset(T* object = nullptr)
    {
        ptr = object;
        if (object)
        {
            const Tracked* t = object;
            slot = t->Slot();
            generation = t->Generation();
        }
    }

    T* Get() const { return ptr && Tracked::IsLive(slot, generation) ? ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* ptr = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
};

} // namespace qg
