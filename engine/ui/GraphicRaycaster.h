#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Lets the event system hit the graphics of the canvas on its object (and of nested canvases
// below it that have no raycaster of their own). Disabling it blocks input to that canvas at
// once; a canvas without any raycaster above it receives no pointer events.
class GraphicRaycaster final : public Component {};

}  // namespace Engine
