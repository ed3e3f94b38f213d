/*
 * Builds a playable level for tests of the rover and its slots, then drives it with pointer input.
 * SetUp loads the real content, swaps its levels for a single one made here, loads the scene and
 * presses play, and only then fetches the raw pointers into that scene. Press, DragTo and Release
 * run frames themselves, so their effect can be read straight after the call. Together they form
 * one gesture and have to share a pointer id.
 */
#include "tests/game/screens/GameFixture.h"

#include <numeric>
#include <string>
#include <vector>

#include "content/records/ContentLoader.h"
#include "content/records/GameContent.h"
#include "content/scenes/GameScene.h"
#include "content/templates/ContentTemplates.h"
#include "content/templates/RoverPartTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "framework/ui/UIController.h"
#include "game/flow/CameraController.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelDatabase.h"
#include "game/screens/UIGame.h"
#include "game/screens/UITouchHandler.h"
#include "game/vehicle/BodyPartBehavior.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/SlotsController.h"
#include "game/vehicle/SnapPoint.h"

namespace Kelvane::Testing {

namespace {

// Counts the frames of both halves of a drag, so a whole drag takes 24 frames, or 0.4 s.
constexpr int DRAG_STEPS = 12;
// The menu closes in 0.5 s and the slots fill 0.55 s after the load.
constexpr float LEVEL_READY = 0.7f;
constexpr float SETTLE = 0.6f;

// Goes by the name of the part's template object and gives null when no record has it, which the
// caller has to check.
std::shared_ptr<const RoverPart> Record(const LevelDatabase& database, std::string_view partTemplate) {
    for (const auto& part : database.roverParts)
        if (part->PartObject().Name() == partTemplate) return part;
    return nullptr;
}

}  // namespace

void GameTest::SetUp() {
    ScreensTest::SetUp();
    Engine::Physics::Init();
    Engine::Physics2D::Init();
    // The templates are registered before the part records that refer to them are loaded.
    ContentTemplates::Register();
    std::string error;
    std::optional<GameContent> loaded = ContentLoader::Load(ROVER_CONTENT_DIR, error);
    // A failed assertion in SetUp keeps the test body from running, so tests can use the fixture's
    // pointers without checking them.
    ASSERT_TRUE(loaded) << error;

    // Works on a copy, so that replacing the levels leaves the loaded database as it was. The part
    // records are shared between the two, not cloned.
    auto database = std::make_shared<LevelDatabase>(*loaded->levels);
    const std::shared_ptr<const RoverPart> body = Record(*database, RoverPartTemplates::BODY);
    wheel = Record(*database, RoverPartTemplates::WHEEL);
    rocket = Record(*database, RoverPartTemplates::ROCKET);
    ASSERT_TRUE(body && wheel && rocket);
    auto level = std::make_shared<Level>();
    level->bodyPart = body;
    level->activeSlots.resize(RoverPartTemplates::BODY_SLOTS.size());
    // Lists every slot index as open: a body with four slots would get 0, 1, 2 and 3.
    std::iota(level->activeSlots.begin(), level->activeSlots.end(), 0);
    for (int i = 0; i < 2; ++i) {
        RoverPartData loose;
        loose.part = wheel;
        // Both wheels accept both points, so either visual can be placed on either one.
        loose.alowedSlots = {RoverPartTemplates::REAR_WHEEL_SLOT, RoverPartTemplates::FRONT_WHEEL_SLOT};
        level->parts.push_back(loose);
    }
    level->finishPosition = Engine::Vector3(30.0f, 0.0f, 0.0f);
    database->levels = {level};
    auto content = std::make_shared<GameContent>(*loaded);
    content->levels = database;

    GameScene::Register(content);
    ASSERT_TRUE(Engine::SceneManager::LoadScene(GameScene::NAME));
    // Gives the loaded scene a frame to come up before play is pressed.
    Step();
    GameController::OnPlayButtonPressed();
    Advance(LEVEL_READY);

    camera = CameraController::MainCamera();
    rover = LevelController::Rover();
    slots = LevelController::SlotsController();
    game = UIController::GetPage<UIGame>();
    ASSERT_TRUE(camera && rover && slots && game);
    touch = game->GetGameObject().GetComponentInChildren<UITouchHandler>();
    ASSERT_NE(touch, nullptr);
    ASSERT_TRUE(game->IsPageDisplayed());
    ASSERT_EQ(slots->PartVisuals().size(), 2u);
}

Engine::Vector2 GameTest::ScreenPoint(Engine::Vector3 world) {
    // Drops the depth and keeps the pixel position. It goes through the main camera, so the scene
    // has to be loaded.
    return Engine::Vector2(CameraController::MainCamera()->WorldToScreenPoint(world));
}

Engine::Vector2 GameTest::ScreenPoint(const Engine::GameObject& object) {
    return ScreenPoint(object.GetTransform().Position());
}

void GameTest::Press(Engine::Vector2 at, int pointerId) {
    Engine::Input::InjectPointerDown(at, pointerId);
    Step();
}

void GameTest::DragTo(Engine::Vector2 from, Engine::Vector2 to, int pointerId) {
    // Starts at 1 because the press already lies on `from`, and the last step lands on `to`: a
    // drag of 120 pixels moves 10 pixels a frame.
    for (int i = 1; i <= DRAG_STEPS; ++i) {
        Engine::Input::InjectPointerMove(from + (to - from) * (static_cast<float>(i) / DRAG_STEPS), pointerId);
        Step();
    }
    // The held visual closes in on a finger that stays put.
    for (int i = 0; i < DRAG_STEPS; ++i) {
        // The shift of one pixel to either side makes each event a real change of position. The
        // last one leaves the pointer a pixel to the left, and the release then gives the exact
        // point.
        Engine::Input::InjectPointerMove(to + Engine::Vector2(i % 2 == 0 ? 1.0f : -1.0f, 0.0f), pointerId);
        Step();
    }
}

void GameTest::Release(Engine::Vector2 at, int pointerId) {
    Engine::Input::InjectPointerUp(at, pointerId);
    Step();
}

void GameTest::PlaceByDrag(int visual, int snap) {
    // Both points are taken before the press, while the visual still lies in its slot.
    const Engine::Vector2 from = ScreenPoint(Visual(visual));
    const Engine::Vector2 to = ScreenPoint(Snap(snap).GetGameObject());
    Press(from);
    DragTo(from, to);
    Release(to);
    Advance(SETTLE);
}

// Takes 0 or 1 right after SetUp, when both wheels lie in their slots.
Engine::GameObject& GameTest::Visual(int index) const {
    return *slots->PartVisuals()[static_cast<size_t>(index)].Get();
}

SnapPoint& GameTest::Snap(int index) const { return *rover->Body()->SnapPoints()[static_cast<size_t>(index)].Get(); }

Engine::GameObject* GameTest::PartOn(int snap) const { return slots->PartOn(Snap(snap)); }

}  // namespace Kelvane::Testing
