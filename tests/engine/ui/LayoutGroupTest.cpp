/*
 * Checks what layout groups, grids and size fitters do to rectangles, by building small UI trees
 * and reading back the results. The group tests attach a group to a container at a known spot on
 * the canvas, add children with set sizes, and measure most of them through Span, which turns
 * world corners into a start and a size inside the container. No test asks for a rebuild by name:
 * a changed property marks the layout dirty, and the next read of a rectangle brings it up to
 * date. Frame() appears just where the number of rebuilds is itself under test.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UIFixture.h"

namespace Engine {
namespace {

using Testing::UIFixture;

class LayoutGroupTest : public UIFixture {
protected:
    void SetUp() override {
        // GoogleTest calls the most derived SetUp, so the base version has to be invoked by hand,
        // before its helpers build the canvas.
        UIFixture::SetUp();
        canvas = &MakeCanvas("Canvas");
    }
    // A container whose top-left corner is at canvas (100, 1800).
    RectTransform& Container(const Vector2& size) {
        // Anchors and pivot all sit at the top left, so this corner stays put for any size: y is
        // 1920 - 120 = 1800 on the default canvas. Span hard-codes both 100 and 1800, so the
        // position here and the constants there must change together.
        return MakeRect("Container", canvas->GetRectTransform(), Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f),
                        Vector2(0.0f, 1.0f), Vector2(100.0f, -120.0f), size);
    }
    // Gives both axes the same minimum, preferred and flexible values, which lets a row and a
    // column share one set of expectations. The 30 x 30 rectangle is the size a child keeps when
    // its group does not control it.
    static RectTransform& Child(RectTransform& parent, float min, float preferred, float flexible) {
        RectTransform& rect = MakeRect("Child", parent, Vector2(0.0f), Vector2(30.0f));
        auto* element = rect.GetGameObject().AddComponent<LayoutElement>();
        element->SetMinWidth(min);
        element->SetPreferredWidth(preferred);
        element->SetFlexibleWidth(flexible);
        element->SetMinHeight(min);
        element->SetPreferredHeight(preferred);
        element->SetFlexibleHeight(flexible);
        return rect;
    }
    // x and width of a child relative to the container's left edge.
    static Vector2 Span(const RectTransform& child, int axis) {
        // Corner 0 is the lower left and corner 2 the upper right. The returned vector is not a
        // point: x holds the start and y the length along the chosen axis.
        const auto c = child.GetWorldCorners();
        if (axis == 0) return {c[0].x - 100.0f, c[2].x - c[0].x};
        // World y grows upwards while a column is filled from the top, so the start is measured
        // from the child's upper edge.
        return {1800.0f - c[2].y, c[2].y - c[0].y};  // from the container's top, downwards
    }

    Canvas* canvas = nullptr;
};

// Three children with minimum sizes 50, 50, 50 and preferred sizes 100, 150, 50, in a
// group with 10 of padding at each end and 10 of spacing.
constexpr std::array<float, 3> kMin{50, 50, 50};
constexpr std::array<float, 3> kPreferred{100, 150, 50};

// One arrangement, described without saying whether it is a row or a column, so the same numbers
// check both.
struct AlongAxisCase {
    const char* name;
    // Acts on surplus that no child takes up: with 260 left over, MiddleCenter shifts the whole
    // run by 130, from 10 to 140. Inside an expanded cell it places the child within the cell
    // instead.
    TextAnchor alignment;
    // When false, the group places a child but leaves its own 30 units of size. The surplus is
    // then 600 - 40 - 3 * 30 = 470, and the middle child starts at 50 + 470 / 3 + 235 / 3 = 285.
    bool controlSize;
    bool forceExpand;
    // At 240 units, 200 remain after padding and spacing, against a total minimum of 150 and a
    // total preferred size of 300. Each child therefore gets a third of the way from one to the
    // other: the second is 50 + 100 / 3.
    float containerSize;
    // Weights for the surplus beyond the preferred sizes. At 600 units that is 600 - 40 - 300 =
    // 260, so weights 0, 2 and 1 add 0, 520 / 3 and 260 / 3.
    std::array<float, 3> flexible;
    std::array<Vector2, 3> expected;  // start and size of each child
};

// clang-format off
const AlongAxisCase kAlongAxis[] = {
    {"preferred sizes from the start", TextAnchor::UpperLeft, true, false, 600.0f, {0, 0, 0},
     {Vector2(10, 100), Vector2(120, 150), Vector2(280, 50)}},
    {"preferred sizes centred", TextAnchor::MiddleCenter, true, false, 600.0f, {0, 0, 0},
     {Vector2(140, 100), Vector2(250, 150), Vector2(410, 50)}},
    {"forced expansion shares the surplus", TextAnchor::UpperLeft, true, true, 600.0f, {0, 0, 0},
     {Vector2(10, 100 + 260.0f / 3), Vector2(120 + 260.0f / 3, 150 + 260.0f / 3), Vector2(280 + 520.0f / 3, 50 + 260.0f / 3)}},
    {"flexible weights", TextAnchor::UpperLeft, true, false, 600.0f, {0, 2, 1},
     {Vector2(10, 100), Vector2(120, 150 + 520.0f / 3), Vector2(280 + 520.0f / 3, 50 + 260.0f / 3)}},
    {"too small: between minimum and preferred", TextAnchor::UpperLeft, true, false, 240.0f, {0, 0, 0},
     {Vector2(10, 50 + 50.0f / 3), Vector2(20 + 50 + 50.0f / 3, 50 + 100.0f / 3), Vector2(180, 50)}},
    // Each cell is 30 + 470 / 3 wide (the surplus shared by force expansion).
    {"uncontrolled sizes keep their own, centred in their cells", TextAnchor::UpperCenter, false, true, 600.0f, {0, 0, 0},
     {Vector2(10 + 235.0f / 3, 30), Vector2(285, 30), Vector2(10 + 2 * (40 + 470.0f / 3) + 235.0f / 3, 30)}},
};
// clang-format on

TEST_F(LayoutGroupTest, RowsAndColumnsPlaceChildrenAlongTheirAxis) {
    for (int axis = 0; axis < 2; ++axis)
        for (const AlongAxisCase& c : kAlongAxis) {
            SCOPED_TRACE(std::string(axis == 0 ? "row: " : "column: ") + c.name);
            const int across = 1 - axis;
            Vector2 size(100.0f);
            size[axis] = c.containerSize;
            RectTransform& container = Container(size);
            GameObject& object = container.GetGameObject();
            // The branches yield pointers to two different classes, so one is cast to the shared
            // base and the other converts to match it.
            HorizontalOrVerticalLayoutGroup* group =
                axis == 0 ? static_cast<HorizontalOrVerticalLayoutGroup*>(object.AddComponent<HorizontalLayoutGroup>())
                          : object.AddComponent<VerticalLayoutGroup>();
            // 10 of padding along the axis, 5 across it.
            group->SetPadding(axis == 0 ? RectOffset{10.0f, 10.0f, 5.0f, 5.0f} : RectOffset{5.0f, 5.0f, 10.0f, 10.0f});
            group->SetSpacing(10.0f);
            // A column takes the transposed alignment: left/centre/right become upper/middle/lower.
            const int a = static_cast<int>(c.alignment);
            // Relies on the enumerators being numbered in rows of three, with a % 3 as the
            // horizontal part and a / 3 as the vertical one. Value 1 becomes 3, while 0 and 4 map
            // to themselves.
            group->SetChildAlignment(axis == 0 ? c.alignment : static_cast<TextAnchor>((a % 3) * 3 + a / 3));
            // Across the axis children are controlled and expanded (the default expansion).
            if (axis == 0) {
                group->SetChildControlWidth(c.controlSize);
                group->SetChildForceExpandWidth(c.forceExpand);
                group->SetChildControlHeight(true);
            } else {
                group->SetChildControlHeight(c.controlSize);
                group->SetChildForceExpandHeight(c.forceExpand);
                group->SetChildControlWidth(true);
            }
            RectTransform* children[3];
            // The children join after the group is configured, and nothing is laid out explicitly
            // before the corners are read below.
            for (int i = 0; i < 3; ++i) children[i] = &Child(container, kMin[i], kPreferred[i], c.flexible[i]);
            for (int i = 0; i < 3; ++i) {
                const Vector2 along = Span(*children[i], axis), other = Span(*children[i], across);
                EXPECT_NEAR(along.x, c.expected[i].x, 0.01f) << "child " << i;
                EXPECT_NEAR(along.y, c.expected[i].y, 0.01f) << "child " << i;
                // Across: the inner size, after the padding.
                EXPECT_NEAR(other.x, 5.0f, 0.01f);
                // The container is 100 across, less 5 of padding on both sides. A child's
                // preferred size, even 150, does not matter here because the group controls and
                // expands it to the inner size.
                EXPECT_NEAR(other.y, 90.0f, 0.01f);
            }
            Object::DestroyImmediate(&object);
        }
}

TEST_F(LayoutGroupTest, InactiveAndIgnoringChildrenAreLeftOut) {
    RectTransform& container = Container(Vector2(600.0f, 100.0f));
    auto* group = container.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildForceExpandWidth(false);
    RectTransform& a = Child(container, 0, 100, 0);
    RectTransform& hidden = Child(container, 0, 100, 0);
    RectTransform& loose = Child(container, 0, 100, 0);
    RectTransform& b = Child(container, 0, 100, 0);
    loose.GetGameObject().GetComponent<LayoutElement>()->SetIgnoreLayout(true);
    // Set after the child has opted out, so the layouts triggered by the later reads must leave
    // this position alone.
    loose.SetAnchoredPosition(Vector2(7.0f, 8.0f));
    hidden.GetGameObject().SetActive(false);
    EXPECT_NEAR(Span(a, 0).x, 0.0f, 0.01f);
    // Neither skipped child leaves a gap: b follows a directly, at 100 and not at 300.
    EXPECT_NEAR(Span(b, 0).x, 100.0f, 0.01f);
    EXPECT_EQ(loose.AnchoredPosition(), Vector2(7.0f, 8.0f));
    // Activation alone has to mark the layout dirty. The child returns at its old place in the
    // order, which pushes b to 200, while the ignoring child still takes no room.
    hidden.GetGameObject().SetActive(true);
    EXPECT_NEAR(Span(b, 0).x, 200.0f, 0.01f);
}

TEST_F(LayoutGroupTest, GridFillsCellsByItsConstraint) {
    struct GridCase {
        const char* name;
        GridLayoutGroup::Constraint constraint;
        int count;
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::StartAxis axis;
        std::array<std::array<int, 2>, 5> cells;  // column, row of each child
    };
    // Five children under a fixed count of 2 need ceil(5 / 2) = 3 lines the other way. The
    // flexible grid has 480 units after padding: four columns take 430 and a fifth would need 540,
    // so it wraps after four. Starting from the upper right reverses the columns inside the
    // three-column block, which itself stays at the left padding.
    const GridCase cases[] = {
        {"two fixed rows",
         GridLayoutGroup::Constraint::FixedRowCount,
         2,
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::StartAxis::Horizontal,
         {{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}}}},
        {"flexible by width",
         GridLayoutGroup::Constraint::Flexible,
         0,
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::StartAxis::Horizontal,
         {{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}}}},
        {"two fixed columns, down first",
         GridLayoutGroup::Constraint::FixedColumnCount,
         2,
         GridLayoutGroup::Corner::UpperLeft,
         GridLayoutGroup::StartAxis::Vertical,
         {{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1}}}},
        {"from the upper right",
         GridLayoutGroup::Constraint::FixedRowCount,
         2,
         GridLayoutGroup::Corner::UpperRight,
         GridLayoutGroup::StartAxis::Horizontal,
         {{{2, 0}, {1, 0}, {0, 0}, {2, 1}, {1, 1}}}},
    };
    for (const GridCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& container = Container(Vector2(500.0f, 400.0f));
        auto* grid = container.GetGameObject().AddComponent<GridLayoutGroup>();
        grid->SetPadding({20.0f, 0.0f, 10.0f, 0.0f});
        grid->SetCellSize(Vector2(100.0f, 80.0f));
        grid->SetSpacing(Vector2(10.0f, 5.0f));
        grid->SetConstraint(c.constraint);
        // The flexible case has no count, so its 0 is never passed on.
        if (c.count > 0) grid->SetConstraintCount(c.count);
        grid->SetStartCorner(c.corner);
        grid->SetStartAxis(c.axis);
        RectTransform* children[5];
        for (int i = 0; i < 5; ++i) children[i] = &MakeRect("Cell", container, Vector2(0.0f), Vector2(10.0f));
        for (int i = 0; i < 5; ++i) {
            const Vector2 x = Span(*children[i], 0), y = Span(*children[i], 1);
            // Cells repeat every 100 + 10 units across and every 80 + 5 down. Column 2 thus starts
            // at 20 + 220 = 240 and row 1 at 10 + 85 = 95.
            EXPECT_NEAR(x.x, 20.0f + 110.0f * static_cast<float>(c.cells[i][0]), 0.01f) << "child " << i;
            EXPECT_NEAR(y.x, 10.0f + 85.0f * static_cast<float>(c.cells[i][1]), 0.01f) << "child " << i;
            // The tiles were made 10 x 10; the grid replaces that with its cell size without being
            // told to control it.
            EXPECT_NEAR(x.y, 100.0f, 0.01f);
            EXPECT_NEAR(y.y, 80.0f, 0.01f);
        }
        Object::DestroyImmediate(&container.GetGameObject());
    }
}

TEST_F(LayoutGroupTest, ContentSizeFitterTakesTheGroupsPreferredSize) {
    RectTransform& column = Container(Vector2(300.0f, 10.0f));
    auto* group = column.GetGameObject().AddComponent<VerticalLayoutGroup>();
    group->SetPadding({0.0f, 0.0f, 10.0f, 30.0f});
    group->SetSpacing(20.0f);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(false);
    column.GetGameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 4; ++i) Child(column, 0, 100, 0);
    // The fitter replaces the initial height of 10 with the group's total: both paddings, four
    // children and the three gaps between them, 500 in all.
    EXPECT_NEAR(column.GetRect().height, 10.0f + 4 * 100.0f + 3 * 20.0f + 30.0f, 0.01f);

    // A grid of two fixed rows reports the width its columns need.
    RectTransform& strip = MakeRect("Strip", canvas->GetRectTransform(), Vector2(0.0f), Vector2(10.0f, 200.0f));
    auto* grid = strip.GetGameObject().AddComponent<GridLayoutGroup>();
    grid->SetPadding({20.0f, 20.0f, 0.0f, 0.0f});
    grid->SetCellSize(Vector2(100.0f, 80.0f));
    grid->SetSpacing(Vector2(10.0f, 5.0f));
    grid->SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
    grid->SetConstraintCount(2);
    strip.GetGameObject().AddComponent<ContentSizeFitter>()->SetHorizontalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 7; ++i) MakeRect("Tile", strip, Vector2(0.0f), Vector2(10.0f));
    // Seven tiles in two rows need four columns. Each brings 110 with its gap, and one gap is
    // taken off because none follows the last column, giving 470. The starting width of 10 plays
    // no part.
    EXPECT_NEAR(strip.GetRect().width, 20.0f + 4 * 110.0f - 10.0f + 20.0f, 0.01f);
}

TEST_F(LayoutGroupTest, TextReportsItsExtentToTheLayout) {
    RectTransform& row = Container(Vector2(1000.0f, 100.0f));
    auto* group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildForceExpandWidth(false);
    RectTransform& label = MakeRect("Label", row, Vector2(0.0f), Vector2(10.0f));
    auto* text = label.GetGameObject().AddComponent<Text>();
    text->SetFontSize(40.0f);
    text->SetText("LEVEL 12");
    RectTransform& after = MakeRect("After", row, Vector2(0.0f), Vector2(10.0f));
    after.GetGameObject().AddComponent<LayoutElement>()->SetPreferredWidth(50.0f);
    // Kept from the first string, as the baseline for the longer one below.
    const float width = text->PreferredWidth();
    EXPECT_GT(width, 100.0f);
    EXPECT_NEAR(Span(label, 0).y, width, 0.01f);
    EXPECT_NEAR(Span(after, 0).x, width, 0.01f);
    // Changing the text must dirty the layout by itself: the wider label has to push its neighbour
    // along without a further call.
    text->SetText("LEVEL 123");
    EXPECT_GT(Span(after, 0).x, width + 10.0f);
}

TEST_F(LayoutGroupTest, LayoutRunsOnlyWhenSomethingChanged) {
    RectTransform& row = Container(Vector2(600.0f, 100.0f));
    auto* group = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    group->SetChildControlWidth(true);
    group->SetChildForceExpandWidth(false);
    RectTransform& a = Child(row, 0, 100, 0);
    Child(row, 0, 100, 0);
    Frame();
    // Flushes the layout still pending from construction, so the baseline count below does not
    // include it.
    a.GetRect();
    const uint64_t before = LayoutRebuilder::RebuildCount();
    for (int i = 0; i < 10; ++i) Frame();
    a.SetAnchoredPosition(a.AnchoredPosition());  // no change of anything layout reads
    a.GetRect();
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), before);
    a.GetGameObject().GetComponent<LayoutElement>()->SetPreferredWidth(200.0f);
    // The setter only marks the layout; the rebuild waits for the next read.
    EXPECT_TRUE(LayoutRebuilder::IsDirty());
    EXPECT_NEAR(a.GetRect().width, 200.0f, 0.01f);  // queried while dirty: laid out on demand
    // One rebuild in total since the baseline, covering the idle frames, the unchanged position
    // and the real change.
    EXPECT_EQ(LayoutRebuilder::RebuildCount(), before + 1);
    EXPECT_FALSE(LayoutRebuilder::IsDirty());
}

TEST_F(LayoutGroupTest, LayoutUtilityPrefersLayoutElementOverrides) {
    RectTransform& rect = MakeRect("Image", canvas->GetRectTransform(), Vector2(0.0f), Vector2(10.0f));
    auto* image = rect.GetGameObject().AddComponent<Image>();
    image->SetSprite(SolidSprite(64, 32, {255, 255, 255, 255}));
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 0), 64.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 1), 32.0f);
    EXPECT_FLOAT_EQ(LayoutUtility::GetFlexibleSize(rect, 0), 0.0f);
    auto* element = rect.GetGameObject().AddComponent<LayoutElement>();
    element->SetPreferredWidth(10.0f);
    element->SetMinHeight(50.0f);
    // An enabled element's value replaces the image's 64 even though it is smaller; the larger of
    // the two is not taken. Its preferred height stays unset, so there the image's 32 still counts
    // and is lifted to the minimum.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 0), 10.0f);
    // Preferred is never below the minimum.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 1), 50.0f);
    element->SetEnabled(false);
    // A disabled element is passed over, which brings the sprite's width back.
    EXPECT_FLOAT_EQ(LayoutUtility::GetPreferredSize(rect, 0), 64.0f);
}

}  // namespace
}  // namespace Engine
