#pragma once

#include "engine/core/event.h"
#include "engine/core/handle.h"

#include <functional>
#include <utility>

namespace qg
{

// One handler on an event of another object. It comes off that event when
// the subscription listens elsewhere, stops or is destroyed, as long as the
// event's owner still lives. A copy starts without a handler.
class EventSubscription
{
public:
    EventSubscription() = default;
    EventSubscription(const EventSubscription&) {}
    EventSubscription& operator=(const EventSubscription&)
    {
        Stop();
        return *this;
    }
    ~EventSubscription() { Stop(); }

    template <class Handler, class... Args>
    void Listen(Tracked& owner, Event<Args...>& event, Handler&& handler)
    {
        Stop();
        HandlerId id = event.Add(std::forward<Handler>(handler));
        Ref<Tracked> alive(&owner);
        Event<Args...>* source = &event;
        remove = [alive, source, id]
        {
            if (alive)
                source->Remove(id);
        };
    }

    void Stop()
    {
        if (!remove)
            return;
        auto take = std::move(remove);
        remove = nullptr;
        take();
    }

    bool Listening() const { return bool(remove); }

private:
    std::function<void()> remove;
};

} // namespace qg
