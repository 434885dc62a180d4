#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace qg
{

// A resumable routine: a C++20 coroutine that returns Routine and waits with
//   co_await WaitForSeconds{s};      // scaled game seconds
//   co_await WaitForRealSeconds{s};  // real seconds
//   co_await NextFrame{};            // the next frame's routine pass
//   co_await EndOfFrame{};           // this frame's end-of-frame pass
//   co_await WaitUntil{predicate};   // checked each routine pass
//   co_await OtherRoutine();         // runs the nested routine to its end
// Routines are started on a RoutineSet (every component has one).
class Routine
{
public:
    enum class WaitKind
    {
        None,
        GameSeconds,
        RealSeconds,
        NextFrame,
        EndOfFrame,
        Until
    };
    struct Wait
    {
        WaitKind kind = WaitKind::None;
        double due = 0.0;
        uint64_t frame = 0;
        std::function<bool()> until;
    };

    struct promise_type
    {
        Wait wait;
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object()
        {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        // Frames come from a pool of the thread, so that routines started
        // every few seconds allocate nothing once the game runs.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return bool(handle); }
    Handle Release()
    {
        Handle h = handle;
        handle = {};
        return h;
    }

    // Awaiting a routine runs it as a child of the awaiting one.
    bool await_ready() const noexcept { return !handle; }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle;
};

namespace detail
{
struct WaitAwaiter
{
    Routine::Wait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept { h.promise().wait = std::move(wait); }
    void await_resume() const noexcept {}
};
} // namespace detail

struct WaitForSeconds
{
    float seconds;
    detail::WaitAwaiter operator co_await() const;
};
struct WaitForRealSeconds
{
    float seconds;
    detail::WaitAwaiter operator co_await() const;
};
struct NextFrame
{
    detail::WaitAwaiter operator co_await() const;
};
struct EndOfFrame
{
    detail::WaitAwaiter operator co_await() const;
};
struct WaitUntil
{
    std::function<bool()> predicate;
    detail::WaitAwaiter operator co_await() const;
};

using RoutineId = uint32_t;

// The routines of one owner. Stopping is safe at any moment, also from inside
// the routine being stopped: its frame is freed once it has suspended.
class RoutineSet
{
public:
    RoutineSet() = default;
    RoutineSet(const RoutineSet&) = delete;
    RoutineSet& operator=(const RoutineSet&) = delete;
    ~RoutineSet();

    // Runs the routine at once up to its first wait.
    RoutineId Start(Routine routine);
    void Stop(RoutineId id);
    void StopAll();
    bool IsRunning(RoutineId id) const;
    size_t Count() const;
    // No routine listed, stopped or not: a tick has nothing to do.
    bool Empty() const { return !first; }

    // Resumes every routine whose wait is over. endOfFrame selects the
    // end-of-frame pass, which resumes only EndOfFrame waits.
    void Tick(bool endOfFrame);

private:
    struct Entry
    {
        RoutineId id = 0;
        Routine::Handle root;
        bool stopped = false;
        Entry* next = nullptr;
    };
    bool advance(Entry& entry, bool endOfFrame);
    void sweep();

    // In the order started; entries come from the thread's frame pool, so
    // starting a routine allocates nothing once the game runs.
    Entry* first = nullptr;
    Entry* last = nullptr;
    RoutineId nextId = 1;
    int running = 0;
};

} // namespace qg
