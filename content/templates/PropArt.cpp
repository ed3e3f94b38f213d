/*
 * Paints small pictures in code and wraps each in a white material, so that the picture alone sets
 * the colour. Landscape, Sky and Screen fill a local PixelCanvas from back to front, starting with
 * a gradient, and hand it to Picture, which turns it into a texture; Checker sets its texels
 * directly. Every call makes a new texture and material, so a caller that wants to share one must
 * keep it.
 */
#include "content/templates/PropArt.h"

#include "content/templates/PixelCanvas.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Kelvane {

using Engine::Color32;
using Engine::Vector2;

namespace {

constexpr Color32 SKY_LOW{196, 228, 246, 255};
constexpr Color32 SKY_HIGH{96, 164, 228, 255};
constexpr Color32 SUN{255, 220, 96, 255};
constexpr Color32 FAR_HILL{128, 178, 112, 255};
constexpr Color32 NEAR_HILL{98, 158, 92, 255};
constexpr Color32 FIELD{82, 140, 70, 255};
constexpr Color32 TRUNK{110, 76, 48, 255};
constexpr Color32 CROWN{56, 112, 60, 255};
constexpr Color32 CLOUD{255, 255, 255, 230};
constexpr Color32 GLASS_LOW{18, 22, 30, 255};
constexpr Color32 GLASS_HIGH{48, 58, 74, 255};
constexpr Color32 GLINT{255, 255, 255, 36};
constexpr Color32 BLACK{25, 25, 25, 255};
constexpr Color32 WHITE{245, 245, 245, 255};

// The box reaches one pixel past each border, so its soft edge falls outside the picture: on a 64
// by 64 canvas it spans -1 to 65, and the border pixels are covered in full.
PixelCanvas::Shape Everything(const PixelCanvas& canvas) {
    const Vector2 half(static_cast<float>(canvas.Width()) * 0.5f, static_cast<float>(canvas.Height()) * 0.5f);
    return PixelCanvas::Box(half, half + Vector2(1.0f));
}

std::shared_ptr<Engine::Material> Picture(const PixelCanvas& canvas, bool lit) {
    auto material = std::make_shared<Engine::Material>(Engine::Color::White(), lit);
    material->mainTexture = canvas.ToTexture();
    return material;
}

}  // namespace

std::shared_ptr<Engine::Material> PropArt::Landscape(int width, int height) {
    using P = PixelCanvas;
    PixelCanvas canvas(width, height);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    canvas.PaintGradient(Everything(canvas), SKY_LOW, SKY_HIGH);
    canvas.Paint(P::Circle({0.78f * w, 0.72f * h}, 0.1f * h), SUN);
    // The hills are discs centred below the picture, so only their crests show: this one tops out
    // at 0.45 h (-0.3 + 0.75), the nearer one at 0.35 h. Their radii use h alone, which keeps them
    // round in a wide picture.
    canvas.Paint(P::Circle({0.25f * w, -0.3f * h}, 0.75f * h), FAR_HILL);
    canvas.Paint(P::Circle({0.85f * w, -0.5f * h}, 0.85f * h), NEAR_HILL);
    canvas.Paint(P::Box({0.5f * w, 0.1f * h}, {0.5f * w + 1.0f, 0.1f * h}), FIELD);
    canvas.Paint(P::Box({0.38f * w, 0.3f * h}, {0.012f * w + 0.6f, 0.12f * h}), TRUNK);
    canvas.Paint(P::Union({P::Circle({0.38f * w, 0.48f * h}, 0.12f * h), P::Circle({0.35f * w, 0.42f * h}, 0.1f * h),
                           P::Circle({0.41f * w, 0.42f * h}, 0.1f * h)}),
                 CROWN);
    return Picture(canvas, true);
}

std::shared_ptr<Engine::Material> PropArt::Sky() {
    using P = PixelCanvas;
    PixelCanvas canvas(64, 64);
    canvas.PaintGradient(Everything(canvas), SKY_LOW, SKY_HIGH);
    // A union is blended once; painting its parts one by one would make this slightly transparent
    // white denser where they overlap.
    canvas.Paint(P::Union({P::Circle({18.0f, 40.0f}, 7.0f), P::Circle({26.0f, 43.0f}, 9.0f),
                           P::Circle({34.0f, 40.0f}, 7.0f), P::Box({26.0f, 36.5f}, {9.0f, 3.5f}, 0.0f, 3.0f)}),
                 CLOUD);
    canvas.Paint(
        P::Union({P::Circle({46.0f, 20.0f}, 5.0f), P::Circle({52.0f, 22.0f}, 6.0f), P::Circle({58.0f, 20.0f}, 4.5f)}),
        CLOUD);
    return Picture(canvas, false);
}

std::shared_ptr<Engine::Material> PropArt::Screen() {
    PixelCanvas canvas(64, 36);
    canvas.PaintGradient(Everything(canvas), GLASS_LOW, GLASS_HIGH);
    canvas.Paint(PixelCanvas::Polygon({{30.0f, 36.0f}, {42.0f, 36.0f}, {22.0f, 0.0f}, {10.0f, 0.0f}}), GLINT);
    return Picture(canvas, false);
}

std::shared_ptr<Engine::Material> PropArt::Checker(int columns, int rows) {
    auto texture = std::make_shared<Engine::Texture>(columns, rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < columns; ++x) texture->SetPixel(x, y, (x + y) % 2 == 0 ? BLACK : WHITE);
    // One texel is one square, so point filtering is needed to keep the borders sharp; smoothing
    // would blend black into white.
    texture->SetFilter(Engine::FilterMode::Point);
    auto material = std::make_shared<Engine::Material>(Engine::Color::White());
    material->mainTexture = std::move(texture);
    material->doubleSided = true;
    return material;
}

}  // namespace Kelvane
