#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace Engine {

// Draws a sprite (or a plain colour without one) over its rectangle.
//   Simple: the whole sprite stretched, or fitted keeping its aspect (preserveAspect).
//   Sliced: the sprite's border stays unscaled, the middle stretches (fillCenter: draw it).
//   Filled: only a part, by fillAmount (0..1): Horizontal from the left or right
//           (fillOrigin OriginHorizontal), Vertical from the bottom or top (OriginVertical),
//           Radial360 sweeping from the bottom, right, top or left (Origin360), clockwise
//           or not; the sweep is measured in the rectangle's normalised space, so on a
//           non-square rectangle the corners lie at 45 degrees.
// Its preferred layout size is the sprite's size in canvas units (100 pixels per unit is one
// unit per pixel).
class Image : public Graphic, public ILayoutElement {
public:
    enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 4 };
    enum class OriginHorizontal { Left = 0, Right = 1 };
    enum class OriginVertical { Bottom = 0, Top = 1 };
    enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

    const std::shared_ptr<const Sprite>& GetSprite() const { return sprite; }
    void SetSprite(std::shared_ptr<const Sprite> value);
    Type GetType() const { return type; }
    void SetType(Type value);
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { fillMethod = value; }
    int FillOrigin() const { return fillOrigin; }
    void SetFillOrigin(int value) { fillOrigin = value; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { fillAmount = Mathf::Clamp01(value); }
    bool FillClockwise() const { return fillClockwise; }
    void SetFillClockwise(bool value) { fillClockwise = value; }
    bool FillCenter() const { return fillCenter; }
    void SetFillCenter(bool value) { fillCenter = value; }
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    // Sizes the rectangle to the sprite's size in canvas units.
    void SetNativeSize();
    // The sprite's size in canvas units; zero without a sprite.
    Vector2 NativeSize() const;

    void PopulateMesh(UIMeshBuilder& mesh) override;

    float MinWidth() const override;
    float MinHeight() const override;
    float PreferredWidth() const override { return NativeSize().x; }
    float PreferredHeight() const override { return NativeSize().y; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawSimple(UIMeshBuilder& mesh, const Rect& rect, const Rect& uv, const Texture* texture, const Color& c);
    void DrawSliced(UIMeshBuilder& mesh, const Rect& rect, const Texture* texture, const Color& c);
    void DrawFilled(UIMeshBuilder& mesh, const Rect& rect, const Rect& uv, const Texture* texture, const Color& c);
    void DrawRadial(UIMeshBuilder& mesh, const Rect& rect, const Rect& uv, const Texture* texture, const Color& c);
    // The sprite's border in canvas units (left, bottom, right, top).
    Vector4 BorderUnits() const;

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1.0f;
    bool fillClockwise = true;
    bool fillCenter = true;
    bool preserveAspect = false;
};

}  // namespace Engine
