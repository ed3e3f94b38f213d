#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "framework/save/NrbfTypes.h"

// The type, library and member names the save file's records carry, and the members of each
// class in declaration order. Files written by earlier installs fix every one of them: a
// change here makes old saves unreadable.
namespace Kelvane::SaveFileLayout {

// The one library every class of the graph but the list belongs to.
inline constexpr std::string_view LIBRARY_NAME =
    "Kelvane.Framework, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

inline constexpr std::string_view GLOBAL_SAVE_CLASS = "Kelvane.GlobalSave";
inline constexpr std::string_view CONTAINER_CLASS = "Kelvane.SavedDataContainer";
inline constexpr std::string_view CONTAINER_ARRAY_TYPE = "Kelvane.SavedDataContainer[]";

// Text made of parts known at compile time, so the list's name spells the library name once.
template <const std::string_view&... Parts>
class JoinedText {
    static constexpr auto Join() {
        std::array<char, (Parts.size() + ...)> text{};
        std::size_t at = 0;
        ((std::copy(Parts.begin(), Parts.end(), text.begin() + at), at += Parts.size()), ...);
        return text;
    }
    static constexpr auto storage = Join();

public:
    static constexpr std::string_view value{storage.data(), storage.size()};
};

inline constexpr std::string_view LIST_CLASS_PREFIX = "System.Collections.Generic.List`1[[";
inline constexpr std::string_view TYPE_LIBRARY_SEPARATOR = ", ";
inline constexpr std::string_view LIST_CLASS_SUFFIX = "]]";
inline constexpr std::string_view LIST_CLASS =
    JoinedText<LIST_CLASS_PREFIX, CONTAINER_CLASS, TYPE_LIBRARY_SEPARATOR, LIBRARY_NAME, LIST_CLASS_SUFFIX>::value;

// One member of a class record: its name, binary type and the additional type information
// (a primitive type, or a type name; a type name of kind Class lives in LIBRARY_NAME).
struct Member {
    std::string_view name;
    NrbfBinaryType binaryType;
    NrbfPrimitiveType primitiveType;
    std::string_view typeName;
};

// Field indices follow declaration order, which is also the order writers put them in.
enum GlobalSaveField : uint8_t {
    SAVE_OBJECTS,
    SAVE_OBJECTS_LIST,
    GAME_TIME,
    LAST_EXIT_TIME,
    LAST_FLUSH_TIME,
    TIME,
};

inline constexpr std::array<Member, 6> GLOBAL_SAVE_MEMBERS{{
    {"saveObjects", NrbfBinaryType::Class, NrbfPrimitiveType::None, CONTAINER_ARRAY_TYPE},
    {"saveObjectsList", NrbfBinaryType::SystemClass, NrbfPrimitiveType::None, LIST_CLASS},
    {"gameTime", NrbfBinaryType::Primitive, NrbfPrimitiveType::Single, {}},
    {"lastExitTime", NrbfBinaryType::Primitive, NrbfPrimitiveType::DateTime, {}},
    {"lastFlushTime", NrbfBinaryType::Primitive, NrbfPrimitiveType::Single, {}},
    {"<Time>k__BackingField", NrbfBinaryType::Primitive, NrbfPrimitiveType::Single, {}},
}};

enum ContainerField : uint8_t {
    HASH,
    JSON,
    RESTORED,
};

inline constexpr std::array<Member, 3> CONTAINER_MEMBERS{{
    {"hash", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, {}},
    {"json", NrbfBinaryType::String, NrbfPrimitiveType::None, {}},
    {"<Restored>k__BackingField", NrbfBinaryType::Primitive, NrbfPrimitiveType::Boolean, {}},
}};

enum ListField : uint8_t {
    ITEMS,
    SIZE,
    VERSION,
};

inline constexpr std::array<Member, 3> LIST_MEMBERS{{
    {"_items", NrbfBinaryType::Class, NrbfPrimitiveType::None, CONTAINER_ARRAY_TYPE},
    {"_size", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, {}},
    {"_version", NrbfBinaryType::Primitive, NrbfPrimitiveType::Int32, {}},
}};

inline constexpr std::size_t MAX_MEMBERS = GLOBAL_SAVE_MEMBERS.size();

}  // namespace Kelvane::SaveFileLayout
