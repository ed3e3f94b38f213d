/*
 * Tests a stamp that remembers the state of the transforms from one object up to a chosen top, and
 * later tells whether that way is unchanged. The parameterized test captures a stamp, applies one
 * change to a small tree and compares the answer with the one listed for that change. The last
 * test covers stamps that can't match and the case of a null top, where the way goes up to the
 * root.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TransformStamp.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

// top > middle > leaf, with a sibling of middle, an object above top and a separate root.
struct Tree {
    Transform* above;
    Transform* top;
    Transform* middle;
    Transform* sibling;
    Transform* leaf;
    Transform* other;
};

// One row of the table: a change to make after the capture, and whether the stamp should still
// match afterwards.
struct StampCase {
    std::string name;
    std::function<void(Tree&)> change;
    bool stillMatches;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StampCase. Failures then show the name of the case.
void PrintTo(const StampCase& c, std::ostream* os) { *os << c.name; }

class TransformStampTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        Testing::EngineTest::SetUp();
        // Parents are created before their children, since each Create call takes the finished
        // parent transform.
        scene.above = &GameObject::Create("above")->GetTransform();
        scene.top = &GameObject::Create("top", scene.above)->GetTransform();
        scene.middle = &GameObject::Create("middle", scene.top)->GetTransform();
        scene.sibling = &GameObject::Create("sibling", scene.top)->GetTransform();
        scene.leaf = &GameObject::Create("leaf", scene.middle)->GetTransform();
        scene.other = &GameObject::Create("other")->GetTransform();
    }

    Tree scene{};
};

class TransformStampChanges : public TransformStampTest, public ::testing::WithParamInterface<StampCase> {};

TEST_P(TransformStampChanges, MatchesUntilTheWayUpToTheTopChanges) {
    TransformStamp stamp;
    stamp.Capture(*scene.leaf, scene.top);
    // Guards the cases that expect false: without a match before the change, a stamp that never
    // matches would pass them.
    ASSERT_TRUE(stamp.Matches(*scene.leaf, scene.top));
    GetParam().change(scene);
    EXPECT_EQ(stamp.Matches(*scene.leaf, scene.top), GetParam().stillMatches);
}

// The way runs from the leaf up to the top but leaves out the top itself. Moves of the top, of
// anything above it or of a sibling keep the stamp valid; a change to the leaf or middle, or a new
// parent for either, breaks it. Setting the same pose again also counts as a change.
INSTANTIATE_TEST_SUITE_P(
    Changes, TransformStampChanges,
    ::testing::Values(StampCase{"Nothing", [](Tree&) {}, true},
                      StampCase{"TheTopMoves",
                                [](Tree& s) {
                                    s.top->SetLocalPosition({1, 2, 3});
                                },
                                true},
                      StampCase{"AboveTheTopScales",
                                [](Tree& s) {
                                    s.above->SetLocalScale({2, 2, 2});
                                },
                                true},
                      StampCase{"ASiblingMoves",
                                [](Tree& s) {
                                    s.sibling->SetLocalPosition({1, 0, 0});
                                },
                                true},
                      StampCase{"TheMiddleMoves",
                                [](Tree& s) {
                                    s.middle->SetLocalPosition({0, 1, 0});
                                },
                                false},
                      StampCase{"TheLeafIsSetToTheSamePose",
                                [](Tree& s) { s.leaf->SetLocalPosition(s.leaf->LocalPosition()); }, false},
                      StampCase{"TheMiddleMovesUnderTheSibling", [](Tree& s) { s.middle->SetParent(s.sibling, false); },
                                false},
                      StampCase{"TheLeafMovesUnderTheTop", [](Tree& s) { s.leaf->SetParent(s.top, false); }, false},
                      StampCase{"TheMiddleLeavesTheTop", [](Tree& s) { s.middle->SetParent(s.other, false); }, false}),
    [](const ::testing::TestParamInfo<StampCase>& info) { return info.param.name; });

TEST_F(TransformStampTest, ATopThatIsNotAboveOrAWayTooLongNeverMatches) {
    TransformStamp stamp;
    EXPECT_FALSE(stamp.Matches(*scene.leaf, scene.top));  // nothing captured yet
    // This object is a root of its own, so walking up from the leaf never meets it.
    stamp.Capture(*scene.leaf, scene.other);
    EXPECT_FALSE(stamp.Matches(*scene.leaf, scene.other));

    Transform* deep = scene.leaf;
    // Twelve links on top of leaf, middle, top and above make a way of 16 transforms, more than a
    // stamp can hold. The way of four from the leaf to the root, captured below, does fit.
    for (int i = 0; i < 12; ++i) deep = &GameObject::Create("link", deep)->GetTransform();
    stamp.Capture(*deep, nullptr);
    EXPECT_FALSE(stamp.Matches(*deep, nullptr));

    stamp.Capture(*scene.leaf, nullptr);  // up to the root
    EXPECT_TRUE(stamp.Matches(*scene.leaf, nullptr));
    // With a null top this object is part of the way, so moving it now breaks the match.
    scene.above->SetLocalPosition({0, 0, 1});
    EXPECT_FALSE(stamp.Matches(*scene.leaf, nullptr));
    stamp.Capture(*scene.leaf, nullptr);
    stamp.Clear();
    EXPECT_FALSE(stamp.Matches(*scene.leaf, nullptr));
}

}  // namespace
}  // namespace Engine
