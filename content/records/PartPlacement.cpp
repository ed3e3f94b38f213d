/*
 * Matches a level's loose parts to its open snap points so that as many points as possible are
 * filled. Assign takes the open points from OpenSnapPoints, lists which of them each loose part
 * may take, then offers every part a place through Claim, which may shift earlier parts. The level
 * is only read; the outcome is the returned Result, whose slots run parallel to level.parts.
 */
#include "content/records/PartPlacement.h"

#include <algorithm>

#include "game/flow/Level.h"

namespace Kelvane {
namespace {

// Kuhn's augmenting path: can loose part `part` take a point, moving earlier claims aside?
bool Claim(size_t part, const std::vector<std::vector<size_t>>& choices, std::vector<bool>& visited,
           std::vector<int>& holder) {
    for (const size_t point : choices[part]) {
        if (visited[point]) continue;
        // Marked before the recursion, so a displaced part cannot ask for the same point again;
        // two parts that both allow only one point would otherwise recurse without end.
        visited[point] = true;
        if (holder[point] < 0 || Claim(static_cast<size_t>(holder[point]), choices, visited, holder)) {
            holder[point] = static_cast<int>(part);
            return true;
        }
    }
    return false;
}

}  // namespace

std::vector<int32_t> PartPlacement::OpenSnapPoints(const Level& level) {
    std::vector<int32_t> open;
    for (const int32_t point : level.activeSlots)
        if (std::none_of(level.parts.begin(), level.parts.end(),
                         [point](const RoverPartData& part) { return part.isPlacedAlready && part.slot == point; }))
            open.push_back(point);
    return open;
}

PartPlacement::Result PartPlacement::Assign(const Level& level) {
    const std::vector<int32_t> open = OpenSnapPoints(level);
    Result result;
    result.slots.assign(level.parts.size(), NONE);
    // choices[i]: the open points (by index into `open`) that part i may take.
    std::vector<std::vector<size_t>> choices(level.parts.size());
    for (size_t i = 0; i < level.parts.size(); ++i) {
        const RoverPartData& part = level.parts[i];
        if (part.isPlacedAlready) {
            result.slots[i] = part.slot;
            continue;
        }
        for (size_t point = 0; point < open.size(); ++point)
            if (std::find(part.alowedSlots.begin(), part.alowedSlots.end(), open[point]) != part.alowedSlots.end())
                choices[i].push_back(point);
    }
    std::vector<int> holder(open.size(), -1);
    // A placed part has no choices, so Claim fails for it at once. If part 0 allows points 0 and 1
    // and part 1 only point 0, part 0 first takes 0, then moves to 1 when part 1 claims 0.
    for (size_t part = 0; part < choices.size(); ++part) {
        std::vector<bool> visited(open.size(), false);
        Claim(part, choices, visited, holder);
    }
    for (size_t point = 0; point < open.size(); ++point) {
        if (holder[point] < 0)
            result.unfilled.push_back(open[point]);
        else
            result.slots[static_cast<size_t>(holder[point])] = open[point];
    }
    return result;
}

}  // namespace Kelvane
