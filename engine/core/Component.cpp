/*
 * Runs the component life cycle and the per-frame passes. GameObject registers a component, which
 * enters it in the pass lists, then activates it, which runs Awake and OnEnable and queues Start.
 * RunPendingStarts works off that queue and sets the flag RunPass checks, so it has to run before
 * a pass for new components to take part. The lists hold raw pointers, so a component must leave
 * them before it is freed. Removal only blanks a slot and additions during a pass wait, which
 * keeps indices stable while callbacks run.
 */
#include "engine/core/Component.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

constexpr int32_t kNotListed = -1;
constexpr int32_t kWaiting = -2;  // added during a pass, merged after it

struct PassList {
    std::vector<Component*> items;    // sorted by (execution order, creation); nullptr = removed
    std::vector<Component*> waiting;  // registered while the pass was running
    // A depth rather than a flag: if a callback runs the same pass again, the list is tidied only
    // when the outermost one ends.
    int running = 0;
    bool hasHoles = false;
};

struct Registry {
    std::array<PassList, kCallbackListCount> lists;
    // Handles, because a component can be destroyed between being queued and being started.
    std::vector<Handle<Component>> pendingStarts;
    std::vector<Handle<Component>> startsRunning;
    uint64_t nextSerial = 1;
};

// Never destroyed: components may outlive static destruction at exit.
Registry& R() {
    static Registry* registry = new Registry;
    return *registry;
}

}  // namespace

struct ComponentAccess {
    static bool Before(const Component* a, const Component* b) {
        if (a->executionOrder != b->executionOrder) return a->executionOrder < b->executionOrder;
        return a->creationSerial < b->creationSerial;
    }
    // Closes the holes in place and renumbers the survivors: [A, null, B] becomes [A, B], and B's
    // index drops from 2 to 1. Must not run during a pass, whose loop counts on fixed positions.
    static void Compact(PassList& list, int k) {
        if (!list.hasHoles) return;
        size_t out = 0;
        for (Component* c : list.items) {
            if (!c) continue;
            c->listIndex[k] = static_cast<int32_t>(out);
            list.items[out++] = c;
        }
        list.items.resize(out);
        list.hasHoles = false;
    }
    static void Insert(PassList& list, int k, Component* c) {
        if (list.running > 0) {
            list.waiting.push_back(c);
            c->listIndex[k] = kWaiting;
            return;
        }
        // Fast path: a new component has the highest serial, so among equal execution orders it
        // belongs at the end. A hole at the end can't be compared with, so the list is compacted
        // first and the test repeated.
        if (list.items.empty() || !list.items.back() || !Before(c, list.items.back())) {
            if (!list.items.empty() && !list.items.back()) Compact(list, k);
            if (list.items.empty() || !Before(c, list.items.back())) {
                c->listIndex[k] = static_cast<int32_t>(list.items.size());
                list.items.push_back(c);
                return;
            }
        }
        Compact(list, k);
        // The search dereferences the entries, hence the Compact above. With orders 0, 0, 5, a new
        // 0 goes to index 2 and the 5 is renumbered to 3.
        auto at = std::upper_bound(list.items.begin(), list.items.end(), c, Before);
        const size_t index = static_cast<size_t>(at - list.items.begin());
        list.items.insert(at, c);
        for (size_t i = index; i < list.items.size(); ++i) list.items[i]->listIndex[k] = static_cast<int32_t>(i);
    }
    // Constant time for a listed component, and usable in mid-pass because no other entry moves.
    // Removing one that isn't listed changes nothing.
    static void Remove(int k, Component* c) {
        PassList& list = R().lists[static_cast<size_t>(k)];
        const int32_t index = c->listIndex[k];
        if (index >= 0) {
            list.items[static_cast<size_t>(index)] = nullptr;
            list.hasHoles = true;
        } else if (index == kWaiting) {
            std::erase(list.waiting, c);
        }
        c->listIndex[k] = kNotListed;
    }
    static void Settle(PassList& list, int k) {
        if (list.running > 0) return;
        Compact(list, k);
        std::vector<Component*> waiting;
        waiting.swap(list.waiting);
        for (Component* c : waiting) Insert(list, k, c);
    }
    static bool Runs(const Component* c) { return c->started && c->IsActiveAndEnabled(); }
};

Component::Component() {
    // The member's default of zeros would read as slot 0 of each list.
    listIndex.fill(kNotListed);
    creationSerial = R().nextSerial++;
}

Component::~Component() { Unregister(); }

Transform& Component::GetTransform() const { return gameObject->GetTransform(); }

bool Component::IsActiveAndEnabled() const { return enabled && gameObject && gameObject->ActiveInHierarchy(); }

// Needs an owner object. While that object is inactive only the flag changes; GameObject activates
// or skips the component when the object becomes active.
void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (!gameObject->ActiveInHierarchy()) return;
    if (value)
        Activate();
    else
        Deactivate();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!IsActiveAndEnabled()) {
        Log::Error("Routine couldn't be started because the game object '" + gameObject->Name() + "' is inactive");
        return {};
    }
    return RoutineScheduler::Start(std::move(routine), this);
}

void Component::StopRoutine(RoutineHandle handle) { RoutineScheduler::Stop(handle); }
void Component::StopAllRoutines() { RoutineScheduler::StopAllOwnedBy(this); }

// Getting here means no override took the call, so the component leaves the list. An override that
// calls this base version drops out of the pass in the same way.
void Component::Update() { ComponentAccess::Remove(static_cast<int>(CallbackList::Update), this); }
void Component::FixedUpdate() { ComponentAccess::Remove(static_cast<int>(CallbackList::FixedUpdate), this); }
void Component::LateUpdate() { ComponentAccess::Remove(static_cast<int>(CallbackList::LateUpdate), this); }
void Component::OnApplicationFocus(bool) {
    ComponentAccess::Remove(static_cast<int>(CallbackList::ApplicationFocus), this);
}

// The order is read once and cached, so the sort key can't change while the component is listed.
// It is a virtual call, so it has to wait until the derived object is fully built.
void Component::Register() {
    executionOrder = ExecutionOrder();
    for (int k = 0; k < kCallbackListCount; ++k) ComponentAccess::Insert(R().lists[static_cast<size_t>(k)], k, this);
}

void Component::Unregister() {
    for (int k = 0; k < kCallbackListCount; ++k)
        if (listIndex[k] != kNotListed) ComponentAccess::Remove(k, this);
}

// The flag is set first, so an Awake that toggles its own component doesn't run twice.
void Component::RunAwake() {
    awoken = true;
    Awake();
}

// Awake runs once, even for a disabled component on an active object; OnEnable runs only if the
// component is still enabled afterwards.
void Component::Activate() {
    if (pendingConstruction) return;
    if (!awoken) RunAwake();
    // Awake may have disabled the component or deactivated its object.
    if (!enabled || onEnabledCalled || !gameObject->ActiveInHierarchy()) return;
    // Set before the call, so an OnEnable that disables its own component still gets the matching
    // OnDisable.
    onEnabledCalled = true;
    OnEnable();
    if (!started && !startQueued) {
        startQueued = true;
        R().pendingStarts.emplace_back(this);
    }
}

void Component::Deactivate() {
    if (!onEnabledCalled) return;
    onEnabledCalled = false;
    StopAllRoutines();
    OnDisable();
}

void Component::DestroyNow() {
    if (dynamic_cast<Transform*>(this)) {
        Log::Error("A Transform can't be destroyed; destroy its GameObject instead");
        return;
    }
    Deactivate();
    // Needed again: Deactivate returns early if OnEnable never ran, and an OnDisable called from
    // here still sees an active component, so it can start a routine.
    StopAllRoutines();
    if (awoken) OnDestroy();
    Unregister();
    // Frees this component, so nothing may touch its members afterwards.
    gameObject->RemoveComponent(this);
}

void Component::RunPass(CallbackList which) {
    const int k = static_cast<int>(which);
    PassList& list = R().lists[static_cast<size_t>(k)];
    ++list.running;
    const size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        if (!c || !ComponentAccess::Runs(c)) continue;
        switch (which) {
            case CallbackList::Update: c->Update(); break;
            case CallbackList::FixedUpdate: c->FixedUpdate(); break;
            case CallbackList::LateUpdate: c->LateUpdate(); break;
            // Focus needs an argument, so SendApplicationFocus delivers it instead.
            case CallbackList::ApplicationFocus: break;
        }
    }
    --list.running;
    ComponentAccess::Settle(list, k);
}

void Component::SendApplicationFocus(bool hasFocus) {
    const int k = static_cast<int>(CallbackList::ApplicationFocus);
    PassList& list = R().lists[static_cast<size_t>(k)];
    ++list.running;
    const size_t count = list.items.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = list.items[i];
        // Asks for Awake only, not Start, so focus changes also reach components still waiting for
        // their first frame.
        if (c && c->awoken && c->IsActiveAndEnabled()) c->OnApplicationFocus(hasFocus);
    }
    --list.running;
    ComponentAccess::Settle(list, k);
}

void Component::RunPendingStarts() {
    Registry& r = R();
    // Starts queued by a Start run in the next call, so a frame's order stays simple.
    r.startsRunning.swap(r.pendingStarts);
    for (Handle<Component>& h : r.startsRunning) {
        Component* c = h.Get();
        if (!c || c->started) continue;
        if (!c->IsActiveAndEnabled()) {
            // Disabled before its first frame: it starts when enabled again.
            c->startQueued = false;
            continue;
        }
        c->started = true;
        c->Start();
    }
    r.startsRunning.clear();
}

}  // namespace Engine
