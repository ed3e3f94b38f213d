#pragma once

#include <span>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

// A directional light shining along its object's +z. The forward renderer lights with the
// first enabled one (and the ambient colour of RenderSettings).
class Light : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    float Intensity() const { return intensity; }
    void SetIntensity(float value) { intensity = value; }
    Vector3 Direction() const;

    // The light the renderer uses: the first enabled one, or nullptr.
    static Light* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Color color = Color::White();
    float intensity = 1.0f;
};

}  // namespace Engine
