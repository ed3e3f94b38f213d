/*
 * Checks the prop templates against a table that says, for each prop kind, how it is anchored and
 * whether it is an obstacle. One plain test compares the table with the item enum; the
 * parameterised tests then run once per row, each building a fresh copy by item name and checking
 * its marker component, its colliders or its mesh bounds. The item name links everything: it is
 * the template name, the root object's name and the test's suffix. A new prop kind therefore needs
 * a template and a row here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics3d/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/flow/Item.h"
#include "game/flow/SavableItem.h"
#include "game/world/IInitialized.h"
#include "tests/content/templates/TemplatesFixture.h"

namespace Kelvane::Testing {
namespace {

// Where a prop kind is anchored: standing on its origin, or hanging on it from the wall plane.
enum class Anchor { Floor, Wall, WallFromFloor };

// One row of expectations: the kind to build, how its meshes must sit around the root's origin,
// and whether the rover can run into it.
struct PropCase {
    Item item;
    Anchor anchor;
    bool obstacle;
};

// GoogleTest finds this overload through the namespace of PropCase and prints the item name in
// failure messages instead of raw bytes.
void PrintTo(const PropCase& c, std::ostream* os) { *os << ItemName(c.item); }

// Holds one row per named item kind. The size is compared with the enum below, so a missing row
// fails a test.
constexpr PropCase PROPS[] = {
    {Item::Shelf, Anchor::Floor, false},          {Item::StackedShelf, Anchor::Floor, false},
    {Item::BadsideDrawer, Anchor::Floor, true},   {Item::LowShelf, Anchor::Floor, false},
    {Item::TVSet, Anchor::Floor, false},          {Item::Picture, Anchor::Wall, false},
    {Item::WallClock, Anchor::Wall, false},       {Item::Lamp, Anchor::Floor, false},
    {Item::Lamp2, Anchor::Floor, false},          {Item::WallLamp, Anchor::Wall, false},
    {Item::Door, Anchor::WallFromFloor, false},   {Item::Pano, Anchor::Wall, false},
    {Item::Window, Anchor::Wall, false},          {Item::CupPyramid, Anchor::Floor, true},
    {Item::RoadBlock, Anchor::Floor, true},       {Item::ShelfWithBooks, Anchor::Wall, false},
    {Item::ShelfWithBooks2, Anchor::Wall, false}, {Item::ShelfWithBooks3, Anchor::Wall, false},
    {Item::FinishTape, Anchor::Floor, false},
};

// Slack in world units for meshes that should touch the floor or wall plane exactly.
constexpr float TOLERANCE = 0.02f;

class PropTemplateTest : public TemplatesTest, public ::testing::WithParamInterface<PropCase> {};

TEST_F(TemplatesTest, EveryPropKindHasATemplateOfItsName) {
    int kinds = 0;
    // FinishTape is taken as the last enum value, so a kind added after it would not be visited
    // until this bound moves.
    for (int value = 0; value <= static_cast<int>(Item::FinishTape); ++value) {
        const std::string_view name = ItemName(static_cast<Item>(value));
        // Values without a name are gaps in the enum or kinds that are no props; they need neither
        // a template nor a row.
        if (name.empty()) continue;
        ++kinds;
        EXPECT_TRUE(Engine::Template::Exists(name)) << name;
    }
    // Ties the table to the enum: with 19 rows, exactly 19 values must have a name.
    EXPECT_EQ(kinds, static_cast<int>(std::size(PROPS)));
}

TEST_P(PropTemplateTest, BuildsAMarkedDrawnPropWithoutComplaint) {
    const PropCase& prop = GetParam();
    Engine::GameObject* root = Build(ItemName(prop.item));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Name(), ItemName(prop.item));
    const SavableItem* marker = root->GetComponent<SavableItem>();
    ASSERT_NE(marker, nullptr);
    // The marker has to carry the same kind the template was looked up by, which catches a
    // template registered under another prop's name.
    EXPECT_EQ(marker->Item(), prop.item);
    std::vector<Engine::MeshRenderer*> drawn;
    root->GetComponentsInChildren(drawn);
    EXPECT_GE(drawn.size(), 2u);
    // The fixture's log capture is already running when the template is built, so an error logged
    // during construction or awakening counts here.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 0);
}

TEST_P(PropTemplateTest, OnlyObstaclesMeetTheRoverAndTheirRootsResetOnPlacement) {
    const PropCase& prop = GetParam();
    Engine::GameObject* root = Build(ItemName(prop.item));
    ASSERT_NE(root, nullptr);
    std::vector<Engine::Collider2D*> areas;
    // Passing true includes inactive children, so a collider that is switched off at first is
    // checked as well.
    root->GetComponentsInChildren(areas, true);
    std::vector<Engine::Collider*> solids;
    root->GetComponentsInChildren(solids, true);
    if (prop.obstacle) {
        // Looked up through the interface, so any component on the root that implements it will
        // do.
        EXPECT_NE(root->GetComponent<IInitialized>(), nullptr);
        // An obstacle reacts through trigger areas; a solid one would stop the rover dead.
        for (const Engine::Collider2D* area : areas) EXPECT_TRUE(area->IsTrigger()) << area->GetGameObject().Name();
    } else {
        EXPECT_EQ(root->GetComponent<IInitialized>(), nullptr);
        // Furniture stands behind the track: anything in the rover's world would block it.
        EXPECT_TRUE(areas.empty());
        // Loose obstacle pieces bounce off it.
        EXPECT_FALSE(solids.empty());
    }
}

TEST_P(PropTemplateTest, IsAnchoredWhereTheLevelsPlaceIt) {
    const PropCase& prop = GetParam();
    Engine::GameObject* root = Build(ItemName(prop.item));
    ASSERT_NE(root, nullptr);
    const Bounds bounds = MeshBounds(*root);
    // Floor and WallFromFloor both put the lowest vertex at y = 0; a pure wall prop may extend
    // below its origin.
    if (prop.anchor != Anchor::Wall) {
        EXPECT_NEAR(bounds.min.y, 0.0f, TOLERANCE);
    }
    if (prop.anchor == Anchor::Floor) {
        EXPECT_GT(bounds.max.y, 0.3f);
    } else {
        // Nothing reaches into the wall; the prop stands out towards the camera.
        EXPECT_LE(bounds.max.z, TOLERANCE);
        // The wall plane is z = 0 and the camera side is negative z, so a prop must be more than
        // 0.05 deep in that direction.
        EXPECT_LT(bounds.min.z, -0.05f);
    }
}

INSTANTIATE_TEST_SUITE_P(Props, PropTemplateTest, ::testing::ValuesIn(PROPS),
                         [](const ::testing::TestParamInfo<PropCase>& info) {
                             // GoogleTest needs unique suffixes made of letters, digits or
                             // underscores, which the item names must therefore be.
                             return std::string(ItemName(info.param.item));
                         });

}  // namespace
}  // namespace Kelvane::Testing
