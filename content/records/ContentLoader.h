#pragma once

#include <optional>
#include <string>

#include "content/records/GameContent.h"

namespace Kelvane {

// Reads the authored records of a content directory: parts.json (the rover part records),
// props.json (which template builds each prop kind), camera.json (the camera poses per screen
// aspect ratio) and levels/level_NN.json (the levels, numbered from 01 without gaps), and
// checks every reference between them. The templates the records name must be registered
// before the load.
class ContentLoader {
public:
    // The content, or none with `error` set to one message naming the file and the field
    // of the first problem ("levels/level_03.json: field parts[1].alowedSlots[0]: expected
    // an integer"). Nothing is logged; the caller decides how start-up stops.
    static std::optional<GameContent> Load(const std::string& contentDir, std::string& error);
};

}  // namespace Kelvane
