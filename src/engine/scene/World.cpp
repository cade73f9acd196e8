/*
 * Takes components through creation, enabling, start, the calls of each frame, and destruction.
 * Adding or switching a component leads to refresh, which compares its flags with what they should
 * be and makes the calls that are due. Components that begin to run wait in a queue until
 * runStarts moves them into the sorted phase lists that run walks. Destruction is only noted at
 * first and is carried out by destroyDoomed. All of this shares one global state.
 */
#include "engine/scene/World.h"

#include "engine/scene/Guard.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <queue>

namespace kf {

namespace {

/// A component with its place in the order of calls.
struct Turn {
    int order;
    std::uint64_t serial;
    Ref<Component> component;

    bool operator<(const Turn& other) const
    {
        // The serial breaks ties, so components of equal order take their turns in the order in
        // which they were added.
        return order != other.order ? order < other.order : serial < other.serial;
    }
    bool operator>(const Turn& other) const { return other < *this; }
};

struct State {
    std::uint64_t componentsAdded = 0;
    int buildDepth = 0;
    std::vector<Ref<Component>> beingBuilt;
    // With std::greater the smallest turn is on top, so the lowest order starts first.
    std::priority_queue<Turn, std::vector<Turn>, std::greater<>> waitingToStart;
    std::vector<Turn> turns[int(Phase::Count)];
    std::vector<Ref<Object>> doomedObjects;
    std::vector<Ref<Component>> doomedComponents;
} world;

} // namespace

std::vector<Object*>& World::tops()
{
    // Never destroyed: a process that ends without clearing the world just leaves it.
    static auto& objects = *new std::vector<Object*>;
    return objects;
}

void World::build(const std::function<void()>& builder)
{
    struct Nesting {
        Nesting() { ++world.buildDepth; }
        // Done in a destructor so that the depth is right again even if the builder throws.
        ~Nesting() { --world.buildDepth; }
    };
    {
        const Nesting nesting;
        builder();
    }
    if (world.buildDepth > 0)
        return;
    std::erase_if(world.beingBuilt, [](const Ref<Component>& component) { return !component; });
    // All are marked before the first refresh, because refresh ignores a component that is not
    // built, and one component's onCreate may switch another of the same batch.
    for (const Ref<Component>& component : world.beingBuilt)
        component->built = true;
    // The list is emptied before any call is made, so a build begun inside onCreate gathers a
    // batch of its own.
    refreshInOrder(std::exchange(world.beingBuilt, {}));
}

void World::adopt(Component& component)
{
    component.serial = world.componentsAdded++;
    component.built = world.buildDepth == 0;
    if (component.built)
        refresh(component);
    else
        world.beingBuilt.push_back(component);
}

// Can be called at any time and does nothing if the state already fits. Each flag is set before
// its call, so a refresh from inside that call does not repeat it.
void World::refresh(Component& component)
{
    if (!component.built)
        return;
    if (!component.created) {
        if (!component.object().active() || isDoomed(component))
            return;
        component.created = true;
        guarded(component, [&] { component.onCreate(); });
    }

    // Worked out after onCreate, so a component that switches itself off there gets no onEnable.
    // Only the component's own doom counts here: those of a doomed object go on running until
    // destroyDoomed.
    const bool shouldRun = component.switchedOn && component.object().active() && !component.doomed;
    if (shouldRun == component.isRunning)
        return;
    component.isRunning = shouldRun;
    // One that is switched off and on again before its start is queued twice; runStarts skips the
    // second entry because started is set by then.
    if (shouldRun && !component.started)
        world.waitingToStart.push({component.order(), component.serial, component});
    guarded(component, [&] { shouldRun ? component.onEnable() : component.onDisable(); });
}

void World::refreshInOrder(std::vector<Ref<Component>> components)
{
    std::ranges::sort(components, {}, [](const Ref<Component>& c) { return std::pair(c->order(), c->serial); });
    for (const Ref<Component>& component : components)
        refresh(*component);
}

// Runs until the queue is empty, so whatever an onStart adds and enables is started in the same
// call. It must not be called from within a phase call, as inserting into the list being walked
// would invalidate run's iterators.
void World::runStarts()
{
    while (!world.waitingToStart.empty()) {
        const Turn turn = world.waitingToStart.top();
        world.waitingToStart.pop();
        Component* component = turn.component.get();
        // A component that was switched off while waiting loses its entry here; refresh queues it
        // again when it next runs.
        if (!component || component->started || !component->isRunning || isDoomed(*component))
            continue;
        component->started = true;
        // It enters the lists of all phases, at its sorted place. run later drops it from those it
        // has no use for.
        for (std::vector<Turn>& phase : world.turns)
            phase.insert(std::upper_bound(phase.begin(), phase.end(), turn), turn);
        guarded(*component, [&] { component->onStart(); });
    }
}

void World::run(Phase phase)
{
    // Indexed by Phase, so the order here must match that of the enumeration.
    static constexpr void (Component::*calls[])() = {&Component::onStep, &Component::onFrame, &Component::onAnimate,
                                                     &Component::onLateFrame, &Component::onGui};

    runStarts();
    std::vector<Turn>& list = world.turns[int(phase)];
    auto kept = list.begin();
    for (const Turn& turn : list) {
        Component* component = turn.component.get();
        if (component && component->isRunning)
            guarded(*component, [&, call = calls[int(phase)]] { (component->*call)(); });
        // The flag is read after the call, so the call itself can still change it. A component
        // that is merely not running keeps its place; one that is gone, or whose flag is off, is
        // squeezed out.
        if (component && component->phases[int(phase)])
            *kept++ = turn;
    }
    list.erase(kept, list.end());
}

void World::runScheduled()
{
    runStarts();
    Scheduler::runDue();
}

void World::endFrame()
{
    // Nothing is drawn before it has started.
    runStarts();
    destroyDoomed();
}

bool World::deliver(Object& object, MessageKey key, const void* argument)
{
    bool heard = false;
    // By index: a listener may add components.
    for (std::size_t i = 0; i < object.components.size(); ++i) {
        Component& component = *object.components[i];
        for (const Component::Listener& listener : component.listeners) {
            // Being created is enough: a component that is switched off hears messages too.
            if (listener.key == key && component.created && !component.doomed) {
                heard = true;
                guarded(component, [&] { listener.handler(argument); });
            }
        }
    }
    return heard;
}

bool World::isDoomed(const Component& component)
{
    for (const Object* object = &component.object(); object; object = object->parentObject) {
        if (object->doomed)
            return true;
    }
    return component.doomed;
}

void World::destroyLater(Component& component)
{
    if (std::exchange(component.doomed, true))
        return;
    world.doomedComponents.push_back(component);
    // Makes the onDisable call at once if it was running; onDestroy waits for destroyDoomed.
    refresh(component);
}

void World::destroyLater(Object& object)
{
    // Only marks the object, so a second request adds nothing and its components get no call yet.
    if (!std::exchange(object.doomed, true))
        world.doomedObjects.push_back(object);
}

void World::destroyTopObjects(bool survivorsToo)
{
    // Destruction calls may leave new objects behind.
    for (;;) {
        for (Object* object : tops()) {
            if (survivorsToo || !object->kept)
                destroyLater(*object);
        }
        if (world.doomedObjects.empty())
            return;
        destroyDoomed();
    }
}

void World::reset()
{
    // Must come first, since the destruction calls still use the state that the next line wipes.
    clearAll();
    world = {};
}

// Disables first, then destroys. Clearing created makes a second visit harmless, as for a
// component doomed both by itself and with its object, and spares one that was never created the
// onDestroy call.
void World::sayFarewell(Component& component)
{
    component.doomed = true;
    refresh(component);
    if (std::exchange(component.created, false))
        guarded(component, [&] { component.onDestroy(); });
}

void World::destroyDoomed()
{
    // Farewell calls may doom more, which lands in the emptied lists and is handled in another
    // round.
    while (!world.doomedObjects.empty() || !world.doomedComponents.empty()) {
        const auto objects = std::exchange(world.doomedObjects, {});
        const auto lone = std::exchange(world.doomedComponents, {});

        auto leaving = lone;
        for (const Ref<Object>& object : objects) {
            if (object)
                std::ranges::copy(object->getAllInChildren<Component>(), std::back_inserter(leaving));
        }
        // All farewells come before the first deletion, so an onDestroy can still reach the others
        // that leave in this round.
        for (const Ref<Component>& component : leaving) {
            if (component)
                sayFarewell(*component);
        }

        for (const Ref<Component>& component : lone) {
            if (Component* target = component.get())
                std::erase_if(target->object().components, [&](const auto& owned) { return owned.get() == target; });
        }
        // If an object has already gone, its Ref gives null, which delete ignores.
        for (const Ref<Object>& object : objects)
            delete object.get();
    }
    Scheduler::sweep();
}

} // namespace kf
