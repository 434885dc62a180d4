#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qg
{

using HandlerId = int;

// Multicast event. Raising copies the handler list first, so a handler may
// add or remove handlers, or destroy the event's owner, while it runs; a
// handler removed during a raise is not called afterwards in that raise.
template <class... Args> class Event
{
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    // A copy starts with no handlers: subscribers chose the original.
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    HandlerId Add(Handler handler)
    {
        auto entry = std::make_shared<Entry>(Entry{nextId++, std::move(handler), true});
        handlers.push_back(entry);
        return entry->id;
    }

    void Remove(HandlerId id)
    {
        for (size_t i = 0; i < handlers.size(); ++i)
            if (handlers[i]->id == id)
            {
                handlers[i]->live = false;
                handlers.erase(handlers.begin() + long(i));
                return;
            }
    }

    void Clear()
    {
        for (auto& h : handlers)
            h->live = false;
        handlers.clear();
    }

    bool Empty() const { return handlers.empty(); }
    size_t Count() const { return handlers.size(); }

    void Raise(Args... args) const
    {
        // A short list is copied onto the stack: raising allocates nothing.
        constexpr size_t INLINE = 8;
        size_t count = handlers.size();
        if (count <= INLINE)
        {
            std::array<std::shared_ptr<Entry>, INLINE> copy;
            std::copy(handlers.begin(), handlers.end(), copy.begin());
            for (size_t i = 0; i < count; ++i)
                if (copy[i]->live)
                    copy[i]->fn(args...);
            return;
        }
        auto copy = handlers;
        for (auto& entry : copy)
            if (entry->live)
                entry->fn(args...);
    }

    void operator()(Args... args) const { Raise(std::forward<Args>(args)...); }
    HandlerId operator+=(Handler handler) { return Add(std::move(handler)); }

private:
    struct Entry
    {
        HandlerId id;
        Handler fn;
        bool live;
    };
    std::vector<std::shared_ptr<Entry>> handlers;
    HandlerId nextId = 1;
};

} // namespace qg
