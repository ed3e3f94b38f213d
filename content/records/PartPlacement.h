#pragma once

#include <cstdint>
#include <vector>

namespace Kelvane {

class Level;

// Where the parts of a level go so that every open snap point holds one: what the player
// has to work out at every build, and what the content checks require to be possible.
class PartPlacement {
public:
    static constexpr int32_t NONE = -1;

    struct Result {
        // Per entry of the level's parts: a placed part's own slot, a loose part's snap point,
        // or NONE for a loose part that no point is left for.
        std::vector<int32_t> slots;
        // Open snap points that no loose part can take, in activeSlots order.
        std::vector<int32_t> unfilled;
    };

    // The level's open snap points: active, and not taken by a part placed already.
    static std::vector<int32_t> OpenSnapPoints(const Level& level);
    // Loose parts on allowed open points, as many open points filled as can be.
    static Result Assign(const Level& level);
};

}  // namespace Kelvane
