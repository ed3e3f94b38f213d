#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/tween/TweenCase.h"
#include "framework/tween/UpdateMethod.h"

namespace Kelvane {

// The running cases of one update pass in a slot array. Registration appends; removal empties
// a slot and defers compaction to the next registration or pass, so a pass never shifts the
// cases it is stepping. The slot array and the kill queue are reused: a pass allocates nothing.
class TweensHolder {
public:
    TweensHolder(Kelvane::UpdateMethod updateMethod, int32_t defaultAmount);

    // Takes ownership; the case stays owned until its removal.
    void AddTween(std::unique_ptr<TweenCase> tween);
    void Update(float deltaTime, float unscaledDeltaTime);
    // Queues a registered case for removal at the end of the next (or the current) pass.
    void MarkForKilling(TweenCase& tween);

    // These reach every registered case, also while removed slots are not yet compacted.
    void Pause();
    void Resume();
    // Kills every case that is not being killed already.
    void Kill();

    // Deletes every case now.
    void Unload();

    Kelvane::UpdateMethod UpdateMethod() const { return updateMethod; }
    int32_t TweensCount() const { return tweensCount; }
    bool HasActiveTweens() const { return hasActiveTweens; }
    int32_t Capacity() const { return static_cast<int32_t>(tweens.size()); }
    // The case in a slot, or nullptr for an empty one.
    TweenCase* GetTween(int32_t slot) const { return tweens[static_cast<size_t>(slot)].get(); }
    int32_t MaxActiveLookupID() const { return maxActiveLookupID; }

private:
    void RemoveActiveTween(TweenCase& tween);
    void ReorganizeUpdateActiveTweens();

    std::vector<std::unique_ptr<TweenCase>> tweens;
    int32_t tweensCount = 0;
    bool hasActiveTweens = false;
    bool requiresActiveReorganization = false;
    int32_t reorganizeFromID = -1;
    int32_t maxActiveLookupID = -1;
    std::vector<TweenCase*> killingTweens;
    Kelvane::UpdateMethod updateMethod;
    // Cases unloaded while a pass was stepping them; deleted when that pass ends.
    std::vector<std::unique_ptr<TweenCase>> unloadedDuringPass;
    int updateDepth = 0;
};

}  // namespace Kelvane
