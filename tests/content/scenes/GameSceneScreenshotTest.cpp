#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "content/records/GameContent.h"
#include "content/scenes/GameScene.h"
#include "content/templates/RoomTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/PlayerLoop.h"
#include "framework/ui/UIController.h"
#include "game/flow/CameraController.h"
#include "game/flow/GameController.h"
#include "tests/content/scenes/SceneFixture.h"
#include "tests/support/GlDriverPin.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector3;

constexpr float FRAME = 1.0f / 60.0f;
constexpr int WIDTH = 540;
constexpr int HEIGHT = 960;

// A machine that cannot make an offscreen GL ES context fails this test, unless the
// environment variable ROVER_ALLOW_NO_GL is set to skip it instead.
bool MaySkipWithoutGl() {
    const char* allow = std::getenv("ROVER_ALLOW_NO_GL");
    return allow && *allow && std::string_view(allow) != "0";
}

struct Shade {
    float r = 0.0f, g = 0.0f, b = 0.0f;
};

// The mean colour of the 5 by 5 pixels of a bottom-up frame around where `world` is seen.
Shade Seen(const std::vector<Engine::Color32>& frame, const Engine::Camera& camera, Vector3 world) {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    const int cx = static_cast<int>(screen.x), cy = static_cast<int>(screen.y);
    Shade mean;
    int count = 0;
    for (int y = cy - 2; y <= cy + 2; ++y)
        for (int x = cx - 2; x <= cx + 2; ++x) {
            if (x < 0 || y < 0 || x >= WIDTH || y >= HEIGHT) continue;
            const Engine::Color32 c = frame[static_cast<size_t>(y * WIDTH + x)];
            mean.r += c.r / 255.0f;
            mean.g += c.g / 255.0f;
            mean.b += c.b / 255.0f;
            ++count;
        }
    if (count > 0) mean = {mean.r / count, mean.g / count, mean.b / count};
    return mean;
}

class GameSceneScreenshotTest : public SceneTest {};

TEST_F(GameSceneScreenshotTest, RoomAndPropsAreDrawnFromTheStartPose) {
    Engine::CommandLine options;
    const std::vector<std::string_view> arguments{"--screenshot", GAME_SCENE_SCREENSHOT};
    ASSERT_TRUE(options.Parse(arguments)) << options.Error();
    Engine::ApplicationSettings settings;
    settings.width = WIDTH;
    settings.height = HEIGHT;
    settings.vsync = false;
    Engine::Application app(options, settings);
    if (!app.Initialize()) {
        if (MaySkipWithoutGl()) GTEST_SKIP() << "no GL ES context here; ROVER_ALLOW_NO_GL is set";
        FAIL() << "no offscreen GL ES 3 context (set ROVER_ALLOW_NO_GL=1 to skip instead)";
    }
    Engine::Testing::PinGlDriver();

    GameScene::Register(content);
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GameScene::NAME));
    Engine::PlayerLoop::Advance(FRAME, 1);
    GameController::OnPlayButtonPressed();
    Engine::PlayerLoop::AdvanceSeconds(1.5f, FRAME);
    // The picture with the in-game page over it, for a look.
    app.SetFrameLimit(2);
    ASSERT_EQ(app.Run(), 0);
    SDL_Surface* picture = IMG_Load(GAME_SCENE_SCREENSHOT);
    ASSERT_NE(picture, nullptr) << IMG_GetError();
    EXPECT_EQ(picture->w, WIDTH);
    EXPECT_EQ(picture->h, HEIGHT);
    SDL_FreeSurface(picture);

    // The room alone, for the checks: the pages would cover parts of it.
    if (Engine::Canvas* canvas = UIController::MainCanvas()) canvas->GetGameObject().SetActive(false);
    app.Renderer()->Render();
    std::vector<Engine::Color32> frame;
    ASSERT_TRUE(app.Renderer()->ReadPixels(0, 0, WIDTH, HEIGHT, frame));
    const Engine::Camera& camera = *CameraController::MainCamera();

    const Shade wall = Seen(frame, camera, Vector3(4.5f, 7.0f, RoomTemplates::BACK_WALL_Z));
    EXPECT_GT(wall.r, 0.5f);
    EXPECT_GT(wall.r, wall.b);
    const Shade floor = Seen(frame, camera, Vector3(2.0f, RoomTemplates::FLOOR_TOP, 6.0f));
    EXPECT_GT(floor.r, floor.g);
    EXPECT_GT(floor.g, floor.b);
    EXPECT_GT(floor.r - floor.b, 0.15f);
    const Shade sky = Seen(frame, camera, Vector3(-3.3f, 4.2f, RoomTemplates::BACK_WALL_Z));
    EXPECT_GT(sky.b, sky.r + 0.1f);
    // The scene's meshes hand their GL objects back while the context is still there.
    Engine::SceneManager::Reset();
}

}  // namespace
}  // namespace Kelvane::Testing
