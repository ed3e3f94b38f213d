/*
 * Declares a component that holds size overrides and an opt-out flag. LayoutUtility reads the
 * sizes through the ILayoutElement interface, weighing them against the other elements on the
 * object.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

// Overrides the layout sizes of its object (negative: not set), or takes it out of layout
// groups altogether (ignoreLayout).
class LayoutElement : public Component, public ILayoutElement {
public:
    bool IgnoreLayout() const { return ignoreLayout; }
    void SetIgnoreLayout(bool value);
    void SetMinWidth(float value);
    void SetMinHeight(float value);
    void SetPreferredWidth(float value);
    void SetPreferredHeight(float value);
    void SetFlexibleWidth(float value);
    void SetFlexibleHeight(float value);

    float MinWidth() const override { return minWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredWidth() const override { return preferredWidth; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float FlexibleHeight() const override { return flexibleHeight; }
    // LayoutUtility prefers the highest priority among values that are set, so an override here
    // beats an element of priority 0 on the same object.
    int LayoutPriority() const override { return 1; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(float& field, float value);

    bool ignoreLayout = false;
    // LayoutUtility passes over negative values and uses the next element's, so 0 is a real
    // override while -1 leaves the size alone.
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

}  // namespace Engine
