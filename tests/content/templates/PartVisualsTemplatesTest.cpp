#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/templates/PartVisualsTemplates.h"
#include "content/templates/RoverPartTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "game/vehicle/PhysicsHelper.h"
#include "game/vehicle/PhysicsLayer.h"
#include "tests/content/templates/TemplatesFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector3;

// How the slot panel lays its visuals out: this far in front of the camera, on the ray through
// a point of the screen, turned to look along the line from the camera.
constexpr float SLOT_DEPTH = 2.0f;
// The touch handler's ray length.
constexpr float PICK_DISTANCE = 10.0f;

constexpr std::string_view PARTS[] = {RoverPartTemplates::BODY,         RoverPartTemplates::WHEEL,
                                      RoverPartTemplates::SPIKED_WHEEL, RoverPartTemplates::ROCKET,
                                      RoverPartTemplates::FAN,          RoverPartTemplates::WINGS};

class PartVisualsTest : public TemplatesTest, public ::testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override {
        TemplatesTest::SetUp();
        Engine::Display::SetSize(1080, 1920);
        Engine::GameObject* eye = Engine::GameObject::Create("Camera");
        eye->GetTransform().SetPosition(Vector3(1.0f, 2.0f, -12.0f));
        eye->GetTransform().SetEulerAngles(Vector3(8.0f, 0.0f, 0.0f));
        camera = eye->AddComponent<Engine::Camera>();
    }
    void TearDown() override {
        TemplatesTest::TearDown();
        Engine::Display::Reset();
    }

    // Where the slot panel puts a visual for the screen point `screen`.
    Vector3 InSlot(Engine::GameObject& visual, Engine::Vector2 screen) const {
        const Engine::Ray ray = camera->ScreenPointToRay(Vector3(screen, 0.0f));
        const Vector3 origin = camera->GetTransform().Position();
        const float t = (ray.origin.z - (origin.z - SLOT_DEPTH)) / ray.direction.z;
        const Vector3 point = ray.origin + ray.direction * t;
        visual.GetTransform().SetPosition(point);
        visual.GetTransform().SetRotation(Engine::Quat::LookRotation(point - origin));
        return point;
    }

    Engine::Camera* camera = nullptr;
};

TEST_P(PartVisualsTest, IsATaggedPickableModelThatTheTouchRayHits) {
    const std::string name = PartVisualsTemplates::NameFor(GetParam());
    EXPECT_EQ(name, std::string(GetParam()) + " Visuals");
    Engine::GameObject* visual = Build(name);
    ASSERT_NE(visual, nullptr);
    EXPECT_TRUE(visual->CompareTag(PhysicsHelper::TAG_VISUALS));
    EXPECT_EQ(visual->Layer(), static_cast<int>(PhysicsLayer::Pickable));

    const Engine::Vector2 screen(300.0f, 400.0f);
    InSlot(*visual, screen);
    const Engine::Ray ray = camera->ScreenPointToRay(Vector3(screen, 0.0f));
    const int32_t pickable = PhysicsHelper::GetLayerMask(PhysicsLayer::Pickable);
    const Engine::RaycastHit hit = Engine::Physics::Raycast(ray.origin, ray.direction, PICK_DISTANCE, pickable);
    ASSERT_TRUE(hit) << name;
    // The touch handler tells visuals from mounted parts by the tag of the hit object.
    EXPECT_EQ(&hit.collider->GetGameObject(), visual);

    // Small enough for one slot of the panel: a ray a slot's width aside misses it.
    const Engine::Vector2 aside = screen + Engine::Vector2(270.0f, 0.0f);
    const Engine::Ray beside = camera->ScreenPointToRay(Vector3(aside, 0.0f));
    EXPECT_FALSE(Engine::Physics::Raycast(beside.origin, beside.direction, PICK_DISTANCE, pickable)) << name;
    EXPECT_LE(glm::length(MeshBounds(*visual).Size()), 2.0f * PartVisualsTemplates::SIZE);
}

INSTANTIATE_TEST_SUITE_P(Parts, PartVisualsTest, ::testing::ValuesIn(PARTS),
                         [](const ::testing::TestParamInfo<std::string_view>& info) {
                             std::string name(info.param);
                             std::erase(name, ' ');
                             return name;
                         });

}  // namespace
}  // namespace Kelvane::Testing
