#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public Testing::EngineTest {};

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationAndScale) {
    Transform& parent = GameObject::Create("p")->GetTransform();
    Transform& child = GameObject::Create("c", &parent)->GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({1, 0, 0});

    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    ExpectNear(child.Right(), {0, 1, 0});

    child.SetPosition({10, 4, 0});
    ExpectNear(child.LocalPosition(), {2, 0, 0});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({3, -1, 5})), {3, -1, 5});
}

TEST_F(TransformTest, ReparentingKeepsOrResetsTheWorldPose) {
    Transform& a = GameObject::Create("a")->GetTransform();
    Transform& b = GameObject::Create("b")->GetTransform();
    a.SetPosition({5, 0, 0});
    a.SetEulerAngles({0, 90, 0});
    b.SetPosition({1, 2, 3});

    b.SetParent(&a, true);
    ExpectNear(b.Position(), {1, 2, 3});
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(a.ChildCount(), 1);
    EXPECT_EQ(SceneManager::ActiveScene().RootCount(), 1);

    Transform& c = GameObject::Create("c")->GetTransform();
    c.SetLocalPosition({1, 0, 0});
    c.SetParent(&a, false);
    ExpectNear(c.LocalPosition(), {1, 0, 0});
    ExpectNear(c.Position(), {5, 0, -1});

    b.SetParent(nullptr);
    ExpectNear(b.Position(), {1, 2, 3});
    EXPECT_EQ(SceneManager::ActiveScene().RootCount(), 2);

    a.SetParent(&c);  // c is a's child: refused, no cycle
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(TransformTest, ChildrenAreOrderedAndSiblingIndexMoves) {
    Transform& root = GameObject::Create("root")->GetTransform();
    for (const char* n : {"x", "y", "z"}) GameObject::Create(n, &root);
    root.GetChild(2)->SetSiblingIndex(0);
    EXPECT_EQ(root.GetChild(0)->GetGameObject().Name(), "z");
    EXPECT_EQ(root.GetChild(1)->GetGameObject().Name(), "x");
    root.GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(root.GetChild(2)->GetGameObject().Name(), "z");
    EXPECT_EQ(root.GetChild(2)->GetSiblingIndex(), 2);
    EXPECT_EQ(root.GetChild(3), nullptr);
    EXPECT_EQ(root.GetChild(-1), nullptr);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* o = GameObject::Create("o");
    o->GetTransform().SetParent(&hidden->GetTransform());
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_FALSE(o->ActiveInHierarchy());
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform& t = GameObject::Create("t")->GetTransform();
    t.SetPosition({1, 1, 1});
    t.LookAt({1, 1, 5});
    ExpectNear(t.Forward(), {0, 0, 1});
    t.LookAt({4, 1, 1});
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Up(), {0, 1, 0});
}

}  // namespace
}  // namespace Engine
