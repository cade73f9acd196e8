#pragma once

#include "engine/scene/Message.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <vector>

namespace kf {

class Object;

/// The calls that a component gets again and again while it is running, in the order of a frame.
enum class Phase { Step, Frame, Animate, Late, Gui, Count };

/// A piece of behaviour on an object. It is running while it is enabled and its object is active.
///
/// A scene or a template copy is built whole, values set, before any of its components is called. A component is
/// created the first time its object is active, and started before its first step or frame. Constructors only set
/// values and `listen`: they cannot reach the object yet.
class Component : public Entity {
public:
    virtual ~Component();

    Object& object() const { return *owner; }
    bool enabled() const { return switchedOn; }
    void setEnabled(bool enabled);
    bool running() const { return isRunning; }
    /// Removes this component at the end of the frame. It stops running at once.
    void destroy();

    /// Calls `call` once `delay` seconds of game time have passed, even if the object is inactive by then.
    void after(float delay, std::function<void()> call) { after({}, delay, std::move(call)); }
    /// The same under a name, which must outlive the call; calls of one name stack.
    void after(std::string_view name, float delay, std::function<void()> call);
    void cancel(std::string_view name);

    /// Runs `routine` up to its first wait. It ends for good when the object is deactivated, and cannot start on an
    /// inactive one.
    void start(Routine routine) { start({}, std::move(routine)); }
    void start(std::string_view name, Routine routine);
    void stop(std::string_view name);
    void stopAllRoutines();

protected:
    Component() = default;

    /// Answers `message` while the object is active. `handler` takes the message's argument, or nothing.
    template <class Arg, class Handler>
    void listen(Message<Arg> message, Handler handler)
    {
        listeners.push_back({message, [handler]([[maybe_unused]] const void* argument) {
                                 if constexpr (std::is_invocable_v<Handler>)
                                     handler();
                                 else
                                     handler(*static_cast<const Arg*>(argument));
                             }});
    }

private:
    friend class Object;
    friend class World;

    /// Lower goes first in every phase, creation and start included; equals go in the order they were added.
    virtual int order() const { return 0; }

    virtual void onCreate() { }
    virtual void onEnable() { }
    virtual void onStart() { }
    /// Before each physics step.
    virtual void onStep() { leave(Phase::Step); }
    virtual void onFrame() { leave(Phase::Frame); }
    /// For the engine's own animators.
    virtual void onAnimate() { leave(Phase::Animate); }
    virtual void onLateFrame() { leave(Phase::Late); }
    virtual void onGui() { leave(Phase::Gui); }
    virtual void onDisable() { }
    /// Only if it was created. Everything that goes in the same frame still exists.
    virtual void onDestroy() { }

    /// A call that is not overridden takes the component off that phase's list.
    void leave(Phase phase) { phases[int(phase)] = false; }

    struct Listener {
        MessageKey key;
        std::function<void(const void*)> handler;
    };

    Object* owner = nullptr;
    std::vector<Listener> listeners;
    std::uint64_t serial = 0;
    bool phases[int(Phase::Count)] = {true, true, true, true, true};
    bool switchedOn = true;
    bool built = false;
    bool created = false;
    bool started = false;
    bool isRunning = false;
    bool doomed = false;
    bool hasRoutines = false;
};

} // namespace kf
