#pragma once

#include <memory>
#include <span>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Mesh.h"

namespace Engine {

class Camera;

// Base of every component the forward renderer draws: it holds the material and answers,
// per camera, which mesh to draw where. Enabled renderers on active objects are drawn by
// every camera whose culling mask has their object's layer.
class Renderer : public Component {
public:
    // The material set on this renderer (shared with whoever else holds it), or null.
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
    // The material drawn: the one set, else this kind of renderer's default.
    const Material& DrawMaterial() const { return material ? *material : DefaultMaterial(); }

    // Among transparent draws, lower orders are drawn first (further back).
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

    // Per-renderer overrides; "_Color" replaces the material's colour.
    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock = block; }
    const MaterialPropertyBlock& PropertyBlock() const { return propertyBlock; }

    // The colour the shader gets: material colour (or the block's "_Color") times Tint().
    Color DrawColor() const;

    // What to draw as seen by `camera`, in the space of ModelMatrix(); nullptr: nothing.
    // Renderers with camera-facing geometry (particles, trails) rebuild it here.
    virtual const Mesh* PrepareDraw(const Camera& camera) = 0;
    virtual Matrix4x4 ModelMatrix() const;
    // The texture drawn; null means plain white.
    virtual const Texture* DrawTexture() const { return DrawMaterial().mainTexture.get(); }

    // Every enabled renderer on an active object, in the order they were enabled.
    static std::span<Renderer* const> AllEnabled();

    // Defaults: white lit opaque for meshes; white unlit transparent two-sided for sprites,
    // particles and trails.
    static const Material& DefaultLitMaterial();
    static const Material& DefaultSpriteMaterial();

protected:
    virtual const Material& DefaultMaterial() const { return DefaultLitMaterial(); }
    // Multiplies the material colour (a sprite's colour, for instance).
    virtual Color Tint() const { return Color::White(); }

    // Subclasses overriding these call them first.
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Material> material;
    MaterialPropertyBlock propertyBlock;
    int sortingOrder = 0;
};

}  // namespace Engine
