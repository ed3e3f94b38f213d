#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Kelvane {

// What a decoded object of the save graph is.
enum class SaveObjectKind : uint8_t {
    None = 0,
    GlobalSave,
    Container,
    List,
    ContainerArray,
    String,
    Library,
};

// Maps the ids of a stream to the decoder's records: open addressing over a flat array that
// grows with the number of ids actually met, so its size follows the input's.
class SaveObjectTable {
public:
    static constexpr uint32_t NO_LAYOUT = UINT32_MAX;

    struct Entry {
        int32_t id = 0;
        SaveObjectKind kind = SaveObjectKind::None;
        // Position in the decoder's list of records of that kind.
        uint32_t index = 0;
        // Class records: the member layout that later records may share by id.
        uint32_t layout = NO_LAYOUT;
    };

    explicit SaveObjectTable(std::size_t expectedCount);

    // False when the id is already present.
    bool Insert(const Entry& entry);
    const Entry* Find(int32_t id) const;

private:
    std::size_t SlotOf(int32_t id) const;
    void Grow();

    std::vector<Entry> slots;
    std::size_t count = 0;
};

}  // namespace Kelvane
