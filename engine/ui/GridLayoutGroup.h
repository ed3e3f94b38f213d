#pragma once

#include "engine/ui/LayoutGroup.h"

namespace Engine {

// Children in a grid of equal cells, filled from a start corner along a start axis. The
// constraint fixes the number of columns or rows, or leaves it to the available width.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class StartAxis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    Vector2 CellSize() const { return cellSize; }
    void SetCellSize(const Vector2& value) { Set(cellSize, value); }
    Vector2 Spacing() const { return spacing; }
    void SetSpacing(const Vector2& value) { Set(spacing, value); }
    Corner StartCorner() const { return startCorner; }
    void SetStartCorner(Corner value) { Set(startCorner, value); }
    StartAxis GetStartAxis() const { return startAxis; }
    void SetStartAxis(StartAxis value) { Set(startAxis, value); }
    Constraint GetConstraint() const { return constraint; }
    void SetConstraint(Constraint value) { Set(constraint, value); }
    int ConstraintCount() const { return constraintCount; }
    void SetConstraintCount(int value) { Set(constraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    void SetCellsAlongAxis(int axis);

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing{0.0f};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;
};

}  // namespace Engine
