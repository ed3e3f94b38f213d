/*
 * Works out the size a grid of equal cells asks for, then places the children in it. Columns
 * decide the width and rows the height; a flexible grid wraps by its actual width, so the
 * horizontal layout has to be done before the vertical input is calculated. Placement likewise
 * waits for the vertical step, because a cell's position depends on the line counts of both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {
namespace {

// Division rounded up. The small subtraction keeps float error from adding a line to an exact
// quotient: 6 by 3 gives 2, 7 by 3 gives 3, and a count of 0 gives 0.
int CeilDiv(int count, int per) {
    return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(per) - 0.001f));
}

// A row of n cells has n - 1 gaps, so one gap is added to the space before dividing: 320 wide with
// cells of 100 and gaps of 10 is 330 / 110, so 3 cells. At least 1 is returned even when nothing
// fits; a step of zero or less would have no limit, hence INT_MAX.
int CellsThatFit(float space, float padding, float cell, float gap) {
    if (cell + gap <= 0.0f) return INT_MAX;
    return std::max(1, static_cast<int>(std::floor((space - padding + gap + 0.001f) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren.size());
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, constraintCount);
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children ask for 4 columns.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float padding = Padding().Horizontal();
    // The product counts a gap after the last column too, so one spacing is taken off again. The
    // flexible size of -1 means no opinion.
    SetLayoutInputForAxis(padding + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          padding + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1.0f,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren.size());
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = CeilDiv(count, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        const float width = GetRectTransform().GetRect().width;
        const int cellCountX = CellsThatFit(width, Padding().Horizontal(), cellSize.x, spacing.x);
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(cellCountX)));
    }
    const float minSpace = Padding().Vertical() + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1.0f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }
void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(rectChildren.size());
    if (axis == 0) {
        // Sizes first; positions need both axes and are set in the vertical step.
        for (RectTransform* child : rectChildren) {
            // With both anchors on the same point, the size delta is the child's size itself.
            child->SetAnchors(Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f));
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const Rect rect = GetRectTransform().GetRect();
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = constraintCount;
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = constraintCount;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX = CellsThatFit(rect.width, Padding().Horizontal(), cellSize.x, spacing.x);
        cellCountY = CellsThatFit(rect.height, Padding().Vertical(), cellSize.y, spacing.y);
    }
    // The corner's value holds two flags: the remainder says right, the quotient says lower.
    // LowerRight, 3, gives 1 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualCellCountX, actualCellCountY;
    // Without children the upper bound would be 0, below the lower bound of 1, which std::clamp
    // does not allow.
    const int safeCount = std::max(count, 1);
    if (startAxis == StartAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts the columns in use rather than those available, so 2 children in a row with room
        // for 5 are aligned as a block of 2.
        actualCellCountX = std::clamp(cellCountX, 1, safeCount);
        actualCellCountY = std::clamp(cellCountY, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    } else {
        cellsPerMainAxis = cellCountY;
        actualCellCountY = std::clamp(cellCountY, 1, safeCount);
        actualCellCountX = std::clamp(cellCountX, 1, std::max(1, CeilDiv(count, cellsPerMainAxis)));
    }
    const Vector2 required(
        static_cast<float>(actualCellCountX) * cellSize.x + static_cast<float>(actualCellCountX - 1) * spacing.x,
        static_cast<float>(actualCellCountY) * cellSize.y + static_cast<float>(actualCellCountY - 1) * spacing.y);
    const Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis == StartAxis::Horizontal) {
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors the index within the used cells: of 3 columns, 0 becomes 2.
        if (cornerX == 1) x = actualCellCountX - 1 - x;
        if (cornerY == 1) y = actualCellCountY - 1 - y;
        RectTransform& child = *rectChildren[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace Engine
