#pragma once

namespace qg
{

// An object that may be absent, such as the level's managers between levels:
// test it before use.
template <class T> class Maybe
{
public:
    Maybe() = default;
    explicit Maybe(T* object) : object(object) {}

    explicit operator bool() const { return object != nullptr; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    T* Get() const { return object; }

private:
    T* object = nullptr;
};

} // namespace qg
