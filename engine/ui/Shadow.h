#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// Draws the graphic on its object a second time beneath it, moved by effectDistance (local
// units) in effectColor; with useGraphicAlpha the copy also fades with the graphic.
class Shadow : public Component {
public:
    Color EffectColor() const { return effectColor; }
    void SetEffectColor(const Color& value) { effectColor = value; }
    Vector2 EffectDistance() const { return effectDistance; }
    void SetEffectDistance(const Vector2& value) { effectDistance = value; }
    bool UseGraphicAlpha() const { return useGraphicAlpha; }
    void SetUseGraphicAlpha(bool value) { useGraphicAlpha = value; }

private:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    Vector2 effectDistance{1.0f, -1.0f};
    bool useGraphicAlpha = true;
};

}  // namespace Engine
