#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace kf {

/// What a routine waits for: `co_await Wait::seconds(1);`. Every wait lasts at least until the next chance to resume.
struct Wait {
    static Wait seconds(float duration);
    static Wait realSeconds(float duration);
    static Wait nextFrame() { return {}; }

    enum class Kind { NextFrame, GameTime, RealTime };
    Kind kind = Kind::NextFrame;
    double due = 0;
};

/// The return type of a coroutine that a component can `start`. Its parameters must be values, not references.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(const Wait& next)
        {
            wait = next;
            return {};
        }
        void return_void() { }
        void unhandled_exception() { failure = std::current_exception(); }

        Wait wait;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) { }
    ~Routine();

    /// Runs up to the next wait, and throws what the routine throws.
    void resume();
    bool finished() const { return handle.done(); }
    const Wait& wait() const { return handle.promise().wait; }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle(handle) { }

    Handle handle;
};

} // namespace kf
