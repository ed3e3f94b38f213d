#pragma once

#include "engine/core/Component.h"

namespace Engine {

// Clips everything below it to its rectangle (the screen-aligned bounds of its corners), by
// scissor when drawing and by the same rectangle for pointer hits. Nested masks intersect.
class RectMask2D final : public Component {};

}  // namespace Engine
