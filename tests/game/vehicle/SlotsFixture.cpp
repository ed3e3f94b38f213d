/*
 * Builds a small game scene around the slots controller: physics, tweens, a main camera, a canvas
 * with the game page and slot panel, a rover, and one object carrying the level, slots and game
 * controllers. SetUp registers templates first, since the part records and the rover are looked up
 * from them, and shows the game page last, once the controllers are running. The helpers then act
 * as the player and the level flow: SetBody opens snap points, Build fills the slots, Drop mounts
 * a part and ResetLevel clears the level. They share the raw scene pointers stored by SetUp, so
 * they can be used only between SetUp and TearDown.
 */
#include "tests/game/vehicle/SlotsFixture.h"

#include <string>

#include "content/templates/RoverPartTemplates.h"
#include "content/templates/RoverTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/render/Camera.h"
#include "engine/runtime/PlayerLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/economy/SkinController.h"
#include "framework/economy/SkinStoreController.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "framework/ui/UIController.h"
#include "game/flow/CameraController.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelDatabase.h"
#include "game/flow/PoolsHandler.h"
#include "game/screens/UIGame.h"
#include "game/vehicle/BodyPartBehavior.h"
#include "game/vehicle/PhysicsHelper.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/RoverPartBehavior.h"
#include "game/vehicle/RoverPartType.h"
#include "game/vehicle/SlotsController.h"
#include "game/vehicle/SnapPoint.h"

namespace Kelvane::Testing {

namespace {

// Shared by the three part records, so visuals of different parts differ only in the data attached
// to them, not in their template.
constexpr std::string_view VISUAL_TEMPLATE = "Slot Test Visual";
constexpr int TWEEN_UPDATE_SLOTS = 300;
constexpr int TWEEN_FIXED_SLOTS = 30;

// Both templates are found by name, so they must have been registered before this is called.
std::shared_ptr<const RoverPart> Record(RoverPartType type, std::string_view partTemplate) {
    auto record = std::make_shared<RoverPart>();
    record->type = type;
    record->partObject = Engine::Template::Find(partTemplate);
    record->buildVisuals = Engine::Template::Find(VISUAL_TEMPLATE);
    return record;
}

}  // namespace

void SlotsFixture::SetUp() {
    EngineTest::SetUp();
    RoverPartTemplates::Register();
    RoverTemplates::Register();
    // A bare object with just the visuals tag is enough, as the tests look at position, scale and
    // active state and never at a mesh.
    Engine::Template::Register(std::string(VISUAL_TEMPLATE),
                               [](Engine::GameObject& root) { root.SetTag(std::string(PhysicsHelper::TAG_VISUALS)); });
    Engine::Physics::Init();
    Engine::Physics2D::Init();
    Engine::GameObject::Create("Initializer")
        ->AddComponent<Tween>()
        ->Init(TWEEN_UPDATE_SLOTS, TWEEN_FIXED_SLOTS, 0, false);

    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    // The tag is what makes this the main camera for code that looks it up by tag.
    cameraObject->SetTag(std::string(Engine::Camera::kMainCameraTag));
    cameraObject->GetTransform().SetPosition(CAMERA_POSITION);
    camera = cameraObject->AddComponent<Engine::Camera>();
    cameraObject->AddComponent<CameraController>();

    // The same shared records go into the members and the database, so a part pointer read back
    // from the controller can be compared directly with wheel.get() or rocket.get().
    body = Record(RoverPartType::Body, RoverPartTemplates::BODY);
    wheel = Record(RoverPartType::Wheel, RoverPartTemplates::WHEEL);
    rocket = Record(RoverPartType::Booster, RoverPartTemplates::ROCKET);
    auto database = std::make_shared<LevelDatabase>();
    database->roverParts = {body, wheel, rocket};

    Engine::GameObject* canvasObject = Engine::GameObject::Create("Main Canvas");
    canvasObject->AddComponent<Engine::Canvas>();
    canvasObject->AddComponent<Engine::CanvasScaler>();
    auto* pages = canvasObject->AddComponent<UIController>();
    Engine::Transform* canvasNode = &canvasObject->GetTransform();
    Engine::GameObject* pageObject = Engine::GameObject::Create<Engine::RectTransform>("Game", canvasNode);
    gamePage = pageObject->AddComponent<UIGame>();
    Engine::GameObject* play = Engine::GameObject::Create<Engine::RectTransform>("Play", &pageObject->GetTransform());
    play->AddComponent<Engine::Image>();
    gamePage->playButton = play->AddComponent<Engine::Button>();
    // Hidden from the start, so a test that finds it shown knows the slot logic did it.
    play->SetActive(false);

    Engine::GameObject* panel = Engine::GameObject::Create<Engine::RectTransform>("Slots", canvasNode);
    auto& panelRect = dynamic_cast<Engine::RectTransform&>(panel->GetTransform());
    // Anchors and pivot at the bottom left make positions plain offsets from the canvas corner,
    // which the slot position test relies on in its sums.
    panelRect.SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(0.0f));
    panelRect.SetPivot(Engine::Vector2(0.0f));
    panelRect.SetSizeDelta(PANEL_SIZE);

    // Built in one go, so the game controller starts the page controller and the level
    // controller's pools the way the game scene does.
    rover = Engine::Instantiate(RoverTemplates::ROVER)->GetComponent<RoverBehavior>();
    // Set before the controllers exist, so the rover already knows the page when they start.
    rover->gameUI = gamePage;
    {
        // Holds back the start of the components until the block closes. The fields filled in
        // below, such as the rover, the slots and the database, are therefore in place before any
        // controller reads them.
        Engine::GameObject::ConstructionScope scope;
        Engine::GameObject* game = Engine::GameObject::Create("Game");
        auto* levelController = game->AddComponent<LevelController>();
        levelController->rover = rover;
        slots = game->AddComponent<SlotsController>();
        levelController->slotsController = slots;
        slots->slotsParent = &panelRect;
        for (int i = 0; i < SLOT_COUNT; ++i) {
            Engine::GameObject* slot =
                Engine::GameObject::Create<Engine::RectTransform>("Slot " + std::to_string(i), &panel->GetTransform());
            slots->slots.emplace_back(slot->AddComponent<Engine::Image>());
            auto& rect = dynamic_cast<Engine::RectTransform&>(slot->GetTransform());
            rect.SetAnchors(Engine::Vector2(0.0f), Engine::Vector2(0.0f));
            rect.SetSizeDelta(SLOT_SIZE);
            // Slots stand in a row 260 apart: x = 150, 410, 670 and so on, at y = 40.
            rect.SetAnchoredPosition(Engine::Vector2(150.0f + 260.0f * static_cast<float>(i), 40.0f));
            // Added in the same order as the controller's own list, so one index names the same
            // slot in both.
            slotRects.push_back(&rect);
        }
        game->AddComponent<SkinController>();
        game->AddComponent<SkinStoreController>();
        auto* gameController = game->AddComponent<GameController>();
        gameController->levelDatabase = database;
        gameController->uiController = pages;
    }
    // Has to come after the scope has closed, because the page controller is started by the game
    // controller.
    UIController::ShowPage<UIGame>();
}

// The page, tween and easing statics are unloaded before the engine goes down, and the pool
// statics only after it, when the scene's objects are gone. Leaving one of them loaded would carry
// state into the next test.
void SlotsFixture::TearDown() {
    UIController::UnloadStatic();
    Tween::UnloadStatic();
    Ease::UnloadStatic();
    EngineTest::TearDown();
    PoolManager::UnloadStatic();
}

// Advances in FRAME-sized pieces and not in one leap, so delays and animations run as they would
// over real frames.
void SlotsFixture::Seconds(float seconds) { Engine::PlayerLoop::AdvanceSeconds(seconds, FRAME); }

BodyPartBehavior& SlotsFixture::SetBody(std::span<const int32_t> activeSlots) {
    // The body comes from the level controller's pool, which exists only once SetUp has finished.
    // The reference cast throws if the pooled part is not a body, so a wrong record fails at once.
    auto& bodyPart = dynamic_cast<BodyPartBehavior&>(*LevelController::PoolsHandler()->GetRoverPartBehavior(*body));
    rover->SetBody(bodyPart, *body, activeSlots);
    return bodyPart;
}

// A part the player has to place; it keeps the default placed flag and names the snap points that
// accept it.
RoverPartData SlotsFixture::Loose(const std::shared_ptr<const RoverPart>& record, std::vector<int32_t> allowed) {
    RoverPartData entry;
    entry.part = record;
    entry.alowedSlots = std::move(allowed);
    return entry;
}

// A part the level mounts itself, on one fixed snap point, so the allowed list is left empty.
RoverPartData SlotsFixture::PrePlaced(const std::shared_ptr<const RoverPart>& record, int32_t slot) {
    RoverPartData entry;
    entry.part = record;
    entry.isPlacedAlready = true;
    entry.slot = slot;
    return entry;
}

// Waits just past the fill delay, so the visuals exist on return. Tests about the wait itself call
// InitSlots directly.
void SlotsFixture::Build(std::span<const RoverPartData> parts) {
    slots->InitSlots(parts);
    Seconds(SlotsController::FILL_DELAY + 0.05f);
}

// Throws when the index is out of range, which includes any call made before the fill.
Engine::GameObject& SlotsFixture::Visual(size_t index) const { return *slots->PartVisuals().at(index).Get(); }

// Treats the id as a position in the body's list, so the two have to match. The body is fetched
// anew each time, as it changes with every SetBody.
SnapPoint& SlotsFixture::Snap(int id) const { return *rover->Body()->SnapPoints().at(static_cast<size_t>(id)).Get(); }

// Repeats a player's drag: lift, hover over the point, let go. The result is the mounted part, not
// the visual, which gets hidden. The point must accept the part, as the result is dereferenced
// without a check.
Engine::GameObject& SlotsFixture::Drop(size_t index, int id) {
    Engine::GameObject& visual = Visual(index);
    slots->GetFromSlot(visual);
    slots->ActivateSnap(Snap(id));
    slots->PlacePart(visual, Snap(id));
    return *slots->PartOn(Snap(id));
}

// Clears in the order slots, pools, rover. The pending fill test counts on this to drop visuals
// still waiting to appear, and the pooled visual test on getting the same object back afterwards.
void SlotsFixture::ResetLevel() {
    slots->HideSlots();
    LevelController::PoolsHandler()->ReturnEverythingToPool();
    rover->ResetRover();
}

}  // namespace Kelvane::Testing
