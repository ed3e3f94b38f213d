/*
 * Translates between prop kinds and their text names through one table, searched row by row in
 * either direction.
 */
#include "game/flow/Item.h"

#include <array>
#include <utility>

namespace Kelvane {

namespace {

// The enum's numbers jump from 4 to 10, so a kind cannot index this table; a new kind needs its
// own row and a larger array size.
constexpr std::array<std::pair<Item, std::string_view>, 19> ITEM_NAMES{{
    {Item::Shelf, "Shelf"},
    {Item::StackedShelf, "StackedShelf"},
    {Item::BadsideDrawer, "BadsideDrawer"},
    {Item::LowShelf, "LowShelf"},
    {Item::TVSet, "TVSet"},
    {Item::Picture, "Picture"},
    {Item::WallClock, "WallClock"},
    {Item::Lamp, "Lamp"},
    {Item::Lamp2, "Lamp2"},
    {Item::WallLamp, "WallLamp"},
    {Item::Door, "Door"},
    {Item::Pano, "Pano"},
    {Item::Window, "Window"},
    {Item::CupPyramid, "CupPyramid"},
    {Item::RoadBlock, "RoadBlock"},
    {Item::ShelfWithBooks, "ShelfWithBooks"},
    {Item::ShelfWithBooks2, "ShelfWithBooks2"},
    {Item::ShelfWithBooks3, "ShelfWithBooks3"},
    {Item::FinishTape, "FinishTape"},
}};

}  // namespace

// The views point at string literals, so callers may keep them; a kind without a row gives an
// empty view.
std::string_view ItemName(Item item) {
    for (const auto& [member, name] : ITEM_NAMES)
        if (member == item) return name;
    return {};
}

// The match is exact and case-sensitive: "Lamp2" is found, "lamp2" is not.
std::optional<Item> ItemFromName(std::string_view name) {
    for (const auto& [member, memberName] : ITEM_NAMES)
        if (memberName == name) return member;
    return std::nullopt;
}

}  // namespace Kelvane
