/*
 * Implements the shared fixture for template tests: it brings up the physics worlds and the
 * content templates, builds templates by name and measures the meshes of the result.
 */
#include "tests/content/templates/TemplatesFixture.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "content/templates/ContentTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/MeshFilter.h"
#include "framework/pool/PoolManager.h"

namespace Kelvane::Testing {

// The base engine setup comes first and the templates last, so both physics worlds exist before a
// test can instantiate anything.
void TemplatesTest::SetUp() {
    EngineTest::SetUp();
    Engine::Physics::Init();
    Engine::Physics2D::Init();
    ContentTemplates::Register();
}

// The pool manager keeps static state that would otherwise carry over into the next test; it is
// unloaded after the base teardown.
void TemplatesTest::TearDown() {
    EngineTest::TearDown();
    PoolManager::UnloadStatic();
}

Engine::GameObject* TemplatesTest::Build(std::string_view templateName) {
    // A fatal assertion is not possible in a function that returns a value, so the failure is only
    // recorded and callers must check for null themselves.
    EXPECT_TRUE(Engine::Template::Exists(templateName)) << templateName;
    return Engine::Instantiate(templateName);
}

}  // namespace Kelvane::Testing

namespace Kelvane::Testing {

TemplatesTest::Bounds TemplatesTest::MeshBounds(const Engine::GameObject& root) {
    // Starts as an inverted box so that the first vertex sets both corners. If no mesh is found it
    // is returned that way, with min above max.
    Bounds bounds{Engine::Vector3(std::numeric_limits<float>::max()),
                  Engine::Vector3(std::numeric_limits<float>::lowest())};
    std::vector<Engine::MeshFilter*> filters;
    root.GetComponentsInChildren(filters);
    for (const Engine::MeshFilter* filter : filters) {
        if (!filter->GetMesh()) continue;
        const Engine::Matrix4x4 toWorld = filter->GetTransform().LocalToWorldMatrix();
        for (const Engine::Vector3& vertex : filter->GetMesh()->Vertices()) {
            // A w of 1 makes the matrix apply translation as well as rotation and scale.
            // Transforming every vertex gives a tight box even for rotated parts.
            const Engine::Vector3 world(toWorld * Engine::Vector4(vertex, 1.0f));
            bounds.min = glm::min(bounds.min, world);
            bounds.max = glm::max(bounds.max, world);
        }
    }
    return bounds;
}

}  // namespace Kelvane::Testing
