#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <new>
#include <utility>

namespace qg
{

namespace
{
// Free coroutine frames by size class (multiples of FrameGrain); larger
// frames go to the heap.
class FramePool
{
public:
    static constexpr size_t FrameGrain = 64;
    static constexpr size_t Classes = 32;

    ~FramePool()
    {
        for (Block*& head : free)
            while (head)
                ::operator delete(std::exchange(head, head->next));
    }
    void* Take(size_t size)
    {
        size_t c = classOf(size);
        if (c >= Classes)
            return ::operator new(size);
        if (Block* b = free[c])
        {
            free[c] = b->next;
            return b;
        }
        return ::operator new((c + 1) * FrameGrain);
    }
    void Give(void* frame, size_t size) noexcept
    {
        size_t c = classOf(size);
        if (c >= Classes)
        {
            ::operator delete(frame);
            return;
        }
        free[c] = new (frame) Block{free[c]};
    }

private:
    struct Block
    {
        Block* next;
    };
    static size_t classOf(size_t size) { return (std::max(size, sizeof(Block)) - 1) / FrameGrain; }
    Block* free[Classes] = {};
};

FramePool& framePool()
{
    thread_local FramePool pool;
    return pool;
}

void destroyChain(Routine::Handle h)
{
    while (h)
    {
        Routine::Handle child = h.promise().child;
        h.destroy();
        h = child;
    }
}

bool waitOver(const Routine::Wait& wait, bool endOfFrame)
{
    using K = Routine::WaitKind;
    if (endOfFrame)
        return wait.kind == K::EndOfFrame;
    switch (wait.kind)
    {
    case K::None:
        return true;
    case K::GameSeconds:
        return Time::GameTime() >= wait.due;
    case K::RealSeconds:
        return Time::RealTime() >= wait.due;
    case K::NextFrame:
        return Time::FrameCount() > wait.frame;
    case K::EndOfFrame:
        return false;
    case K::Until:
        return !wait.until || wait.until();
    }
    return true;
}
} // namespace

Routine& Routine::operator=(Routine&& other) noexcept
{
    if (this != &other)
    {
        if (handle)
            destroyChain(handle);
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine()
{
    if (handle)
        destroyChain(handle);
}

void Routine::await_suspend(Handle parent) noexcept
{
    parent.promise().child = handle;
    parent.promise().wait = {};
    handle = {};
}

detail::WaitAwaiter WaitForSeconds::operator co_await() const
{
    return {Routine::Wait{Routine::WaitKind::GameSeconds, Time::GameTime() + seconds, 0, {}}};
}

detail::WaitAwaiter WaitForRealSeconds::operator co_await() const
{
    return {Routine::Wait{Routine::WaitKind::RealSeconds, Time::RealTime() + seconds, 0, {}}};
}

detail::WaitAwaiter NextFrame::operator co_await() const
{
    return {Routine::Wait{Routine::WaitKind::NextFrame, 0.0, Time::FrameCount(), {}}};
}

detail::WaitAwaiter EndOfFrame::operator co_await() const
{
    return {Routine::Wait{Routine::WaitKind::EndOfFrame, 0.0, Time::FrameCount(), {}}};
}

detail::WaitAwaiter WaitUntil::operator co_await() const
{
    return {Routine::Wait{Routine::WaitKind::Until, 0.0, 0, predicate}};
}

void* Routine::promise_type::operator new(std::size_t size)
{
    return framePool().Take(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept
{
    framePool().Give(frame, size);
}

RoutineSet::~RoutineSet()
{
    for (auto& e : entries)
        destroyChain(e->root);
}

RoutineId RoutineSet::Start(Routine routine)
{
    if (!routine.Valid())
        return 0;
    std::unique_ptr<Entry> entry;
    if (spare.empty())
        entry = std::make_unique<Entry>();
    else
    {
        entry = std::move(spare.back());
        spare.pop_back();
        *entry = Entry{};
    }
    entry->id = nextId++;
    entry->root = routine.Release();
    Entry* raw = entry.get();
    entries.push_back(std::move(entry));
    RoutineId id = raw->id;
    // The first run happens at once, as if its wait were over.
    ++running;
    if (!advance(*raw, false))
        raw->stopped = true;
    --running;
    sweep();
    return id;
}

bool RoutineSet::advance(Entry& entry, bool endOfFrame)
{
    // Resume the innermost routine. A child started by co_await runs at once
    // up to its first wait; a finished child hands control back to its parent
    // in the same pass.
    if (entry.stopped || !entry.root)
        return false;
    Routine::Handle h = entry.root;
    while (h.promise().child)
        h = h.promise().child;
    if (!waitOver(h.promise().wait, endOfFrame))
        return true;
    for (;;)
    {
        h.promise().wait = {};
        h.resume();
        if (h.promise().error)
        {
            try
            {
                std::rethrow_exception(h.promise().error);
            }
            catch (const std::exception& e)
            {
                LogError(std::string("Routine failed: ") + e.what());
            }
            catch (...)
            {
                LogError("Routine failed");
            }
            return false;
        }
        if (entry.stopped)
            return false;
        if (!h.done())
        {
            if (h.promise().child)
            {
                h = h.promise().child;
                continue;
            }
            return true;
        }
        if (h == entry.root)
            return false;
        Routine::Handle parent = entry.root;
        while (parent.promise().child != h)
            parent = parent.promise().child;
        h.destroy();
        parent.promise().child = {};
        h = parent;
    }
}

void RoutineSet::Tick(bool endOfFrame)
{
    ++running;
    // Index loop: routines started during the pass run from their own Start.
    size_t n = entries.size();
    for (size_t i = 0; i < n && i < entries.size(); ++i)
    {
        Entry& e = *entries[i];
        if (e.stopped)
            continue;
        if (!advance(e, endOfFrame) && !e.stopped)
            e.stopped = true;
    }
    --running;
    sweep();
}

void RoutineSet::sweep()
{
    if (running > 0)
        return;
    for (auto& e : entries)
        if (e->stopped && e->root)
        {
            destroyChain(e->root);
            e->root = {};
        }
    // In their order, without the temporary buffer of a stable partition.
    size_t kept = 0;
    for (size_t i = 0; i < entries.size(); ++i)
        if (!entries[i]->root)
            spare.push_back(std::move(entries[i]));
        else if (i != kept++)
            entries[kept - 1] = std::move(entries[i]);
    entries.resize(kept);
}

void RoutineSet::Stop(RoutineId id)
{
    for (auto& e : entries)
        if (e->id == id)
            e->stopped = true;
    sweep();
}

void RoutineSet::StopAll()
{
    for (auto& e : entries)
        e->stopped = true;
    sweep();
}

bool RoutineSet::IsRunning(RoutineId id) const
{
    for (auto& e : entries)
        if (e->id == id)
            return !e->stopped && e->root;
    return false;
}

size_t RoutineSet::Count() const
{
    size_t n = 0;
    for (auto& e : entries)
        n += (!e->stopped && e->root) ? 1 : 0;
    return n;
}

} // namespace qg
