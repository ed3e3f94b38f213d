#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Display.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/SpriteBatch.h"
#include "engine/runtime/Window.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"
#include "tests/engine/ui/UIFixture.h"

namespace Engine {
namespace {

using Testing::UIFixture;

constexpr int kWidth = 270;
constexpr int kHeight = 480;  // a quarter of the reference: one canvas unit is 0.25 pixel

// A machine that cannot make an offscreen GL ES context fails these tests, unless the
// environment variable ROVER_ALLOW_NO_GL is set to skip them instead.
bool MaySkipWithoutGl() {
    const char* allow = std::getenv("ROVER_ALLOW_NO_GL");
    return allow && *allow && std::string_view(allow) != "0";
}

Color ToColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

Color Sample(const Texture* texture, const Vector2& uv) {
    if (!texture) return Color::White();
    const int w = texture->Width(), h = texture->Height();
    auto texel = [&](int x, int y) {
        return ToColor(texture->GetPixel(std::clamp(x, 0, w - 1), std::clamp(y, 0, h - 1)));
    };
    const float x = uv.x * static_cast<float>(w) - 0.5f, y = uv.y * static_cast<float>(h) - 0.5f;
    if (texture->Filter() == FilterMode::Point)
        return texel(static_cast<int>(std::floor(x + 0.5f)), static_cast<int>(std::floor(y + 0.5f)));
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto mix = [](const Color& a, const Color& b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    return mix(mix(texel(x0, y0), texel(x0 + 1, y0), fx), mix(texel(x0, y0 + 1), texel(x0 + 1, y0 + 1), fx), fy);
}

float Cross(const Vector2& a, const Vector2& b, const Vector2& p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

// A pixel centre on an edge belongs to one of the two triangles sharing it.
bool Inside(float w, const Vector2& from, const Vector2& to) {
    if (w != 0.0f) return w > 0.0f;
    const Vector2 d = to - from;
    return d.y > 0.0f || (d.y == 0.0f && d.x < 0.0f);
}

// Draws an overlay batch on the CPU the way the GPU is asked to: each quad as the triangles
// (0, 1, 2) and (2, 3, 0), uv interpolated, texture times colour, alpha blended over black.
std::vector<Color> Rasterize(const SpriteBatch& batch) {
    std::vector<Color> image(static_cast<size_t>(kWidth * kHeight), Color::Black());
    const std::span<const SpriteBatch::Vertex> vertices = batch.Vertices();
    const int triangles[2][3] = {{0, 1, 2}, {2, 3, 0}};
    for (const SpriteBatch::Command& c : batch.Commands()) {
        const Rect clip = c.scissored ? c.scissor : Rect{0.0f, 0.0f, kWidth, kHeight};
        for (int q = c.firstQuad; q < c.firstQuad + c.quadCount; ++q)
            for (const auto& t : triangles) {
                const SpriteBatch::Vertex* a = &vertices[static_cast<size_t>(q * 4 + t[0])];
                const SpriteBatch::Vertex* b = &vertices[static_cast<size_t>(q * 4 + t[1])];
                const SpriteBatch::Vertex* d = &vertices[static_cast<size_t>(q * 4 + t[2])];
                if (Cross(a->position, b->position, d->position) < 0.0f) std::swap(b, d);
                const float area = Cross(a->position, b->position, d->position);
                if (area < 1e-6f) continue;
                const Vector2 lo = glm::min(a->position, glm::min(b->position, d->position));
                const Vector2 hi = glm::max(a->position, glm::max(b->position, d->position));
                const int x0 = std::max(static_cast<int>(std::floor(std::max(lo.x, clip.XMin()))), 0);
                const int y0 = std::max(static_cast<int>(std::floor(std::max(lo.y, clip.YMin()))), 0);
                const int x1 = std::min(static_cast<int>(std::ceil(std::min(hi.x, clip.XMax()))), kWidth);
                const int y1 = std::min(static_cast<int>(std::ceil(std::min(hi.y, clip.YMax()))), kHeight);
                const Color tint = ToColor(a->color);
                for (int y = y0; y < y1; ++y)
                    for (int x = x0; x < x1; ++x) {
                        const Vector2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                        if (!clip.Contains(p)) continue;
                        const float wa = Cross(b->position, d->position, p), wb = Cross(d->position, a->position, p),
                                    wd = Cross(a->position, b->position, p);
                        if (!Inside(wa, b->position, d->position) || !Inside(wb, d->position, a->position) ||
                            !Inside(wd, a->position, b->position))
                            continue;
                        const Vector2 uv = (a->uv * wa + b->uv * wb + d->uv * wd) / area;
                        const Color s = Sample(c.texture, uv);
                        const Color src{s.r * tint.r, s.g * tint.g, s.b * tint.b, s.a * tint.a};
                        Color& dst = image[static_cast<size_t>(y * kWidth + x)];
                        dst = {src.r * src.a + dst.r * (1.0f - src.a), src.g * src.a + dst.g * (1.0f - src.a),
                               src.b * src.a + dst.b * (1.0f - src.a), 1.0f};
                    }
            }
    }
    return image;
}

int ChannelDistance(Color32 gl, const Color& cpu) {
    auto d = [](uint8_t a, float b) {
        return std::abs(static_cast<int>(a) - static_cast<int>(std::lround(b * 255.0f)));
    };
    return std::max({d(gl.r, cpu.r), d(gl.g, cpu.g), d(gl.b, cpu.b)});
}

class UIScreenshotTest : public UIFixture {
protected:
    // One offscreen context for the whole program, kept to its end: unloading the GL driver
    // leaves allocations behind that leak checkers report.
    static Window* SharedWindow() {
        static Window* window = [] {
            auto* w = new Window;
            WindowSettings settings;
            settings.width = kWidth;
            settings.height = kHeight;
            settings.offscreen = true;
            settings.vsync = false;
            if (!w->Open(settings)) {
                delete w;
                return static_cast<Window*>(nullptr);
            }
            return w;
        }();
        return window;
    }
    void SetUp() override {
        UIFixture::SetUp();
        if (!SharedWindow()) {
            if (MaySkipWithoutGl()) GTEST_SKIP() << "no offscreen GL ES context";
            FAIL() << "no offscreen GL ES context (set ROVER_ALLOW_NO_GL=1 to skip)";
        }
        SetScreen(kWidth, kHeight);
        renderer = std::make_unique<ForwardRenderer>();
        ASSERT_TRUE(renderer->IsValid());
        UIRenderer::Install();
    }
    void TearDown() override {
        UIRenderer::Uninstall();
        renderer.reset();
        UIFixture::TearDown();
    }
    Color32 Pixel(int x, int y) const { return pixels[static_cast<size_t>(y * kWidth + x)]; }

    std::unique_ptr<ForwardRenderer> renderer;
    std::vector<Color32> pixels;
};

TEST_F(UIScreenshotTest, SmallPageMatchesTheBatchAndItsLayout) {
    ASSERT_NE(Font::Default(), nullptr);
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& root = canvas.GetRectTransform();
    Image& background = MakeImage("Background", root, Vector2(0.0f), Vector2(0.0f), {0.1f, 0.1f, 0.2f, 1.0f});
    background.GetRectTransform().FillParent();
    // Top-left: a red 240-unit square 40 units in from the corner (pixels 10..70).
    RectTransform& red = MakeRect("Red", root, Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f), Vector2(0.0f, 1.0f),
                                  Vector2(40.0f, -40.0f), Vector2(240.0f));
    red.GetGameObject().AddComponent<Image>()->SetColor({0.9f, 0.1f, 0.1f, 1.0f});
    // The centre: a 2 x 2 texel texture, bottom row blue | green, top row yellow | white.
    auto checker = std::make_shared<Texture>(2, 2);
    checker->SetPixel(0, 0, {0, 0, 255, 255});
    checker->SetPixel(1, 0, {0, 255, 0, 255});
    checker->SetPixel(0, 1, {255, 255, 0, 255});
    checker->SetPixel(1, 1, {255, 255, 255, 255});
    checker->SetFilter(FilterMode::Point);
    MakeImage("Checker", root, Vector2(0.0f), Vector2(400.0f)).SetSprite(Sprite::Create(checker));
    // Lower left: three quarters of a green disc of a square, swept clockwise from the top.
    Image& radial = MakeImage("Radial", root, Vector2(-270.0f, -500.0f), Vector2(320.0f), {0.1f, 0.8f, 0.2f, 1.0f});
    radial.SetType(Image::Type::Filled);
    radial.SetFillMethod(Image::FillMethod::Radial360);
    radial.SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    radial.SetFillAmount(0.75f);
    // Lower right: a masked window onto a larger blue image, and a label.
    RectTransform& window = MakeRect("Window", root, Vector2(270.0f, -500.0f), Vector2(200.0f));
    window.GetGameObject().AddComponent<RectMask2D>();
    MakeImage("Masked", window, Vector2(0.0f), Vector2(400.0f), {0.2f, 0.3f, 1.0f, 1.0f});
    RectTransform& labelRect = MakeRect("Label", root, Vector2(0.0f, -820.0f), Vector2(900.0f, 160.0f));
    auto* label = labelRect.GetGameObject().AddComponent<Text>();
    label->SetText("UI 42");
    label->SetFontSize(120.0f);
    label->SetAlignment(TextAnchor::MiddleCenter);

    renderer->Render();
    ASSERT_TRUE(renderer->ReadPixels(0, 0, kWidth, kHeight, pixels));

    SpriteBatch batch;
    batch.Begin(kWidth, kHeight);
    UIRenderer::Draw(batch);
    EXPECT_EQ(renderer->Stats().drawCalls, static_cast<int>(batch.Commands().size()));
    RecordProperty("draw_calls", renderer->Stats().drawCalls);
    EXPECT_LE(renderer->Stats().drawCalls, 10);

    // Probes where the layout puts things (pixels, origin bottom-left).
    struct Probe {
        int x, y;
        Color32 expected;
    };
    const Probe probes[] = {
        {40, 440, {230, 26, 26, 255}},                                   // red square
        {5, 475, {26, 26, 51, 255}},                                     // background beside it
        {110, 215, {0, 0, 255, 255}},                                    // checker, bottom-left texel
        {160, 215, {0, 255, 0, 255}},                                    // bottom-right
        {110, 265, {255, 255, 0, 255}},                                  // top-left
        {160, 265, {255, 255, 255, 255}}, {90, 95, {26, 204, 51, 255}},  // radial: the lower-right quarter is filled
        {45, 95, {26, 204, 51, 255}},                                    // lower-left
        {90, 135, {26, 204, 51, 255}},                                   // upper-right
        {45, 135, {26, 26, 51, 255}},                                    // upper-left: the unswept quarter
        {202, 115, {51, 77, 255, 255}},                                  // inside the mask
        {202, 142, {26, 26, 51, 255}},                                   // just above it: clipped
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
        const Color32 c = Pixel(p.x, p.y);
        EXPECT_NEAR(c.r, p.expected.r, 3);
        EXPECT_NEAR(c.g, p.expected.g, 3);
        EXPECT_NEAR(c.b, p.expected.b, 3);
    }
    // The label's glyphs are bright on the dark background.
    int bright = 0;
    for (int y = 15; y < 45; ++y)
        for (int x = 30; x < 240; ++x) bright += Pixel(x, y).r > 200 ? 1 : 0;
    EXPECT_GT(bright, 150);

    // The whole frame against the batch drawn on the CPU: edges may differ by rasterisation
    // rules and filtering precision, nothing else.
    const std::vector<Color> reference = Rasterize(batch);
    long long total = 0;
    int off = 0;
    for (int i = 0; i < kWidth * kHeight; ++i) {
        const int d = ChannelDistance(pixels[static_cast<size_t>(i)], reference[static_cast<size_t>(i)]);
        total += d;
        off += d > 24 ? 1 : 0;
    }
    EXPECT_LT(static_cast<double>(total) / (kWidth * kHeight), 1.0);
    EXPECT_LT(off, kWidth * kHeight / 200);
}

}  // namespace
}  // namespace Engine
