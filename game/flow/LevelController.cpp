/*
 * Turns a level record into a playable scene out of pooled objects. Init registers the instance
 * that the static calls go through and creates the pools, so it has to run before LoadLevel.
 * LoadLevel mounts the body, sets up the slots and lays out grounds, coins, tapes, props and
 * finish; LaunchVehicle later hides the slots and sets the rover driving.
 */
#include "game/flow/LevelController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "framework/core/Bezier.h"
#include "framework/ui/UIController.h"
#include "game/flow/CameraController.h"
#include "game/flow/CoinBehavior.h"
#include "game/flow/Level.h"
#include "game/flow/PoolsHandler.h"
#include "game/screens/UIGame.h"
#include "game/vehicle/BodyPartBehavior.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/SlotsController.h"
#include "game/world/GroundRenderer.h"
#include "game/world/IInitialized.h"

namespace Kelvane {

using Engine::Vector3;

Engine::Handle<LevelController> LevelController::instance;
const Kelvane::Level* LevelController::level = nullptr;

namespace {

// The rotation about the view axis that turns the up direction onto a normal of the x-y plane.
Engine::Quaternion UpTowards(Vector3 normal) {
    // Normal (0, 1) gives 0 degrees, (1, 0) gives atan2(-1, 0) = -90 and (-1, 0) gives 90, so a
    // coin on flat ground stays upright.
    return Engine::Quat::AngleAxis(std::atan2(-normal.x, normal.y) * Engine::Mathf::Rad2Deg, Vector3(0.0f, 0.0f, 1.0f));
}

}  // namespace

// Defined here because the unique_ptr to PoolsHandler needs the complete type, which the header
// only forward-declares.
LevelController::LevelController() = default;
LevelController::~LevelController() = default;

void LevelController::Init() {
    instance = this;
    poolsHandler = std::make_unique<Kelvane::PoolsHandler>();
    poolsHandler->Init();
}

void LevelController::LoadLevel(const Kelvane::Level& value) {
    // Set before the instance check, so Level() reports the new record even when no controller can
    // build it. Only the address is kept, so the record must outlive its use here.
    level = &value;
    LevelController* controller = instance.Get();
    if (!controller || !controller->poolsHandler) return;

    if (const RoverPart* bodyRecord = value.BodyPart()) {
        RoverPartBehavior* part = controller->poolsHandler->GetRoverPartBehavior(*bodyRecord);
        // The cast also yields null when the pool gave no part, so both cases reach the error
        // below; a missing rover alone is passed over silently.
        auto* body = dynamic_cast<BodyPartBehavior*>(part);
        if (RoverBehavior* roverBehavior = controller->rover.Get(); roverBehavior && body)
            roverBehavior->SetBody(*body, *bodyRecord, value.activeSlots);
        else if (!body)
            Engine::Log::Error("The level's body part gives no body from its pool");
    }
    if (Kelvane::SlotsController* slots = controller->slotsController.Get()) slots->InitSlots(value.parts);
    controller->InitProp();
    controller->gameUI = UIController::GetPage<UIGame>();
}

void LevelController::InitProp() {
    // This drops the handles only; the pooled objects go back through
    // PoolsHandler::ReturnEverythingToPool.
    grounds.clear();
    const Kelvane::Level* value = level;
    if (!value || !poolsHandler) return;
    for (const CardboardSave& cardboard : value->cardboards) LayCardboard(cardboard);
    LayProps(*value);
    if (Engine::GameObject* finish = finishTransform.Get()) finish->GetTransform().SetPosition(value->finishPosition);
}

void LevelController::LayCardboard(const CardboardSave& cardboard) {
    GroundRenderer* ground = poolsHandler->GetCardboard();
    if (!ground) return;
    ground->GetTransform().SetPosition(cardboard.position);
    ground->groundPoints = cardboard.points;
    ground->RecalculateGround();
    grounds.emplace_back(ground);

    LayCoins(cardboard, *ground);

    // front() and back() need at least one point. Points are relative to the cardboard, hence the
    // added position.
    if (cardboard.points.empty()) return;
    const auto placeTape = [this](Vector3 position) {
        if (Engine::GameObject* tape = poolsHandler->GetTape()) tape->GetTransform().SetPosition(position);
    };
    if (cardboard.startTape) placeTape(cardboard.position + cardboard.points.front().position);
    if (cardboard.endTape) placeTape(cardboard.position + cardboard.points.back().position);
}

void LevelController::LayCoins(const CardboardSave& cardboard, const GroundRenderer& ground) {
    const std::vector<GroundPoint>& points = cardboard.points;
    // A flagged point opens a run over its own segment and the following ones; the next flagged
    // point closes it.
    bool run = false;
    // Written as i + 1 because size() - 1 would wrap around on an empty list. The last point
    // starts no segment, so its flag is not read.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        if (points[i].battery) run = !run;
        if (!run) continue;
        const Vector3 p0 = points[i].position;
        // The keys are offsets from their points: x = 0 with a rightKey of 1, then x = 6 with a
        // leftKey of -1, give control points at 1 and 5.
        const Vector3 p1 = p0 + points[i].rightKey;
        const Vector3 p3 = points[i + 1].position;
        const Vector3 p2 = p3 + points[i + 1].leftKey;
        // A length of 7 gives floor(7 / 2) = 3 coins, at t = 0, 1/3 and 2/3. The segment's end
        // gets none because the next segment starts there.
        const int count = static_cast<int>(std::floor(Bezier::AproximateLength(p0, p1, p2, p3) / COIN_SPACING));
        for (int j = 0; j < count; ++j) {
            CoinBehavior* coin = poolsHandler->GetCoin();
            if (!coin) return;
            const float t = static_cast<float>(j) / static_cast<float>(count);
            coin->Init(Bezier::EvaluateCubic(p0, p1, p2, p3, t) + cardboard.position, t);
            coin->GetTransform().SetRotation(UpTowards(ground.CalculateNormal(static_cast<int>(i), t)));
        }
    }
}

void LevelController::LayProps(const Kelvane::Level& value) {
    for (const PropSave& save : value.itemSaves) {
        Engine::GameObject* prop = poolsHandler->GetProp(save.Prop());
        if (!prop) continue;
        Engine::Transform& node = prop->GetTransform();
        node.SetPosition(save.Position());
        node.SetEulerAngles(save.Rotation());
        // Runs after the pose is set, so an initializer that reads its transform finds the level's
        // values.
        if (IInitialized* initialized = prop->GetComponent<IInitialized>()) initialized->Init();
    }
}

void LevelController::LaunchVehicle() {
    LevelController* controller = instance.Get();
    if (!controller) return;
    if (Kelvane::SlotsController* slots = controller->slotsController.Get()) slots->HideSlots();
    RoverBehavior* roverBehavior = controller->rover.Get();
    if (!roverBehavior) return;
    roverBehavior->Drive();
    CameraController::Follow(roverBehavior->GetGameObject());
    if (UIGame* page = controller->gameUI.Get()) page->InitPartButtons(roverBehavior->Parts());
}

void LevelController::OnDestroy() {
    if (poolsHandler) poolsHandler->Unload();
    // A controller that is no longer the instance leaves the level alone, as its successor may be
    // using it.
    if (instance.Get() == this) level = nullptr;
}

RoverBehavior* LevelController::Rover() {
    const LevelController* controller = instance.Get();
    return controller ? controller->rover.Get() : nullptr;
}

Kelvane::SlotsController* LevelController::SlotsController() {
    const LevelController* controller = instance.Get();
    return controller ? controller->slotsController.Get() : nullptr;
}

Engine::GameObject* LevelController::Finish() {
    const LevelController* controller = instance.Get();
    return controller ? controller->finishTransform.Get() : nullptr;
}

const Kelvane::Level* LevelController::Level() { return level; }

Kelvane::PoolsHandler* LevelController::PoolsHandler() {
    const LevelController* controller = instance.Get();
    return controller ? controller->poolsHandler.get() : nullptr;
}

}  // namespace Kelvane
