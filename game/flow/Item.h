#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Kelvane {

// The kinds of prop a level can place; the gaps are part of the numbering.
enum class Item : int32_t {
    Shelf = 0,
    StackedShelf = 1,
    BadsideDrawer = 2,
    LowShelf = 3,
    TVSet = 4,
    Picture = 10,
    WallClock = 11,
    Lamp = 12,
    Lamp2 = 13,
    WallLamp = 14,
    Door = 15,
    Pano = 16,
    Window = 17,
    CupPyramid = 20,
    RoadBlock = 21,
    ShelfWithBooks = 30,
    ShelfWithBooks2 = 31,
    ShelfWithBooks3 = 32,
    FinishTape = 40,
};

// The member name, as written in content files and pool names.
std::string_view ItemName(Item item);
// The member of that name; none for an unknown name.
std::optional<Item> ItemFromName(std::string_view name);

}  // namespace Kelvane
