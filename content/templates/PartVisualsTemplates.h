#pragma once

#include <string>
#include <string_view>

namespace Kelvane {

// The small models of the rover parts that lie in the build slot panel and that the player
// drags onto the body, one per part template, registered as "<part template name> Visuals"
// ("Wheel Visuals"). Each root is tagged "Visuals" and sits on layer Pickable with a box
// collider in the 3D world, which the touch handler's ray hits.
class PartVisualsTemplates {
public:
    // The largest side of every model, in world units: the models lie two units in front of
    // the camera, where a slot of the panel is about a quarter of a unit wide.
    static constexpr float SIZE = 0.22f;

    // The visuals template of a part template.
    static std::string NameFor(std::string_view partTemplate);
    static void Register();
};

}  // namespace Kelvane
