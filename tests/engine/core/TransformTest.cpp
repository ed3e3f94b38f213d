/*
 * Checks local and world poses, parenting, sibling order and version numbers of transforms. The
 * helpers near the top rebuild a world pose by walking the parents and multiplying local poses,
 * which gives an answer that doesn't depend on values a transform may have kept. The parameterized
 * test reads every derived value, makes one change and compares against that rebuilt answer. The
 * remaining tests use small trees with poses worked out by hand.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/matrix_transform.hpp>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

// Compares per component with an absolute tolerance, so rounding through several matrix products
// doesn't fail a test.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TransformTest : public Testing::EngineTest {};

// The world pose rebuilt from the local poses alone, with no help from the transforms.
Matrix4x4 ComposedMatrix(const Transform& t) {
    Matrix4x4 m(1.0f);
    for (const Transform* p = &t; p; p = p->Parent()) {
        // Read from right to left: a point is scaled, then turned, then moved. Another order would
        // let the scale or rotation act on the translation.
        const Matrix4x4 local = glm::translate(Matrix4x4(1.0f), p->LocalPosition()) *
                                glm::mat4_cast(p->LocalRotation()) * glm::scale(Matrix4x4(1.0f), p->LocalScale());
        // The walk goes upwards, so each parent multiplies from the left and the root's matrix is
        // applied to a point last.
        m = local * m;
    }
    return m;
}

Quaternion ComposedRotation(const Transform& t) {
    Quaternion q = Quat::Identity();
    // The parent's rotation goes on the left for the same reason as in ComposedMatrix.
    for (const Transform* p = &t; p; p = p->Parent()) q = p->LocalRotation() * q;
    return q;
}

Vector3 ComposedScale(const Transform& t) {
    Vector3 s(1.0f);
    // A plain product per axis that ignores rotations between the levels; this is the meaning
    // LossyScale is held to.
    for (const Transform* p = &t; p; p = p->Parent()) s *= p->LocalScale();
    return s;
}

// Asks for every derived value, so whatever the transform keeps is filled in.
void ReadEverything(const Transform& t) {
    (void)t.Position();
    (void)t.Rotation();
    (void)t.LossyScale();
    (void)t.LocalToWorldMatrix();
    (void)t.WorldToLocalMatrix();
}

// Compares every world value of t with one rebuilt from local poses. Position, rotation, scale,
// matrix and point conversion are checked separately, since one of them could be out of date while
// the others are right.
void ExpectMatchesFromScratch(const Transform& t) {
    const Matrix4x4 m = ComposedMatrix(t);
    // glm matrices are stored by column, and the fourth column holds the translation.
    ExpectNear(t.Position(), Vector3(m[3]));
    // q and -q are the same rotation, so the absolute value of the dot product is compared with 1.
    EXPECT_NEAR(glm::abs(glm::dot(t.Rotation(), ComposedRotation(t))), 1.0f, 1e-5f);
    ExpectNear(t.LossyScale(), ComposedScale(t));
    for (int c = 0; c < 4; ++c) ExpectNear(Vector3(t.LocalToWorldMatrix()[c]), Vector3(m[c]));
    // Three different non-zero components make a swapped axis or a missing scale show up.
    const Vector3 probe(0.5f, -2.0f, 3.0f);
    ExpectNear(t.TransformPoint(probe), Vector3(m * Vector4(probe, 1.0f)));
    // Goes back from world to local, where dividing by the scales enlarges rounding errors, hence
    // the wider tolerance.
    ExpectNear(t.InverseTransformPoint(Vector3(m * Vector4(probe, 1.0f))), probe, 1e-3f);
}

// A chain root > middle > leaf (leaf with a child of its own) and a separate root `other`.
struct Chain {
    Transform& root;
    Transform& middle;
    Transform& leaf;
    Transform& other;
};

// One named change to the chain. It runs after all poses were read once, and a change may itself
// read again between its steps.
struct PoseChange {
    std::string name;
    std::function<void(Chain&)> apply;
};
// Lets GoogleTest print the name of the change instead of the raw bytes of the struct.
void PrintTo(const PoseChange& change, std::ostream* os) { *os << change.name; }

class CachedWorldPose : public TransformTest, public ::testing::WithParamInterface<PoseChange> {};

TEST_P(CachedWorldPose, FollowsEveryChangeAboveOrAtTheTransform) {
    Transform& root = GameObject::Create("root")->GetTransform();
    Transform& middle = GameObject::Create("middle", &root)->GetTransform();
    Transform& leaf = GameObject::Create("leaf", &middle)->GetTransform();
    Transform& tip = GameObject::Create("tip", &leaf)->GetTransform();
    Transform& other = GameObject::Create("other")->GetTransform();
    // Uneven scale and turns at several levels keep the world matrix from being a simple move,
    // turn and scale, so shortcuts that hold only for uniform scale would fail.
    root.SetLocalPosition({1, 2, 3});
    root.SetLocalEulerAngles({10, 20, 30});
    root.SetLocalScale({2, 1, 0.5f});
    middle.SetLocalPosition({0, 4, -1});
    middle.SetLocalEulerAngles({0, 0, 45});
    leaf.SetLocalPosition({3, 0, 1});
    leaf.SetLocalScale({1, 3, 1});
    other.SetLocalPosition({-5, 0, 2});
    other.SetLocalEulerAngles({0, 90, 0});
    // Needed before the change: if nothing had been read, no outdated value could exist and the
    // test would prove little.
    for (const Transform* t : {&root, &middle, &leaf, &tip, &other}) ReadEverything(*t);

    Chain chain{root, middle, leaf, other};
    GetParam().apply(chain);
    ExpectMatchesFromScratch(leaf);
    // The tip isn't reachable through the chain, so it is affected only by what happens above it.
    // It shows that a change travels further than one level.
    ExpectMatchesFromScratch(tip);
    ExpectMatchesFromScratch(middle);
}

INSTANTIATE_TEST_SUITE_P(Changes, CachedWorldPose,
                         ::testing::Values(PoseChange{"RootMoves",
                                                      [](Chain& c) {
                                                          c.root.SetLocalPosition({-7, 1, 0});
                                                      }},
                                           PoseChange{"RootTurns",
                                                      [](Chain& c) {
                                                          c.root.SetLocalRotation(Quat::Euler({0, 0, 90}));
                                                      }},
                                           PoseChange{"RootScales",
                                                      [](Chain& c) {
                                                          c.root.SetLocalScale({1, 1, 4});
                                                      }},
                                           PoseChange{"MiddlePlacedInTheWorld",
                                                      [](Chain& c) {
                                                          // Setting a world position has to be turned into a
                                                          // local one under a parent that is turned and
                                                          // unevenly scaled.
                                                          c.middle.SetPosition({9, 9, 9});
                                                      }},
                                           PoseChange{"MiddleTurnedInTheWorld",
                                                      [](Chain& c) {
                                                          c.middle.SetEulerAngles({0, 30, 0});
                                                      }},
                                           PoseChange{"MiddleRotates",
                                                      [](Chain& c) {
                                                          c.middle.Rotate({15, 0, 0});
                                                      }},
                                           PoseChange{"LeafLooksAway",
                                                      [](Chain& c) {
                                                          // The target is a world point, while the leaf stores
                                                          // its rotation relative to middle.
                                                          c.leaf.LookAt({0, 0, 100});
                                                      }},
                                           PoseChange{"LeafTranslates",
                                                      [](Chain& c) {
                                                          c.leaf.Translate({0, -3, 0});
                                                      }},
                                           PoseChange{"MiddleMovesUnderOtherKeepingItsWorldPose",
                                                      [](Chain& c) { c.middle.SetParent(&c.other, true); }},
                                           PoseChange{"MiddleMovesUnderOtherKeepingItsLocalPose",
                                                      [](Chain& c) { c.middle.SetParent(&c.other, false); }},
                                           PoseChange{"MiddleBecomesARoot",
                                                      [](Chain& c) { c.middle.SetParent(nullptr, false); }},
                                           PoseChange{"NewParentMovesAfterTheMove",
                                                      [](Chain& c) {
                                                          c.middle.SetParent(&c.other, false);
                                                          // Fills the leaf's values under the new parent, so
                                                          // the scale change on the next line has something to
                                                          // make outdated.
                                                          ReadEverything(c.leaf);
                                                          c.other.SetLocalScale({3, 3, 3});
                                                      }},
                                           PoseChange{"OldParentMovesAfterTheMove",
                                                      [](Chain& c) {
                                                          c.middle.SetParent(&c.other, false);
                                                          ReadEverything(c.leaf);
                                                          // The old parent is no longer above the leaf, so
                                                          // this move must leave the leaf where it is.
                                                          c.root.SetLocalPosition({50, 0, 0});
                                                          ReadEverything(c.root);
                                                          // The new parent must still reach the leaf after the
                                                          // old one was changed and read.
                                                          c.other.Rotate({0, 0, 10});
                                                      }}),
                         [](const ::testing::TestParamInfo<PoseChange>& info) { return info.param.name; });

// A transform of a kind of its own, to replace a plain one.
class MarkedTransform : public Transform {};

TEST_F(TransformTest, ChildrenFollowAReplacedTransform) {
    GameObject* parent = GameObject::Create("parent");
    parent->GetTransform().SetLocalPosition({1, 0, 0});
    Transform& child = GameObject::Create("child", &parent->GetTransform())->GetTransform();
    child.SetLocalPosition({0, 2, 0});
    ExpectNear(child.Position(), {1, 2, 0});

    // The child was attached to the transform that is replaced here. It has to be linked to the
    // new one, and the new one has to take over the local pose (1, 0, 0), or the position below
    // would change.
    MarkedTransform& replaced = parent->UseTransform<MarkedTransform>();
    ExpectNear(child.Position(), {1, 2, 0});
    replaced.SetLocalPosition({5, 0, 0});
    ExpectNear(child.Position(), {5, 2, 0});
    replaced.SetLocalScale({2, 2, 2});
    // The child's local (0, 2, 0) is doubled to (0, 4, 0) and then moved by (5, 0, 0).
    ExpectNear(child.Position(), {5, 4, 0});
}

// Walks through the kinds of change in turn and checks which of the leaf's two numbers move.
// Callers can compare versions instead of poses: an equal number means no change, while a
// different one means only that the pose may have changed.
TEST_F(TransformTest, VersionsTellWhenAPoseCanHaveChanged) {
    Transform& root = GameObject::Create("root")->GetTransform();
    Transform& leaf = GameObject::Create("leaf", &root)->GetTransform();
    Transform& sibling = GameObject::Create("sibling", &root)->GetTransform();
    Transform& child = GameObject::Create("child", &leaf)->GetTransform();
    Transform& other = GameObject::Create("other")->GetTransform();
    uint64_t local = leaf.LocalVersion(), world = leaf.WorldVersion();

    // Reading, and changes beside or below, leave both alone.
    ReadEverything(leaf);
    sibling.SetLocalPosition({1, 0, 0});
    child.SetLocalScale({2, 2, 2});
    EXPECT_EQ(leaf.LocalVersion(), local);
    EXPECT_EQ(leaf.WorldVersion(), world);

    // A change above moves the world pose only.
    root.SetLocalPosition({0, 1, 0});
    EXPECT_EQ(leaf.LocalVersion(), local);
    EXPECT_NE(leaf.WorldVersion(), world);
    // The new number becomes the baseline, so the next check sees only the effect of the next
    // change.
    world = leaf.WorldVersion();

    // A new parent, with the local pose kept, too.
    leaf.SetParent(&other, false);
    EXPECT_EQ(leaf.LocalVersion(), local);
    EXPECT_NE(leaf.WorldVersion(), world);
    world = leaf.WorldVersion();

    // An own change moves both, even to the value it had.
    leaf.SetLocalRotation(leaf.LocalRotation());
    EXPECT_NE(leaf.LocalVersion(), local);
    EXPECT_NE(leaf.WorldVersion(), world);
    // Root and leaf have each had one local change in this test, so separate counters starting at
    // the same value could agree here. The numbers must differ between transforms as well.
    EXPECT_NE(leaf.LocalVersion(), root.LocalVersion());
}

TEST_F(TransformTest, WorldPoseComposesParentTranslationRotationAndScale) {
    Transform& parent = GameObject::Create("p")->GetTransform();
    Transform& child = GameObject::Create("c", &parent)->GetTransform();
    parent.SetLocalPosition({10, 0, 0});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale({2, 2, 2});
    child.SetLocalPosition({1, 0, 0});

    // (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved by 10 along x.
    ExpectNear(child.Position(), {10, 2, 0});
    ExpectNear(child.LossyScale(), {2, 2, 2});
    // The quarter turn about z takes +x to +y, and the direction stays of unit length despite the
    // scale of 2.
    ExpectNear(child.Right(), {0, 1, 0});

    child.SetPosition({10, 4, 0});
    // The same steps backwards: (10, 4, 0) less the parent's position is (0, 4, 0), turned back
    // (4, 0, 0), and halved (2, 0, 0).
    ExpectNear(child.LocalPosition(), {2, 0, 0});
    ExpectNear(parent.InverseTransformPoint(parent.TransformPoint({3, -1, 5})), {3, -1, 5});
}

// Passing true keeps the world pose and recomputes the local one; passing false keeps the local
// pose and lets the object jump.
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
    // Only a is left as a root, because b now hangs below it.
    EXPECT_EQ(SceneManager::ActiveScene().RootCount(), 1);

    Transform& c = GameObject::Create("c")->GetTransform();
    c.SetLocalPosition({1, 0, 0});
    c.SetParent(&a, false);
    ExpectNear(c.LocalPosition(), {1, 0, 0});
    // A quarter turn about y takes +x to -z, so the local (1, 0, 0) lands one unit along -z from
    // a.
    ExpectNear(c.Position(), {5, 0, -1});

    // Without a second argument the world pose is kept, as with true.
    b.SetParent(nullptr);
    ExpectNear(b.Position(), {1, 2, 3});
    // The roots are a and b; c is still below a.
    EXPECT_EQ(SceneManager::ActiveScene().RootCount(), 2);

    a.SetParent(&c);  // c is a's child: refused, no cycle
    EXPECT_EQ(a.Parent(), nullptr);
}

TEST_F(TransformTest, ChildrenAreOrderedAndSiblingIndexMoves) {
    Transform& root = GameObject::Create("root")->GetTransform();
    for (const char* n : {"x", "y", "z"}) GameObject::Create(n, &root);
    // Moving z to the front shifts the others back, from x, y, z to z, x, y.
    root.GetChild(2)->SetSiblingIndex(0);
    EXPECT_EQ(root.GetChild(0)->GetGameObject().Name(), "z");
    EXPECT_EQ(root.GetChild(1)->GetGameObject().Name(), "x");
    root.GetChild(0)->SetAsLastSibling();
    EXPECT_EQ(root.GetChild(2)->GetGameObject().Name(), "z");
    EXPECT_EQ(root.GetChild(2)->GetSiblingIndex(), 2);
    // An index past the end or below zero gives null instead of failing.
    EXPECT_EQ(root.GetChild(3), nullptr);
    EXPECT_EQ(root.GetChild(-1), nullptr);
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDeactivates) {
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* o = GameObject::Create("o");
    o->GetTransform().SetParent(&hidden->GetTransform());
    // The object's own flag is untouched; only the state that includes its parents turns false, so
    // a later move to an active parent can show it again.
    EXPECT_TRUE(o->ActiveSelf());
    EXPECT_FALSE(o->ActiveInHierarchy());
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
    Transform& t = GameObject::Create("t")->GetTransform();
    t.SetPosition({1, 1, 1});
    t.LookAt({1, 1, 5});
    ExpectNear(t.Forward(), {0, 0, 1});
    // The direction from (1, 1, 1) to (4, 1, 1) is (3, 0, 0), which becomes the unit vector +x.
    t.LookAt({4, 1, 1});
    ExpectNear(t.Forward(), {1, 0, 0});
    ExpectNear(t.Up(), {0, 1, 0});
}

}  // namespace
}  // namespace Engine
