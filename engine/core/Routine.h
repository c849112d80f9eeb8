#pragma once

// Routines: C++20 coroutines that wait across frames, run by the component that starts them.
//
//   Engine::Routine Blink(int times)
//   {
//       for (int i = 0; i < times; ++i)
//       {
//           Toggle();
//           co_await Engine::WaitForSeconds{0.5f};
//       }
//   }
//   ...  StartCoroutine(Blink(3));
//
// A routine runs synchronously inside StartCoroutine until its first wait. Awaiting another
// Routine runs it to its end before the outer one goes on. Routines stop when their object is
// deactivated or destroyed; disabling the component alone does not stop them.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace Engine
{

struct WaitForNextFrame
{
};
// Scaled engine time; resumes no earlier than the next frame.
struct WaitForSeconds
{
    float seconds = 0;
};
// After every late update of the frame.
struct WaitForEndOfFrame
{
};
// Checked once per frame from the next frame on.
struct WaitUntil
{
    std::function<bool()> condition;
};

enum class RoutineWait
{
    None,
    NextFrame,
    Seconds,
    EndOfFrame,
    Until,
    Nested,
};

class Routine
{
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type
    {
        RoutineWait wait = RoutineWait::None;
        float seconds = 0;
        std::function<bool()> condition;
        Handle nested;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitForNextFrame)
        {
            wait = RoutineWait::NextFrame;
            return {};
        }
        std::suspend_always await_transform(WaitForSeconds w)
        {
            wait = RoutineWait::Seconds;
            seconds = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitForEndOfFrame)
        {
            wait = RoutineWait::EndOfFrame;
            return {};
        }
        std::suspend_always await_transform(WaitUntil w)
        {
            wait = RoutineWait::Until;
            condition = std::move(w.condition);
            return {};
        }
        std::suspend_always await_transform(Routine&& inner)
        {
            wait = RoutineWait::Nested;
            nested = inner.Release();
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.Release()) {}
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other)
        {
            Reset();
            handle = other.Release();
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    void Reset()
    {
        if (handle)
        {
            handle.destroy();
            handle = {};
        }
    }
    Handle handle;
};

// Identifies a started routine so it can be stopped; 0 = none (it could not start or ended at once).
struct RoutineHandle
{
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

} // namespace Engine
