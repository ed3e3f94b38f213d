/*
 * Coroutines are kept in a table and resumed from there, on one pass per ResumeReady call. Start
 * runs a body to its first suspension; each co_await on a wait type then builds a RoutineWait, and
 * ResumeReady resumes the routine once that wait is met. A resumed body can start or stop routines
 * and so change the table, which is why entries are looked up again by id after each resume. A
 * routine that stops itself is only marked, and its frame is destroyed after it has suspended.
 */
#include "engine/core/Routine.h"

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

using CoroutineHandle = std::coroutine_handle<Routine::promise_type>;

struct Entry {
    uint64_t id;
    CoroutineHandle coroutine;
    ObjectId owner;
    bool stopRequested = false;
};

std::vector<Entry> entries;
// Ids count up from 1 and are not reused, so an old handle does not match a newer routine, and a
// runningId of 0 matches no entry.
uint64_t nextId = 1;
// The routine being resumed; stopping it then must wait until it has suspended.
uint64_t runningId = 0;

bool IsReady(const RoutineWait& wait) {
    switch (wait.kind) {
        case RoutineWait::Kind::NextFrame: return Time::FrameCount() >= wait.readyFrame;
        case RoutineWait::Kind::ScaledSeconds: return Time::TimeAsDouble() >= wait.readyTime;
        case RoutineWait::Kind::RealSeconds: return Time::RealtimeSinceStartupAsDouble() >= wait.readyTime;
        // An empty condition counts as met, so the routine goes on at the next pass instead of
        // waiting forever.
        case RoutineWait::Kind::Condition: return !wait.condition || wait.condition();
    }
    return true;
}

// Runs the routine to its next suspension; false once it has finished.
bool Resume(Entry& entry) {
    const uint64_t previous = runningId;
    runningId = entry.id;
    // Copied out because the body may start another routine, and growing the vector would leave
    // the entry reference dangling.
    CoroutineHandle coroutine = entry.coroutine;
    coroutine.resume();
    // Restoring the previous id matters when one routine starts another: the inner one finishes
    // its first stretch, then the outer one is current again.
    runningId = previous;
    return !coroutine.done();
}

Entry* Find(uint64_t id) {
    for (Entry& e : entries)
        if (e.id == id) return &e;
    return nullptr;
}

void Erase(uint64_t id) {
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].id == id) {
            entries[i].coroutine.destroy();
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
            return;
        }
    }
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrowing is the way to reach the exception's type and message here. It goes no further
        // than the log, so the code that resumed the routine carries on.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("Routine stopped by an exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

detail::WaitAwaiter NextFrame::operator co_await() const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::NextFrame;
    // Awaited on frame 10, the wait is met from frame 11 on, so a second pass within frame 10 does
    // not resume the routine.
    w.readyFrame = Time::FrameCount() + 1;
    return {std::move(w)};
}

detail::WaitAwaiter WaitForSeconds::operator co_await() const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::ScaledSeconds;
    // The deadline is fixed at the moment of the co_await. With the clock at 3.0 and a wait of
    // 0.5, the first pass at 3.5 or later resumes the routine.
    w.readyTime = Time::TimeAsDouble() + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitForSecondsRealtime::operator co_await() const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::RealSeconds;
    w.readyTime = Time::RealtimeSinceStartupAsDouble() + seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitUntil::operator co_await() const {
    RoutineWait w;
    w.kind = RoutineWait::Kind::Condition;
    w.condition = condition;
    return {std::move(w)};
}

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    // The table takes over the coroutine frame here, and removing the entry is what destroys it.
    CoroutineHandle coroutine = routine.Release();
    if (!coroutine) return {};
    const uint64_t id = nextId++;
    entries.push_back({id, coroutine, owner ? owner->Id() : ObjectId{}});
    Entry& entry = entries.back();
    // The body runs up to its first co_await right away.
    if (!Resume(entry)) {
        Erase(id);
        return {};
    }
    // The body may have stopped itself or been removed during its first stretch, so the earlier
    // entry reference cannot be used.
    Entry* after = Find(id);
    if (after && after->stopRequested) {
        Erase(id);
        return {};
    }
    return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    Entry* entry = Find(handle.id);
    if (!entry) return;
    if (entry->id == runningId) {
        entry->stopRequested = true;
        return;
    }
    Erase(handle.id);
}

void RoutineScheduler::StopAllOwnedBy(const Component* owner) {
    // Called on every deactivation; most frames have no routines at all.
    if (entries.empty()) return;
    // Ownerless routines carry the default id, which no live component has, so they are left
    // running.
    const ObjectId ownerId = owner->Id();
    for (size_t i = 0; i < entries.size();) {
        if (entries[i].owner != ownerId) {
            ++i;
        } else if (entries[i].id == runningId) {
            entries[i++].stopRequested = true;
        } else {
            entries[i].coroutine.destroy();
            // The index stays put, because the erase moves the next entry into this position.
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void RoutineScheduler::ResumeReady() {
    // Routines started during this pass wait for the next one.
    static std::vector<uint64_t> ids;
    ids.clear();
    for (const Entry& e : entries) ids.push_back(e.id);
    for (uint64_t id : ids) {
        Entry* entry = Find(id);
        // A routine resumed earlier in this pass may have stopped this one, in which case its id
        // is no longer found.
        if (!entry || entry->stopRequested) continue;
        if (!IsReady(entry->coroutine.promise().wait)) continue;
        const bool alive = Resume(*entry);
        entry = Find(id);
        if (entry && (!alive || entry->stopRequested)) Erase(id);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    const Entry* e = Find(handle.id);
    // A routine waiting to be removed already reads as stopped, although Count still includes it.
    return e && !e->stopRequested;
}

int RoutineScheduler::Count() { return static_cast<int>(entries.size()); }

void RoutineScheduler::Clear() {
    for (Entry& e : entries) e.coroutine.destroy();
    // The id counter is not reset, so handles from before the clear stay dead.
    entries.clear();
}

}  // namespace Engine
