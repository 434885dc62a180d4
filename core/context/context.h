#pragma once

#include "core/context/call_site.h"
#include "core/context/maybe.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace qg
{

// One key per type, usable where the type is only declared.
struct ContextKey
{
    const void* id;
    const char* signature; // names the type, for messages
};
template <class T> ContextKey KeyOf()
{
    static const char tag = 0;
    return {&tag, __PRETTY_FUNCTION__};
}

// What one scope hands to its parts, at most one object per type: the
// interfaces that earlier folders declare and the scope's own managers. The
// scope's owner provides each object; Get logs an error at the call when
// nobody provides it, Find says in its type that the object may be absent.
// A lookup the scope cannot answer goes on to the enclosing scope. Objects
// given with Own live exactly as long as the context. Main thread only.
class Context
{
public:
    explicit Context(std::string scopeName, const Context* enclosing = nullptr)
        : scopeName(std::move(scopeName)), enclosing(enclosing)
    {
    }
    virtual ~Context();
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    template <class T> void Provide(T& object)
    {
        T* at = &object;
        objects[KeyOf<T>().id] = [at]() -> void* { return at; };
    }
    // For an object its owner makes later or replaces: read at each lookup.
    template <class T> void ProvideBy(std::function<T*()> getter)
    {
        objects[KeyOf<T>().id] = [getter = std::move(getter)]() -> void* { return getter(); };
    }
    template <class T> void Withdraw() { objects.erase(KeyOf<T>().id); }

    // Hands out an object the context itself keeps, and returns it.
    template <class T> T& Own(std::unique_ptr<T> object)
    {
        T& ref = *object;
        owned.push_back(std::shared_ptr<void>(std::move(object)));
        Provide<T>(ref);
        return ref;
    }

    template <class T> T* Get(CallSite where = CallSite()) const
    {
        if (T* found = lookup<T>())
            return found;
        reportMissing(KeyOf<T>(), where);
        return nullptr;
    }
    template <class T> Maybe<T> Find() const { return Maybe<T>(lookup<T>()); }

    const std::string& ScopeName() const { return scopeName; }
    const Context* Enclosing() const { return enclosing; }

private:
    template <class T> T* lookup() const { return static_cast<T*>(lookupType(KeyOf<T>().id)); }
    void* lookupType(const void* type) const;
    void reportMissing(const ContextKey& type, const CallSite& where) const;

    std::string scopeName;
    const Context* enclosing = nullptr;
    std::unordered_map<const void*, std::function<void*()>> objects;
    // Destroyed last first, so later objects may use earlier ones as they go.
    std::vector<std::shared_ptr<void>> owned;
};

} // namespace qg
