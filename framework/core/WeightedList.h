#pragma once

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/core/WeightedItem.h"

namespace Kelvane {

// Items drawn at random in proportion to their weights.
template <typename T>
class WeightedList {
public:
    WeightedList() = default;
    // The list takes over the given items.
    explicit WeightedList(std::vector<WeightedItem<T>> items) : items(std::move(items)) {}

    const std::vector<WeightedItem<T>>& Items() const { return items; }
    void Add(WeightedItem<T> item) { items.push_back(std::move(item)); }

    float TotalWeight() const {
        float total = 0.0f;
        for (const WeightedItem<T>& entry : items) total += entry.Weight();
        return total;
    }

    // Null for an empty list. With all weights 0 the first item is returned (with a warning);
    // otherwise the first item whose running weight sum reaches a draw from [0, total].
    const T* GetRandomItem() const {
        if (items.empty()) {
            Engine::Log::Error("Weighted list can't be empty");
            return nullptr;
        }
        const float total = TotalWeight();
        if (total == 0.0f) {
            Engine::Log::Warning("All weights are 0. Returning element with index 0.");
            return &items.front().Item();
        }
        const float draw = Engine::Random::Range(0.0f, total);
        float sum = 0.0f;
        for (const WeightedItem<T>& entry : items) {
            sum += entry.Weight();
            if (draw <= sum) return &entry.Item();
        }
        // Rounding can leave the draw just above the last running sum.
        return &items.front().Item();
    }

private:
    std::vector<WeightedItem<T>> items;
};

}  // namespace Kelvane
