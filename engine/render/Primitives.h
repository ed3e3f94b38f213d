#pragma once

#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Mesh.h"

namespace Engine {

// Meshes for authored art, centred on the origin, with outward normals and UVs. Faces are
// front-facing from outside (the quad from -z, the side the default camera sees).
class Primitives {
public:
    // 24 vertices (4 per face, so edges stay sharp), 36 indices.
    static std::shared_ptr<Mesh> CreateBox(const Vector3& size = Vector3(1.0f));
    // Axis along y. 4 * segments + 4 vertices (a seam column on the side, a centre per cap),
    // 12 * segments indices. segments >= 3.
    static std::shared_ptr<Mesh> CreateCylinder(float radius = 0.5f, float height = 2.0f, int segments = 24);
    // (longitude + 1) * (latitude - 1) + 2 * longitude vertices (a seam column on the rings,
    // one pole vertex per column), 6 * longitude * (latitude - 1) indices. longitude >= 3,
    // latitude >= 2.
    static std::shared_ptr<Mesh> CreateSphere(float radius = 0.5f, int longitude = 24, int latitude = 16);
    // In the x-y plane facing -z: 4 vertices, 6 indices.
    static std::shared_ptr<Mesh> CreateQuad(float width = 1.0f, float height = 1.0f);
};

}  // namespace Engine
