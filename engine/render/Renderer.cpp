/*
 * Tracks the enabled renderers in one shared list and supplies the draw colour, model matrix and
 * default materials that subclasses can fall back on. Enabling appends to the list and disabling
 * erases from it, so it holds bare pointers that are valid only while that pairing is kept.
 */
#include "engine/render/Renderer.h"

#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/ColorMath.h"

namespace Engine {
namespace {

std::vector<Renderer*>& Registry() {
    // Allocated once and not deleted, so renderers disabled during static destruction still find a
    // live list.
    static auto* renderers = new std::vector<Renderer*>;
    return *renderers;
}

Material MakeSpriteMaterial() {
    Material m(Color::White(), false, RenderMode::Transparent);
    m.name = "Default Sprite";
    m.doubleSided = true;
    return m;
}

}  // namespace

Color Renderer::DrawColor() const {
    const Color base =
        propertyBlock.HasColor(Material::kColorId) ? propertyBlock.GetColor(Material::kColorId) : DrawMaterial().color;
    return MultiplyColor(base, Tint());
}

Matrix4x4 Renderer::ModelMatrix() const { return GetTransform().LocalToWorldMatrix(); }

// The span views the live vector: enabling or disabling a renderer while iterating invalidates it.
std::span<Renderer* const> Renderer::AllEnabled() { return Registry(); }

const Material& Renderer::DefaultLitMaterial() {
    static const Material material = [] {
        Material m;
        m.name = "Default";
        return m;
    }();
    return material;
}

const Material& Renderer::DefaultSpriteMaterial() {
    static const Material material = MakeSpriteMaterial();
    return material;
}

void Renderer::OnEnable() { Registry().push_back(this); }
void Renderer::OnDisable() { std::erase(Registry(), this); }

}  // namespace Engine
