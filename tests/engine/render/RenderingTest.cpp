/*
 * Draws small scenes through a real GL ES context and judges them by the pixels read back and by
 * the renderer's frame statistics. The first fixture opens an offscreen window, builds a
 * ForwardRenderer on it and renders on demand, so a test can change the scene between frames. The
 * second runs the whole Application in screenshot mode, loads the image files it wrote and
 * compares two runs. Both build their scenes with the same helpers, and colours are compared with
 * tolerances because rasterising and rounding may differ slightly.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Primitives.h"
#include "engine/render/RenderSettings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/PlayerLoop.h"
#include "engine/runtime/Window.h"
#include "tests/support/GlDriverPin.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

// These tests draw with a real GL ES context from SDL's offscreen driver (Mesa's llvmpipe
// needs no display). A machine that cannot make one fails them, unless the environment
// variable ROVER_ALLOW_NO_GL is set to skip them instead.
bool MaySkipWithoutGl() {
    // Unset, empty and "0" all mean no; another value, such as "1", allows the skip. The null test
    // has to come first, as getenv returns null for an unset variable.
    const char* allow = std::getenv("ROVER_ALLOW_NO_GL");
    return allow && *allow && std::string_view(allow) != "0";
}

// As bytes these are about (26, 51, 230) and (230, 26, 26), the values the pixel checks expect for
// the clear colour and for unlit red.
constexpr Color kBlue{0.1f, 0.2f, 0.9f, 1.0f};
constexpr Color kRed{0.9f, 0.1f, 0.1f, 1.0f};

// A camera at (0, 0, -5) looking along +z at the origin.
Camera* MakeCamera(Color background) {
    GameObject* eye = GameObject::Create("Eye");
    eye->GetTransform().SetPosition({0, 0, -5});
    Camera* camera = eye->AddComponent<Camera>();
    camera->SetBackgroundColor(background);
    return camera;
}

// Mesh and material are shared, so several objects can use one of each, and a test that keeps its
// pointer can change them between frames. The object is returned for further setup, such as its
// layer or rotation.
GameObject* MakeMesh(const std::shared_ptr<Mesh>& mesh, std::shared_ptr<Material> material, const Vector3& position) {
    GameObject* go = GameObject::Create("Thing");
    go->GetTransform().SetPosition(position);
    go->AddComponent<MeshFilter>()->SetMesh(mesh);
    go->AddComponent<MeshRenderer>()->SetMaterial(std::move(material));
    return go;
}

Light* MakeLight(const Vector3& euler) {
    GameObject* sun = GameObject::Create("Sun");
    sun->GetTransform().SetEulerAngles(euler);
    return sun->AddComponent<Light>();
}

// Alpha is not compared. The channels are promoted to int before subtracting, so a negative
// difference does not wrap.
bool Near(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

std::string Describe(Color32 c) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d, %d, %d)", c.r, c.g, c.b);
    return text;
}

// GoogleTest calls TearDown even when SetUp skipped or failed, so the cleanup must also work with
// no renderer and a window that did not open.
class RenderingTest : public Testing::EngineTest {
protected:
    static constexpr int kSize = 96;

    void SetUp() override {
        EngineTest::SetUp();
        RenderSettings::Reset();
        WindowSettings settings;
        settings.offscreen = true;
        settings.width = settings.height = kSize;
        // The skip and the failure both return from SetUp, and the test body then does not run.
        if (!window.Open(settings)) {
            if (MaySkipWithoutGl()) GTEST_SKIP() << "no GL ES context here; ROVER_ALLOW_NO_GL is set";
            FAIL() << "no offscreen GL ES 3 context (set ROVER_ALLOW_NO_GL=1 to skip instead)";
        }
        Testing::PinGlDriver();
        // Display and window share one size, so cameras get an aspect of 1 and screen positions
        // match the pixels read back.
        Display::SetSize(kSize, kSize);
        // Built only after the window is open, because creating GL objects needs a current
        // context.
        renderer = std::make_unique<ForwardRenderer>();
        ASSERT_TRUE(renderer->IsValid());
    }
    void TearDown() override {
        // Scene objects first: their meshes queue GL objects the renderer then deletes.
        EngineTest::TearDown();
        // The renderer goes before the window, since deleting its GL objects still needs the
        // context.
        renderer.reset();
        window.Close();
        Display::Reset();
        RenderSettings::Reset();
    }

    // Renders a frame and reads the pixel at (x, y), counted from the bottom-left.
    Color32 RenderAndRead(int x, int y) {
        renderer->Render();
        return Read(x, y);
    }
    Color32 Read(int x, int y) const {
        // Reads the frame already drawn, so one Render can serve several checks. A failed read
        // marks the test as failed, and the default colour returned avoids indexing an empty
        // vector.
        std::vector<Color32> pixel;
        EXPECT_TRUE(renderer->ReadPixels(x, y, 1, 1, pixel));
        return pixel.empty() ? Color32{} : pixel[0];
    }

    // Declared before the renderer: members are destroyed in reverse order, so the context
    // outlives the renderer here too.
    Window window;
    std::unique_ptr<ForwardRenderer> renderer;
};

TEST_F(RenderingTest, LitCubeIsShadedByTheLightAndUnlitIgnoresIt) {
    MakeCamera(kBlue);
    auto material = std::make_shared<Material>(kRed);
    MakeMesh(Primitives::CreateBox(), material, {0, 0, 0});
    Light* light = MakeLight({0, 0, 0});  // shining along +z, onto the face the camera sees
    RenderSettings::SetAmbientLight({0.2f, 0.2f, 0.2f, 1});

    const Color32 lit = RenderAndRead(kSize / 2, kSize / 2);
    EXPECT_GT(lit.r, 220) << Describe(lit);
    EXPECT_LT(lit.g, 60) << Describe(lit);
    // The cube does not reach this corner, so it shows the clear colour, which lighting leaves
    // alone.
    const Color32 corner = Read(1, 1);
    EXPECT_TRUE(Near(corner, {26, 51, 230, 255}, 3)) << Describe(corner);

    light->GetTransform().SetEulerAngles({0, 180, 0});  // from behind: ambient only
    const Color32 shadowed = RenderAndRead(kSize / 2, kSize / 2);
    // The visible face gets no direct light, leaving red 0.9 times ambient 0.2, about 46 of 255.
    EXPECT_NEAR(shadowed.r, 0.9 * 0.2 * 255, 4) << Describe(shadowed);

    // The cube shares this material, so the next frame picks up the change and shows plain red
    // whatever the light does.
    material->lit = false;
    const Color32 unlit = RenderAndRead(kSize / 2, kSize / 2);
    EXPECT_TRUE(Near(unlit, {230, 26, 26, 255}, 3)) << Describe(unlit);
    // The statistics cover the last frame only: one box of 12 triangles, although three frames
    // were drawn.
    EXPECT_EQ(renderer->Stats().drawCalls, 1);
    EXPECT_EQ(renderer->Stats().triangles, 12);
}

TEST_F(RenderingTest, OnlyLayersInTheCullingMaskAreDrawn) {
    Camera* camera = MakeCamera(kBlue);
    auto material = std::make_shared<Material>(kRed, false);
    auto box = Primitives::CreateBox(Vector3(0.8f));
    MakeMesh(box, material, {-1, 0, 0});
    MakeMesh(box, material, {1, 0, 0})->SetLayer(8);
    // Every bit except 8, the layer of the right-hand box.
    camera->SetCullingMask(~(1u << 8));

    // Two probes 24 pixels either side of the centre, one on each box.
    const int left = kSize / 2 - 24, right = kSize / 2 + 24;
    EXPECT_GT(RenderAndRead(left, kSize / 2).r, 200);
    EXPECT_LT(Read(right, kSize / 2).r, 60);
    // The hidden box must not be submitted at all, which the pixels alone could not show.
    EXPECT_EQ(renderer->Stats().drawCalls, 1);

    camera->SetCullingMask(Camera::kEverything);
    EXPECT_GT(RenderAndRead(right, kSize / 2).r, 200);
    EXPECT_EQ(renderer->Stats().drawCalls, 2);
    EXPECT_EQ(renderer->Stats().triangles, 24);
}

TEST_F(RenderingTest, OpaqueDrawsAreGroupedByMaterial) {
    MakeCamera(kBlue);
    auto a = std::make_shared<Material>(kRed), b = std::make_shared<Material>(Color::Green());
    auto box = Primitives::CreateBox(Vector3(0.3f));
    // The materials alternate in creation order, so drawing in that order would switch 6 times.
    // Grouped, it takes 2: one for each material, counting the first.
    for (int i = 0; i < 6; ++i) MakeMesh(box, i % 2 == 0 ? a : b, {-1.5f + 0.6f * static_cast<float>(i), 0, 0});
    renderer->Render();
    EXPECT_EQ(renderer->Stats().drawCalls, 6);
    EXPECT_EQ(renderer->Stats().materialChanges, 2);
}

TEST_F(RenderingTest, TransparentSurfacesBlendBackToFront) {
    MakeCamera(Color::Black());
    auto quad = Primitives::CreateQuad(2, 2);
    auto nearGreen = std::make_shared<Material>(Color{0, 1, 0, 0.5f}, false, RenderMode::Transparent);
    auto farRed = std::make_shared<Material>(Color{1, 0, 0, 0.5f}, false, RenderMode::Transparent);
    // Created near first: only sorting by distance draws the far one first.
    MakeMesh(quad, nearGreen, {0, 0, -1});
    // From the camera at z = -5 this quad is 6 units away and the green one 4.
    MakeMesh(quad, farRed, {0, 0, 1});
    const Color32 c = RenderAndRead(kSize / 2, kSize / 2);
    // Red under green: green 0.5, red 0.25 (drawn the other way round the weights swap).
    EXPECT_NEAR(c.g, 128, 3) << Describe(c);
    // Red over black gives 0.5, and green at half alpha keeps half of that, 0.25, or 64 of 255.
    EXPECT_NEAR(c.r, 64, 3) << Describe(c);
}

TEST_F(RenderingTest, CameraDrawsIntoARenderTextureThatAMaterialShows) {
    // A second camera renders a red cube, above its centre, into a texture far from the
    // main view.
    GameObject* eye = GameObject::Create("Preview Eye");
    eye->GetTransform().SetPosition({100, 0, -3});
    Camera* preview = eye->AddComponent<Camera>();
    preview->SetBackgroundColor(Color::Green());
    auto target = std::make_shared<RenderTexture>(32, 32);
    // From here on this camera draws into the texture instead of the window.
    preview->SetTargetTexture(target);
    // The cube sits above the camera's axis, so an upside-down texture would swap the red and
    // green results below.
    MakeMesh(Primitives::CreateBox(), std::make_shared<Material>(kRed, false), {100, 0.8f, 0});

    // The main camera sees a quad showing that texture over most of the screen.
    MakeCamera(kBlue);
    auto screen = std::make_shared<Material>(Color::White(), false);
    // The checks follow a single Render call, so the preview has to be drawn before the quad
    // samples it in that same frame. White and unlit, the quad shows the texels unchanged.
    screen->mainTexture = target->ColorTexture();
    MakeMesh(Primitives::CreateQuad(5, 5), screen, {0, 0, 0});

    // The texture keeps its up: red above the middle, green below.
    const Color32 above = RenderAndRead(kSize / 2, 70);
    EXPECT_TRUE(Near(above, {230, 26, 26, 255}, 4)) << Describe(above);
    const Color32 below = Read(kSize / 2, 26);
    EXPECT_TRUE(Near(below, {0, 255, 0, 255}, 4)) << Describe(below);
    // Outside the quad the main camera's own background remains.
    EXPECT_TRUE(Near(Read(1, 1), {26, 51, 230, 255}, 3));

    std::vector<Color32> texels;
    ASSERT_TRUE(renderer->ReadPixels(*target, texels));
    ASSERT_EQ(texels.size(), 32u * 32u);
    // Texels are stored row by row from the bottom, 32 to a row: row 25 is in the upper half, row
    // 7 below in the lower.
    EXPECT_TRUE(Near(texels[25 * 32 + 16], {230, 26, 26, 255}, 4)) << Describe(texels[25 * 32 + 16]);
    EXPECT_TRUE(Near(texels[7 * 32 + 16], {0, 255, 0, 255}, 4)) << Describe(texels[7 * 32 + 16]);
}

TEST_F(RenderingTest, TexturesKeepRowZeroAtTheBottom) {
    MakeCamera(kBlue);
    auto texture = std::make_shared<Texture>(2, 2);
    // Without blending between neighbouring texels each quarter of the quad has one exact colour.
    texture->SetFilter(FilterMode::Point);
    texture->SetPixel(0, 0, {255, 0, 0, 255});
    texture->SetPixel(1, 0, {0, 255, 0, 255});
    texture->SetPixel(0, 1, {0, 0, 255, 255});
    texture->SetPixel(1, 1, {255, 255, 255, 255});
    auto material = std::make_shared<Material>(Color::White(), false);
    material->mainTexture = texture;
    MakeMesh(Primitives::CreateQuad(2, 2), material, {0, 0, 0});

    // Pixels 40 and 56 lie on either side of the centre at 48, so the four combinations hit the
    // four texels.
    const int lo = kSize / 2 - 8, hi = kSize / 2 + 8;
    EXPECT_TRUE(Near(RenderAndRead(lo, lo), {255, 0, 0, 255}, 2));
    EXPECT_TRUE(Near(Read(hi, lo), {0, 255, 0, 255}, 2));
    EXPECT_TRUE(Near(Read(lo, hi), {0, 0, 255, 255}, 2));
    EXPECT_TRUE(Near(Read(hi, hi), {255, 255, 255, 255}, 2));

    texture->SetPixel(0, 0, {0, 0, 0, 255});  // a change is uploaded on the next frame
    EXPECT_TRUE(Near(RenderAndRead(lo, lo), {0, 0, 0, 255}, 2));
}

TEST_F(RenderingTest, OverlayQuadsAreClippedToTheirScissor) {
    MakeCamera(kBlue);
    auto white = std::make_shared<Texture>(1, 1, Color32{255, 255, 255, 255});
    // The pass is registered on the class, not on this renderer, so it must be removed by its id.
    // The lambda holds the local texture by reference, another reason it must not stay registered
    // after this test.
    const int pass = ForwardRenderer::AddOverlayPass([&](SpriteBatch& batch) {
        batch.SetScissor({0, 0, static_cast<float>(batch.ScreenWidth()) / 2, static_cast<float>(batch.ScreenHeight())});
        // The rectangle covers the whole screen, so only the scissor keeps the right half blue.
        batch.DrawRect(white.get(),
                       {0, 0, static_cast<float>(batch.ScreenWidth()), static_cast<float>(batch.ScreenHeight())},
                       {0, 0, 1, 1}, {1, 1, 0, 1});
    });
    const Color32 left = RenderAndRead(10, kSize / 2);
    const Color32 right = Read(kSize - 10, kSize / 2);
    ForwardRenderer::RemoveOverlayPass(pass);
    EXPECT_TRUE(Near(left, {255, 255, 0, 255}, 2)) << Describe(left);
    EXPECT_TRUE(Near(right, {26, 51, 230, 255}, 3)) << Describe(right);
    // The scene has no meshes, which leaves the overlay as the single draw.
    EXPECT_EQ(renderer->Stats().drawCalls, 1);

    // With the pass removed the same pixel returns to the clear colour.
    EXPECT_TRUE(Near(RenderAndRead(10, kSize / 2), {26, 51, 230, 255}, 3));
}

TEST_F(RenderingTest, MeshesUploadOnceAndAgainAfterAChange) {
    MakeCamera(kBlue);
    auto quad = Primitives::CreateQuad(1, 1);
    MakeMesh(quad, std::make_shared<Material>(kRed, false), {0, 0, 0});
    EXPECT_GT(RenderAndRead(kSize / 2, kSize / 2).r, 200);
    EXPECT_EQ(renderer->Stats().uploads, 1);
    renderer->Render();
    // An unchanged mesh costs nothing on later frames; the count starts again with each one.
    EXPECT_EQ(renderer->Stats().uploads, 0);

    // Move the quad's vertices off the centre: the next frame draws the new shape.
    std::vector<Vector3> moved(quad->Vertices().begin(), quad->Vertices().end());
    // The quad now spans x = 2.5 to 3.5, clear of the centre, where the background's red is about
    // 26.
    for (Vector3& v : moved) v.x += 3.0f;
    // Changing the mesh data must trigger exactly one new upload.
    quad->SetVertices(moved);
    EXPECT_LT(RenderAndRead(kSize / 2, kSize / 2).r, 60);
    EXPECT_EQ(renderer->Stats().uploads, 1);
}

// The --screenshot path of the runtime: a lit red cube on a blue clear colour.
class ScreenshotTest : public Testing::EngineTest {
protected:
    void TearDown() override {
        EngineTest::TearDown();
        Display::Reset();
    }

    // Runs the application in screenshot mode; false when no context could be made.
    bool Shoot(const std::string& path, int frames) {
        // The arguments are string views that do not own their text, so the number needs a named
        // string that lives until parsing and the run are done.
        const std::string framesText = std::to_string(frames);
        const std::vector<std::string_view> args{"--screenshot", path, "--frames", framesText};
        CommandLine options;
        EXPECT_TRUE(options.Parse(args)) << options.Error();
        ApplicationSettings settings;
        settings.width = 120;
        settings.height = 160;
        Application app(options, settings);
        EXPECT_EQ(app.GetMode(), Application::Mode::Screenshot);
        // A failed start is left for the caller to judge, as it may be allowed to skip.
        if (!app.Initialize()) return false;
        Testing::PinGlDriver();
        EXPECT_EQ(app.Run(), 0);
        EXPECT_EQ(app.Statistics().frames, frames);
        return true;
    }

    // Rows come in image order, the top one first, unlike the renderer's reads. If the file cannot
    // be loaded the result is empty and width and height keep their old values.
    static std::vector<Color32> Load(const std::string& path, int& width, int& height) {
        std::vector<Color32> pixels;
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (!loaded) return pixels;
        // RGBA32 puts the bytes in the order r, g, b, a on either endianness, so a row can be read
        // directly as Color32.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        width = rgba->w;
        height = rgba->h;
        for (int y = 0; y < height; ++y) {
            // Rows are found by pitch, which may include padding beyond width * 4 bytes, and so
            // are copied one at a time.
            const auto* row = static_cast<const Color32*>(
                static_cast<const void*>(static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch));
            pixels.insert(pixels.end(), row, row + width);
        }
        SDL_FreeSurface(rgba);
        return pixels;
    }
};

TEST_F(ScreenshotTest, RedCubeOnBlueMatchesAcrossRuns) {
    MakeCamera(kBlue);
    GameObject* cube = MakeMesh(Primitives::CreateBox(Vector3(1.5f)), std::make_shared<Material>(kRed), {0, 0, 0});
    // Tilted on two axes so that several faces, each shaded differently, take part in the
    // comparison.
    cube->GetTransform().SetEulerAngles({25, 35, 0});
    MakeLight({40, -30, 0});

    const std::string first = ::testing::TempDir() + "rover_render_first.png";
    const std::string second = ::testing::TempDir() + "rover_render_second.png";
    if (!Shoot(first, 3)) {
        if (MaySkipWithoutGl()) GTEST_SKIP() << "no GL ES context here; ROVER_ALLOW_NO_GL is set";
        FAIL() << "no offscreen GL ES 3 context (set ROVER_ALLOW_NO_GL=1 to skip instead)";
    }
    // The zeros make the size checks below fail if no image is loaded.
    int w = 0, h = 0;
    const std::vector<Color32> a = Load(first, w, h);
    ASSERT_EQ(w, 120);
    ASSERT_EQ(h, 160);
    ASSERT_EQ(a.size(), 120u * 160u);
    // Row-major lookup: the centre (60, 80) of the 120-wide image is element 80 * 120 + 60 = 9660.
    auto at = [&](const std::vector<Color32>& image, int x, int y) { return image[static_cast<size_t>(y * w + x)]; };

    const Color32 centre = at(a, w / 2, h / 2);
    // The face is lit at an angle, so this asks for clearly red rather than for an exact shade.
    EXPECT_GT(centre.r, 100) << Describe(centre);
    EXPECT_LT(centre.g, 60) << Describe(centre);
    EXPECT_LT(centre.b, 60) << Describe(centre);
    // The cube must stay clear of all four corners.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{w - 1, 0}, std::pair{0, h - 1}, std::pair{w - 1, h - 1}}) {
        const Color32 c = at(a, x, y);
        EXPECT_TRUE(Near(c, {26, 51, 230, 255}, 3)) << x << "," << y << " " << Describe(c);
    }

    // A new Application draws the same scene objects again. The first run has shown that a context
    // can be made, so failure here is an error and not a reason to skip.
    ASSERT_TRUE(Shoot(second, 3));
    const std::vector<Color32> b = Load(second, w, h);
    // Equal sizes are required before the loop indexes both images together.
    ASSERT_EQ(b.size(), a.size());
    double total = 0.0;
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        // The difference of a pixel is that of its worst channel.
        const int d = std::max({std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g), std::abs(a[i].b - b[i].b)});
        total += d;
        worst = std::max(worst, d);
    }
    // The mean bounds the overall drift and the maximum any single pixel. Of 19200 pixels, 500
    // that differ by 20 give a mean of 0.52 and pass, while one that differs by 25 fails.
    EXPECT_LT(total / static_cast<double>(a.size()), 1.0);
    EXPECT_LE(worst, 24);
    std::remove(first.c_str());
    std::remove(second.c_str());
}

}  // namespace
}  // namespace Engine
