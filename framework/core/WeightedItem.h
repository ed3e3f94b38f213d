#pragma once

#include <utility>

namespace Kelvane {

// An item with its share of a weighted random choice.
template <typename T>
class WeightedItem {
public:
    WeightedItem() = default;
    WeightedItem(float weight, T item) : weight(weight), item(std::move(item)) {}

    float Weight() const { return weight; }
    const T& Item() const { return item; }

private:
    float weight = 1.0f;
    T item{};
};

}  // namespace Kelvane
