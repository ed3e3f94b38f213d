#pragma once

#include <cstdint>

namespace Kelvane {

class TweenCase;

// Identity of a live tween case: a slot in the registry plus the generation the slot had when
// the case took it. Deleting the case moves the slot to the next generation, so old ids stop
// resolving instead of pointing at whatever case reuses the slot.
struct TweenCaseId {
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;
    friend constexpr bool operator==(const TweenCaseId&, const TweenCaseId&) = default;
};

// Maps ids to live cases. Slots are reused through a free list, so once the number of cases
// alive at one time has peaked, creating and deleting cases allocates nothing here.
class TweenCaseRegistry {
public:
    static TweenCaseId Acquire(TweenCase* tweenCase);
    static void Release(TweenCaseId id);
    // The case the id names, or nullptr once it has been deleted.
    static TweenCase* Resolve(TweenCaseId id);
};

}  // namespace Kelvane
