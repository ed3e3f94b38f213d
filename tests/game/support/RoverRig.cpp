/*
 * Assembles a small playable scene in code and offers helpers to fit out the rover and lay ground
 * under it. The constructor registers the templates, starts physics and tweens, makes the part
 * records and then creates the controllers, the pages and the rover, each step using what earlier
 * ones set up. A test then calls SetBody, next Place for each part, and Settle before it drives.
 * The scene objects are held by plain pointers, while the records are shared with the level
 * database.
 */
#include "tests/game/support/RoverRig.h"

#include <numeric>
#include <string>

#include "content/templates/GroundTemplates.h"
#include "content/templates/ObstacleTemplates.h"
#include "content/templates/RoverPartTemplates.h"
#include "content/templates/RoverTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/runtime/PlayerLoop.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "framework/ui/UIController.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelDatabase.h"
#include "game/flow/PoolsHandler.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIGameOver.h"
#include "game/vehicle/BodyPartBehavior.h"
#include "game/vehicle/PhysicsLayer.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/SnapPoint.h"
#include "game/world/GroundRenderer.h"

namespace Kelvane {

namespace {

constexpr int TWEEN_UPDATE_SLOTS = 300;
constexpr int TWEEN_FIXED_SLOTS = 30;
// Settle covers this time in frames of FRAME seconds: 0.5 / 0.02 gives 25 frames.
constexpr float SETTLE_TIME = 0.5f;
constexpr float FRAME = 0.02f;

}  // namespace

std::shared_ptr<const RoverPart> RoverRig::Record(RoverPartType type, std::string_view templateName) {
    auto record = std::make_shared<RoverPart>();
    record->type = type;
    // The template is looked up by name, so the templates must have been registered before any
    // record is made.
    record->partObject = Engine::Template::Find(templateName);
    // In this rig wheels get a button too; the body is the one kind without.
    record->hasButton = type != RoverPartType::Body;
    return record;
}

RoverRig::RoverRig() {
    RoverPartTemplates::Register();
    RoverTemplates::Register();
    GroundTemplates::Register();
    ObstacleTemplates::Register();

    // The 3D world first, so both worlds have stepped before the 2D triggers are delivered.
    Engine::Physics::Init();
    Engine::Physics2D::Init();
    // The tween engine has to exist before the pages and the parts, which animate through it.
    Engine::GameObject::Create("Initializer")
        ->AddComponent<Tween>()
        ->Init(TWEEN_UPDATE_SLOTS, TWEEN_FIXED_SLOTS, 0, false);

    body = Record(RoverPartType::Body, RoverPartTemplates::BODY);
    wheel = Record(RoverPartType::Wheel, RoverPartTemplates::WHEEL);
    spikedWheel = Record(RoverPartType::Wheel, RoverPartTemplates::SPIKED_WHEEL);
    rocket = Record(RoverPartType::Booster, RoverPartTemplates::ROCKET);
    fan = Record(RoverPartType::Booster, RoverPartTemplates::FAN);
    wings = Record(RoverPartType::Booster, RoverPartTemplates::WINGS);
    auto database = std::make_shared<LevelDatabase>();
    database->roverParts = {body, wheel, spikedWheel, rocket, fan, wings};

    Engine::GameObject* game = Engine::GameObject::Create("Game");
    // The database is assigned before LevelController is initialised, so the part records are
    // already there when its setup runs.
    game->AddComponent<GameController>()->levelDatabase = database;
    levelController = game->AddComponent<LevelController>();
    levelController->Init();

    Engine::GameObject* canvas = Engine::GameObject::Create("Main Canvas");
    auto* pages = canvas->AddComponent<UIController>();
    gamePage = Engine::GameObject::Create("Game", &canvas->GetTransform())->AddComponent<UIGame>();
    gameOverPage = Engine::GameObject::Create("Game Over", &canvas->GetTransform())->AddComponent<UIGameOver>();
    pages->Init();
    pages->InitPages();
    // Leaves the in-game page displayed, so a test can see a crash switch from it to the game over
    // page.
    UIController::ShowPage<UIGame>();

    rover = Engine::Instantiate(RoverTemplates::ROVER)->GetComponent<RoverBehavior>();
    rover->gameUI = gamePage;
}

RoverRig::~RoverRig() = default;

void RoverRig::Unload() {
    UIController::UnloadStatic();
    Tween::UnloadStatic();
    Ease::UnloadStatic();
}

// Takes a body from the level's pool and attaches it to the rover. The cast throws std::bad_cast
// if the pool returns another kind of part, so a wrong record fails here and not later in a test.
BodyPartBehavior& RoverRig::SetBody(Engine::Vector3 position, std::span<const int32_t> activeSlots) {
    auto& bodyPart = dynamic_cast<BodyPartBehavior&>(*LevelController::PoolsHandler()->GetRoverPartBehavior(*body));
    std::vector<int32_t> open(activeSlots.begin(), activeSlots.end());
    // An empty list means all slots: with four body slots it becomes 0, 1, 2, 3. Otherwise the
    // given indexes are passed on unchanged.
    if (open.empty()) {
        open.resize(RoverPartTemplates::BODY_SLOTS.size());
        std::iota(open.begin(), open.end(), 0);
    }
    // The rover is moved first, so the body is attached with the rover already at its place.
    rover->GetTransform().SetPosition(position);
    rover->SetBody(bodyPart, *body, open);
    return bodyPart;
}

// Needs a body from SetBody and a slot index within that body's snap points, since the index is
// not range checked. The result is dereferenced, so the record must also be one that this snap
// point accepts.
RoverPartBehavior& RoverRig::Place(const RoverPart& record, int slot) {
    SnapPoint& snap = *rover->Body()->SnapPoints()[static_cast<size_t>(slot)].Get();
    return *rover->PlacePart(record, snap);
}

void RoverRig::Settle() { Engine::PlayerLoop::AdvanceSeconds(SETTLE_TIME, FRAME); }

GroundRenderer& RoverRig::AddStrip(std::vector<GroundPoint> points, Engine::Vector3 position) {
    Engine::GameObject* strip = Engine::Instantiate(GroundTemplates::CARDBOARD);
    strip->GetTransform().SetPosition(position);
    auto& ground = *strip->GetComponent<GroundRenderer>();
    ground.RecalculateGround(points);
    return ground;
}

GroundRenderer& RoverRig::AddFlatStrip(float fromX, float toX, float topY, float z) {
    // Handles a third of the length long space the control points evenly. From x = -10 to 20 the
    // handle is 10, giving points at -10, 0, 10 and 20; all share topY, so the strip is straight
    // and level.
    const float handle = (toX - fromX) / 3.0f;
    return AddStrip({{Engine::Vector3(fromX, topY, z), Engine::Vector3(0.0f), Engine::Vector3(handle, 0.0f, 0.0f)},
                     {Engine::Vector3(toX, topY, z), Engine::Vector3(-handle, 0.0f, 0.0f), Engine::Vector3(0.0f)}});
}

Engine::BoxCollider2D& RoverRig::AddFloor(float topY) {
    constexpr float width = 400.0f;
    constexpr float thickness = 1.0f;
    Engine::GameObject* floor = Engine::GameObject::Create("Floor");
    floor->SetLayer(static_cast<int>(PhysicsLayer::Floor));
    // The box is centred on its position, so it is lowered by half its thickness: for topY = -5
    // the centre is at -5.5 and the upper face at -5. In x it reaches from -200 to 200.
    floor->GetTransform().SetPosition(Engine::Vector3(0.0f, topY - 0.5f * thickness, 0.0f));
    auto* area = floor->AddComponent<Engine::BoxCollider2D>();
    area->SetSize(Engine::Vector2(width, thickness));
    // As a trigger it reports the rover's arrival but does not hold it up.
    area->SetIsTrigger(true);
    return *area;
}

}  // namespace Kelvane
