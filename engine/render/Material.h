#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/NameHash.h"
#include "engine/render/Texture.h"

namespace Engine {

enum class RenderMode : uint8_t {
    Opaque = 0,       // depth-tested and written, drawn first, sorted to save state changes
    Transparent = 1,  // alpha-blended after the opaque pass, back to front
};

// How a surface is drawn: colour times texture (times vertex colour), lit by the directional
// light and the ambient colour or unlit. Shared by every renderer that holds it.
class Material {
public:
    static constexpr int32_t kColorId = NameHash("_Color");
    static constexpr int32_t kMainTextureId = NameHash("_MainTex");

    Material() = default;
    explicit Material(Color color, bool lit = true, RenderMode mode = RenderMode::Opaque)
        : color(color), lit(lit), renderMode(mode) {}

    std::string name;
    Color color = Color::White();
    std::shared_ptr<Texture> mainTexture;
    bool lit = true;
    RenderMode renderMode = RenderMode::Opaque;
    // Draws both sides of each triangle (sprites, particles, thin cards).
    bool doubleSided = false;

    static int32_t PropertyToID(std::string_view propertyName) { return NameHash(propertyName); }
    // Properties by id, for code that animates materials generically. "_Color" is `color`;
    // other ids are kept for their readers.
    void SetColor(int32_t id, Color value);
    Color GetColor(int32_t id) const;
    void SetFloat(int32_t id, float value) { extra.SetFloat(id, value); }
    float GetFloat(int32_t id) const { return extra.GetFloat(id); }
    bool HasProperty(int32_t id) const;

private:
    MaterialPropertyBlock extra;
};

}  // namespace Engine
