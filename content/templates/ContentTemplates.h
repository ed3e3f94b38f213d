#pragma once

namespace Kelvane {

// Every template of the game's content, registered by name: the rover and its parts with their
// slot-panel models, the ground strip, the obstacles and props, the track's dressing and the
// room. The content records name their templates, so this comes before they are read.
class ContentTemplates {
public:
    static void Register();
};

}  // namespace Kelvane
