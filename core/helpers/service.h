#pragma once

namespace qg
{

// The lookup for one game-wide or per-level object that earlier parts of the
// game use without knowing who owns it. The owner provides a getter once;
// Get() reads null before that and whenever the getter has no object (the
// root or the level driver is gone). Main thread only.
template <class T> class Service
{
public:
    using Getter = T* (*)();

    static T* Get() { return getter ? getter() : nullptr; }
    static void Provide(Getter value) { getter = value; }

private:
    static inline Getter getter = nullptr;
};

} // namespace qg
