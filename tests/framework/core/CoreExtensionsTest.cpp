/*
 * Exercises the free helpers for transforms, vectors, colours, component lookup and empty
 * containers. Tests that create GameObjects run on the EngineTest fixture, while those that only
 * handle values are plain tests. The latter have their own suite name because GoogleTest does not
 * allow TEST and TEST_F to share one. The component tests use a small local component that records
 * its Awake call, and captured log entries show when a lookup failed.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/CoreExtensions.h"
#include "tests/support/EngineTest.h"

namespace Kelvane {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

// Minimal component for the lookup tests. Its type name matters, because it appears in the error
// text that CacheComponent logs.
class Spin : public Engine::Component {
public:
    bool awoken = false;

protected:
    void Awake() override { awoken = true; }
};

using CoreExtensionsTest = Engine::Testing::EngineTest;

// The parent sits at (5, 0, 0), so a child with a zero local position must end up there in world
// space. This tells a local reset apart from a world reset, and the last check shows that the
// child is not detached.
TEST_F(CoreExtensionsTest, ResetLocalClearsTheLocalPoseOnly) {
    GameObject* parent = GameObject::Create("Parent");
    parent->GetTransform().SetLocalPosition(Vector3(5, 0, 0));
    GameObject* child = GameObject::Create("Child", &parent->GetTransform());
    Engine::Transform& t = child->GetTransform();
    t.SetLocalPosition(Vector3(1, 2, 3));
    t.SetLocalEulerAngles(Vector3(10, 20, 30));
    t.SetLocalScale(Vector3(2, 3, 4));

    CoreExtensions::ResetLocal(t);
    EXPECT_EQ(t.LocalPosition(), Vector3(0.0f));
    EXPECT_EQ(t.LocalRotation(), Engine::Quat::Identity());
    EXPECT_EQ(t.LocalScale(), Vector3(1.0f));
    EXPECT_EQ(t.Position(), Vector3(5, 0, 0));
    EXPECT_EQ(t.Parent(), &parent->GetTransform());
}

TEST(CoreExtensionsValueTest, VectorSettersReplaceOneComponentOfACopy) {
    const Vector2 flat(1, 2);
    EXPECT_EQ(CoreExtensions::SetX(flat, 7), Vector2(7, 2));
    EXPECT_EQ(CoreExtensions::SetY(flat, 7), Vector2(1, 7));
    EXPECT_EQ(CoreExtensions::SetZ(Vector3(1, 2, 3), -4), Vector3(1, 2, -4));
    // The setters return a changed copy, so the source vector still holds its first values.
    EXPECT_EQ(flat, Vector2(1, 2));
    EXPECT_EQ(CoreExtensions::ToVector3(2.5f), Vector3(2.5f, 2.5f, 2.5f));
}

TEST(CoreExtensionsValueTest, SetAlphaKeepsTheColourChannels) {
    const Color orange{1.0f, 0.5f, 0.25f, 1.0f};
    EXPECT_EQ(CoreExtensions::SetAlpha(orange, 0.3f), (Color{1.0f, 0.5f, 0.25f, 0.3f}));
    struct Case {
        int alpha;
        float expected;
    };
    // The integer overload takes alpha on a 0 to 255 scale and divides by 255, so 51 becomes 51 /
    // 255 = 0.2. The argument's type picks the overload: an int 1 would mean 1 / 255, a float 1
    // full opacity.
    for (const Case c : {Case{0, 0.0f}, Case{51, 0.2f}, Case{128, 128.0f / 255.0f}, Case{255, 1.0f}}) {
        const Color result = CoreExtensions::SetAlpha(orange, c.alpha);
        EXPECT_FLOAT_EQ(result.a, c.expected) << c.alpha;
        EXPECT_EQ(result.r, orange.r);
        EXPECT_EQ(result.b, orange.b);
    }
}

TEST_F(CoreExtensionsTest, SetAlphaOfAGraphicWritesOnlyItsAlpha) {
    GameObject* object = GameObject::Create<Engine::RectTransform>("Icon");
    auto* image = object->AddComponent<Engine::Image>();
    image->SetColor({0.2f, 0.4f, 0.6f, 1.0f});

    CoreExtensions::SetAlpha(*image, 0.25f);

    EXPECT_EQ(image->GetColor(), (Color{0.2f, 0.4f, 0.6f, 0.25f}));
}

TEST_F(CoreExtensionsTest, CacheComponentFindsTheComponentOrLogsWhichIsMissing) {
    GameObject* rover = GameObject::Create("Rover");
    Engine::LogCapture log;
    // The pointer starts out set to a component of another object, so the null check below proves
    // that a failed lookup overwrites the caller's pointer instead of leaving it stale.
    Spin* spin = GameObject::Create("Other")->AddComponent<Spin>();

    EXPECT_FALSE(CoreExtensions::CacheComponent(*rover, spin));
    EXPECT_EQ(spin, nullptr);
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, Engine::LogLevel::Error);
    EXPECT_EQ(log.Entries()[0].message, "Rover doesn't have Spin script added to it");

    Spin* added = rover->AddComponent<Spin>();
    EXPECT_TRUE(CoreExtensions::CacheComponent(*rover, spin));
    EXPECT_EQ(spin, added);
    // Still the one entry from the failed lookup: a successful one logs nothing.
    EXPECT_EQ(log.Entries().size(), 1u);
}

TEST_F(CoreExtensionsTest, GetOrSetComponentAddsOnlyWhenMissing) {
    GameObject* rover = GameObject::Create("Rover");
    // A new object already owns a Transform, so the count is compared with this baseline rather
    // than with zero.
    const int before = rover->ComponentCount();

    Spin* spin = CoreExtensions::GetOrSetComponent<Spin>(*rover);
    ASSERT_NE(spin, nullptr);
    // Awake has already run by the time the helper returns, so the caller gets an initialised
    // component.
    EXPECT_TRUE(spin->awoken);
    EXPECT_EQ(rover->ComponentCount(), before + 1);

    EXPECT_EQ(CoreExtensions::GetOrSetComponent<Spin>(*rover), spin);
    EXPECT_EQ(rover->ComponentCount(), before + 1);
    // The built-in Transform is found like any other component, and no second one is added.
    EXPECT_EQ(CoreExtensions::GetOrSetComponent<Engine::Transform>(*rover), &rover->GetTransform());
}

// The helper takes a pointer, so a null container and an empty one give the same answer. It
// accepts vectors, std::array and raw arrays, where the length comes from the type.
TEST(CoreExtensionsValueTest, IsNullOrEmptyForListsAndArrays) {
    const std::vector<int>* missing = nullptr;
    const std::vector<int> none;
    const std::vector<int> some{1};
    const std::array<float, 0> noFloats{};
    const std::array<float, 2> twoFloats{1.0f, 2.0f};
    const int raw[3] = {1, 2, 3};

    EXPECT_TRUE(CoreExtensions::IsNullOrEmpty(missing));
    EXPECT_TRUE(CoreExtensions::IsNullOrEmpty(&none));
    EXPECT_FALSE(CoreExtensions::IsNullOrEmpty(&some));
    EXPECT_TRUE(CoreExtensions::IsNullOrEmpty(&noFloats));
    EXPECT_FALSE(CoreExtensions::IsNullOrEmpty(&twoFloats));
    EXPECT_FALSE(CoreExtensions::IsNullOrEmpty(&raw));
}

}  // namespace
}  // namespace Kelvane
