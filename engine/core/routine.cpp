#include "engine/core/routine.h"

#include "engine/core/log.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <utility>

namespace qg
{

namespace
{
// Free coroutine frames (and routine entries) by size class, multiples of
// FrameGrain; larger frames go to the heap. The small classes, where most
// frames fall, start with a slab each; a class that runs out takes a slab as
// large as all its blocks so far (16 the first time), so a game that runs a
// few more routines at once than before seldom allocates.
class FramePool
{
public:
    static constexpr size_t FrameGrain = 64;
    static constexpr size_t Classes = 32;
    static constexpr size_t FirstSlabBlocks = 16;
    static constexpr size_t ReadyClasses = 8; // frames up to 512 bytes

    FramePool()
    {
        slabs.reserve(4 * Classes);
        for (size_t c = 0; c < ReadyClasses; ++c)
            grow(c);
    }
    ~FramePool()
    {
        // Blocks still out (a routine outliving its thread) keep their slabs.
        if (out == 0)
            for (void* slab : slabs)
                ::operator delete(slab);
    }
    void* Take(size_t size)
    {
        size_t c = classOf(size);
        if (c >= Classes)
            return ::operator new(size);
        if (!free[c])
            grow(c);
        Block* b = free[c];
        free[c] = b->next;
        ++out;
        return b;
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
        --out;
    }

private:
    struct Block
    {
        Block* next;
    };
    static size_t classOf(size_t size) { return (std::max(size, sizeof(Block)) - 1) / FrameGrain; }
    void grow(size_t c)
    {
        const size_t bytes = (c + 1) * FrameGrain;
        const size_t count = std::max(FirstSlabBlocks, blocks[c]);
        auto* slab = static_cast<std::byte*>(::operator new(bytes* count));
        slabs.push_back(slab);
        blocks[c] += count;
        for (size_t i = count; i-- > 0;)
            free[c] = new (slab + i * bytes) Block{free[c]};
    }

    Block* free[Classes] = {};
    size_t blocks[Classes] = {};
    std::vector<void*> slabs;
    long out = 0;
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
    for (Entry* e = first; e;)
    {
        destroyChain(e->root);
        Entry* next = e->next;
        e->~Entry();
        framePool().Give(e, sizeof(Entry));
        e = next;
    }
}

RoutineId RoutineSet::Start(Routine routine)
{
    if (!routine.Valid())
        return 0;
    Entry* entry = new (framePool().Take(sizeof(Entry))) Entry{};
    entry->id = nextId++;
    entry->root = routine.Release();
    if (last)
        last->next = entry;
    else
        first = entry;
    last = entry;
    RoutineId id = entry->id;
    // The first run happens at once, as if its wait were over.
    ++running;
    if (!advance(*entry, false))
        entry->stopped = true;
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
    // Up to the last entry listed now: routines started during the pass run
    // from their own Start.
    Entry* end = last;
    for (Entry* e = first; e; e = e->next)
    {
        if (!e->stopped && !advance(*e, endOfFrame) && !e->stopped)
            e->stopped = true;
        if (e == end)
            break;
    }
    --running;
    sweep();
}

void RoutineSet::sweep()
{
    if (running > 0)
        return;
    // A frame's locals may stop routines as they go: no sweep inside this one.
    ++running;
    for (Entry* e = first; e; e = e->next)
        if (e->stopped && e->root)
        {
            destroyChain(e->root);
            e->root = {};
        }
    --running;
    Entry* kept = nullptr;
    for (Entry* e = first; e;)
    {
        Entry* next = e->next;
        if (!e->root)
        {
            (kept ? kept->next : first) = next;
            e->~Entry();
            framePool().Give(e, sizeof(Entry));
        }
        else
            kept = e;
        e = next;
    }
    last = kept;
}

void RoutineSet::Stop(RoutineId id)
{
    for (Entry* e = first; e; e = e->next)
        if (e->id == id)
            e->stopped = true;
    sweep();
}

void RoutineSet::StopAll()
{
    for (Entry* e = first; e; e = e->next)
        e->stopped = true;
    sweep();
}

bool RoutineSet::IsRunning(RoutineId id) const
{
    for (const Entry* e = first; e; e = e->next)
        if (e->id == id)
            return !e->stopped && e->root;
    return false;
}

size_t RoutineSet::Count() const
{
    size_t n = 0;
    for (const Entry* e = first; e; e = e->next)
        n += (!e->stopped && e->root) ? 1 : 0;
    return n;
}

} // namespace qg
