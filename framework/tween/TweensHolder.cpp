/*
 * Steps the tween cases of one update method and owns them until they are removed. AddTween
 * appends to the slot array, Update steps the slots in order, and finished or orphaned cases go
 * into a kill queue that is drained after the loop. Draining leaves holes, which are closed before
 * the next registration or pass. A case's ActiveID mirrors its slot index and is -1 once it has
 * left the array.
 */
#include "framework/tween/TweensHolder.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Kelvane {
namespace {
constexpr int32_t GROWTH_STEP = 50;
constexpr int32_t PREFETCH_DISTANCE = 8;
}  // namespace

TweensHolder::TweensHolder(Kelvane::UpdateMethod updateMethod, int32_t defaultAmount)
    : tweens(static_cast<size_t>(defaultAmount > 0 ? defaultAmount : 0)), updateMethod(updateMethod) {
    killingTweens.reserve(tweens.size());
}

void TweensHolder::AddTween(std::unique_ptr<TweenCase> tween) {
    if (tweensCount >= Capacity()) {
        // A holder built with a default amount of 0 has no slots, so its first registration grows
        // the array to 50.
        tweens.resize(tweens.size() + GROWTH_STEP);
        Engine::Log::Warning("[Tween]: The amount of the tweens (update) was adjusted. Current size - " +
                             std::to_string(tweens.size()) +
                             ". Change the default amount to prevent performance leak!");
    }
    // The new case goes into slot tweensCount, which is free only in a compact array. With cases
    // in slots 0 and 2 the count is 2, and the append would overwrite, and so delete, a live case.
    if (requiresActiveReorganization) ReorganizeUpdateActiveTweens();

    tween->IsActive = true;
    tween->ActiveID = maxActiveLookupID = tweensCount;
    tweens[static_cast<size_t>(tweensCount)] = std::move(tween);
    hasActiveTweens = true;
    ++tweensCount;
}

void TweensHolder::Update(float deltaTime, float unscaledDeltaTime) {
    if (!hasActiveTweens) return;
    if (requiresActiveReorganization) ReorganizeUpdateActiveTweens();

    // A depth rather than a flag, since a case may start another pass from its callbacks. Unload
    // reads it to decide whether cases can be deleted at once.
    ++updateDepth;
    // The count is re-read on every iteration: cases started during the pass run in it too.
    for (int32_t i = 0; i < tweensCount; ++i) {
        // Cases are separate heap objects: fetch the ones a few slots ahead while this one runs.
        if (i + PREFETCH_DISTANCE < tweensCount) {
            if (const TweenCase* ahead = tweens[static_cast<size_t>(i + PREFETCH_DISTANCE)].get()) {
                const char* bytes = reinterpret_cast<const char*>(ahead);
                __builtin_prefetch(bytes);
                // The bytes just past the base are where a derived case's own fields usually lie.
                // A prefetch is only a hint and does not fault on a bad address.
                __builtin_prefetch(bytes + sizeof(TweenCase));
            }
        }
        TweenCase* tween = tweens[static_cast<size_t>(i)].get();
        if (!tween) continue;

        // Checked before the pause test, so a paused case whose owner or target is gone is still
        // removed. It ends without its completion event.
        if (!tween->OwnerAlive() || !tween->Validate()) {
            // A case may be queued only once: draining deletes it at the first entry, and a second
            // entry would then point at freed memory.
            if (!tween->isKilling) {
                tween->IsActive = false;
                MarkForKilling(*tween);
                tween->isKilling = true;
            }
            continue;
        }
        if (!tween->IsActive || tween->isPaused) continue;

        float dt = unscaledDeltaTime;
        if (!tween->isUnscaled) {
            // With time stopped, a scaled case is skipped whole, including the completion step
            // below.
            if (Engine::Time::TimeScale() == 0.0f) continue;
            dt = deltaTime;
        }

        // With a delay of 0.1 and steps of 0.04, three passes bring currentDelay to 0.12 and the
        // fourth is the first to step the case. The extra 0.02 is not carried over.
        if (tween->delay > 0.0f && tween->delay > tween->currentDelay) {
            tween->currentDelay += dt;
        } else {
            tween->UpdateState(dt);
            tween->Invoke(dt);
        }

        if (tween->isCompleted) {
            tween->DefaultComplete();
            tween->InvokeCompleteEvent();
            // Read after the event because a listener may have killed the case already.
            if (!tween->isKilling) {
                tween->IsActive = false;
                MarkForKilling(*tween);
                tween->isKilling = true;
            }
        }
    }
    --updateDepth;

    for (size_t i = killingTweens.size(); i-- > 0;) RemoveActiveTween(*killingTweens[i]);
    killingTweens.clear();
    if (updateDepth == 0) unloadedDuringPass.clear();
}

void TweensHolder::MarkForKilling(TweenCase& tween) { killingTweens.push_back(&tween); }

void TweensHolder::Pause() {
    // Runs to the highest used slot instead of the count: with cases in slots 0 and 2, a loop
    // bounded by the count of 2 would miss the last one.
    for (int32_t i = 0; i <= maxActiveLookupID; ++i)
        if (TweenCase* tween = tweens[static_cast<size_t>(i)].get()) tween->Pause();
}

void TweensHolder::Resume() {
    for (int32_t i = 0; i <= maxActiveLookupID; ++i)
        if (TweenCase* tween = tweens[static_cast<size_t>(i)].get()) tween->Resume();
}

void TweensHolder::Kill() {
    for (int32_t i = 0; i <= maxActiveLookupID; ++i) {
        TweenCase* tween = tweens[static_cast<size_t>(i)].get();
        if (tween && !tween->isKilling) tween->Kill();
    }
}

void TweensHolder::Unload() {
    for (std::unique_ptr<TweenCase>& slot : tweens) {
        if (!slot) continue;
        // Marks the case as out of the array, so if the running pass still queues it,
        // RemoveActiveTween returns without touching a slot.
        slot->ActiveID = -1;
        // The running pass may be inside one of these cases; it deletes them when it ends.
        if (updateDepth > 0) unloadedDuringPass.push_back(std::move(slot));
        slot.reset();
    }
    killingTweens.clear();
    tweensCount = 0;
    reorganizeFromID = -1;
    maxActiveLookupID = -1;
    hasActiveTweens = false;
    requiresActiveReorganization = false;
}

void TweensHolder::RemoveActiveTween(TweenCase& tween) {
    const int32_t id = tween.ActiveID;
    if (id < 0) return;
    tween.ActiveID = -1;
    requiresActiveReorganization = true;
    // Keeps the lowest hole; the slots below it are compact and need no move.
    if (reorganizeFromID == -1 || reorganizeFromID > id) reorganizeFromID = id;
    tweens[static_cast<size_t>(id)].reset();
    --tweensCount;
    hasActiveTweens = tweensCount > 0;
}

void TweensHolder::ReorganizeUpdateActiveTweens() {
    if (tweensCount <= 0) {
        reorganizeFromID = -1;
        maxActiveLookupID = -1;
        requiresActiveReorganization = false;
        return;
    }
    // The lowest hole is also the last used slot, so nothing has to move.
    if (reorganizeFromID == maxActiveLookupID) {
        maxActiveLookupID = reorganizeFromID - 1;
        reorganizeFromID = -1;
        requiresActiveReorganization = false;
        return;
    }

    const int32_t lastID = maxActiveLookupID;
    maxActiveLookupID = reorganizeFromID - 1;
    // Counts the holes passed so far, which is how far each later case moves down. Slots A, empty,
    // C, empty, E become A, C, E: C moves by 1 to slot 1 and E by 2 to slot 2, keeping their
    // order.
    int32_t gap = 1;
    for (int32_t i = reorganizeFromID + 1; i <= lastID; ++i) {
        std::unique_ptr<TweenCase>& slot = tweens[static_cast<size_t>(i)];
        if (!slot) {
            ++gap;
            continue;
        }
        const int32_t target = i - gap;
        slot->ActiveID = maxActiveLookupID = target;
        tweens[static_cast<size_t>(target)] = std::move(slot);
    }
    reorganizeFromID = -1;
    requiresActiveReorganization = false;
}

}  // namespace Kelvane
