#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutController.h"

namespace Engine {

// Sizes its own rectangle, per axis, to the minimum or preferred size that the layout
// elements on its object report (a layout group's content, a text's extent).
class ContentSizeFitter : public Component, public ILayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode HorizontalFit() const { return horizontalFit; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return verticalFit; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    bool ControlsSelf() const override { return true; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit(int axis);

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
