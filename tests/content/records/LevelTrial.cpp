/*
 * Plays a level from layout to ending with an autopilot in place of a player. The constructor
 * starts both physics worlds, the tweens, the controllers, the pages and the rover; Build then
 * lays out the level and mounts the parts, and Run launches the rover and steps the player loop.
 * In each step the policy's commands go to the part buttons, the world advances, and the finish
 * trigger and the rover's state decide whether the run is over. One trial needs these calls in
 * that order, and Unload is left to the caller.
 */
#include "tests/content/records/LevelTrial.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "content/records/PartPlacement.h"
#include "content/templates/GroundTemplates.h"
#include "content/templates/RoomTemplates.h"
#include "content/templates/RoverTemplates.h"
#include "content/templates/TrackTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/physics3d/Physics.h"
#include "engine/runtime/PlayerLoop.h"
#include "engine/ui/Button.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "framework/ui/UIController.h"
#include "game/flow/GameController.h"
#include "game/flow/Level.h"
#include "game/flow/LevelController.h"
#include "game/flow/LevelDatabase.h"
#include "game/flow/PoolsHandler.h"
#include "game/flow/Prop.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIGameOver.h"
#include "game/vehicle/BodyPartBehavior.h"
#include "game/vehicle/PhysicsHelper.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/RoverPartButton.h"
#include "game/vehicle/SnapPoint.h"
#include "game/world/GroundRenderer.h"
#include "game/world/IInitialized.h"

namespace Kelvane::Testing {

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Used for set-up, settling and the run alike, giving 50 steps to a second.
constexpr float STEP = 0.02f;
constexpr int TWEEN_UPDATE_SLOTS = 300;
constexpr int TWEEN_FIXED_SLOTS = 30;
// Long enough for the parts' pop-out animations.
constexpr float SETTLE_TIME = 0.5f;

}  // namespace

// Ends the run the way the finish tape does: the running rover that enters glides onto it.
class FinishLine : public Engine::Component {
public:
    bool Reached() const { return reached; }

    // Colliders on other layers, objects without a RoverBehavior and a rover that is not running
    // are all ignored, so touching the trigger before launch does not count.
    void OnTriggerEnter2D(Engine::Collider2D& other) override {
        if (!PhysicsHelper::CompareLayer(other, PhysicsLayer::Rover)) return;
        RoverBehavior* runner = other.GetGameObject().GetComponent<RoverBehavior>();
        if (!runner || !runner->IsRunning()) return;
        runner->Finish(GetTransform());
        // Read back from the rover instead of being set to true, so the line counts as reached
        // only if Finish really ended the run.
        reached = !runner->IsRunning();
    }

private:
    bool reached = false;
};

// There is no default case, so a compiler can warn about an ending added without a name. The
// return after the switch covers values outside the enum.
const char* EndingName(LevelTrial::Ending ending) {
    switch (ending) {
        case LevelTrial::Ending::Finished:
            return "finished";
        case LevelTrial::Ending::Crashed:
            return "crashed";
        case LevelTrial::Ending::TimedOut:
            return "timed out";
    }
    return "";
}

// The parameter is moved into the member, so the body has to use `database` from here on; `levels`
// is empty by then.
LevelTrial::LevelTrial(std::shared_ptr<const LevelDatabase> levels) : database(std::move(levels)) {
    // The 3D world first, so both worlds have stepped before the 2D triggers are delivered.
    Engine::Physics::Init();
    Engine::Physics2D::Init();
    GameObject::Create("Initializer")->AddComponent<Tween>()->Init(TWEEN_UPDATE_SLOTS, TWEEN_FIXED_SLOTS, 0, false);

    GameObject* game = GameObject::Create("Game");
    game->AddComponent<GameController>()->levelDatabase = database;
    game->AddComponent<LevelController>()->Init();

    GameObject* canvas = GameObject::Create("Main Canvas");
    auto* pages = canvas->AddComponent<UIController>();
    auto* gamePage = GameObject::Create("Game", &canvas->GetTransform())->AddComponent<UIGame>();
    GameObject::Create("Game Over", &canvas->GetTransform())->AddComponent<UIGameOver>();
    // Both pages already hang under the canvas at this point, and the game page is shown after the
    // pages have been initialised.
    pages->Init();
    pages->InitPages();
    UIController::ShowPage<UIGame>();

    rover = Engine::Instantiate(RoverTemplates::ROVER)->GetComponent<RoverBehavior>();
    rover->gameUI = gamePage;
    // The controllers' first frame.
    Engine::PlayerLoop::Step(STEP);
}

// Defined here, where FinishLine is a complete type; the header just declares it.
LevelTrial::~LevelTrial() = default;

// The destructor does not call this, so letting a trial go out of scope leaves the static state in
// place.
void LevelTrial::Unload() {
    UIController::UnloadStatic();
    Tween::UnloadStatic();
    Ease::UnloadStatic();
}

// The track is laid before the rover is mounted, and the settling time runs 25 steps (0.5 / 0.02)
// before the caller can launch.
void LevelTrial::Build(const Level& level) {
    LayOut(level);
    Mount(level);
    Engine::PlayerLoop::AdvanceSeconds(SETTLE_TIME, STEP);
}

void LevelTrial::LayOut(const Level& level) {
    for (const CardboardSave& cardboard : level.Cardboards()) {
        GameObject* strip = Engine::Instantiate(GroundTemplates::CARDBOARD);
        strip->GetTransform().SetPosition(cardboard.position);
        strip->GetComponent<GroundRenderer>()->RecalculateGround(cardboard.points);
    }
    for (const PropSave& save : level.itemSaves) {
        const Prop* kind = nullptr;
        // Stops at the first record of the saved kind. The level must belong to this database: the
        // loader refuses a level whose prop has no record, so a match is expected here.
        for (int32_t i = 0; i < database->PropAmount() && !kind; ++i)
            if (database->GetProp(i)->Type() == save.Prop()) kind = database->GetProp(i);
        GameObject* prop = kind->PropObject().Instantiate();
        prop->GetTransform().SetPosition(save.Position());
        prop->GetTransform().SetEulerAngles(save.Rotation());
        // Optional for a prop. It runs after position and rotation are set, so an Init that reads
        // the transform sees the prop where the level puts it.
        if (auto* reset = prop->GetComponent<IInitialized>()) reset->Init();
    }
    Engine::Instantiate(RoomTemplates::ROOM);

    GameObject* finish = GameObject::Create("Finish");
    finish->SetLayer(static_cast<int>(PhysicsLayer::Finish));
    finish->GetTransform().SetPosition(level.finishPosition);
    auto* tape = finish->AddComponent<Engine::BoxCollider2D>();
    // The finish's own trigger, standing on the finish position across the strip.
    tape->SetSize(TrackTemplates::FINISH_TRIGGER);
    // Lifts the box by half its height so that its lower edge lies on the finish position: a
    // height of 2 would give an offset of 1 and a span from 0 to 2.
    tape->SetOffset(Vector2(0.0f, 0.5f * TrackTemplates::FINISH_TRIGGER.y));
    tape->SetIsTrigger(true);
    finishLine = finish->AddComponent<FinishLine>();
}

void LevelTrial::Mount(const Level& level) {
    const RoverPart& bodyRecord = *level.BodyPart();
    // Casting to a reference throws if the pool returns something other than a body, so a wrong
    // record stops here instead of passing on a null pointer.
    auto& body = dynamic_cast<BodyPartBehavior&>(*LevelController::PoolsHandler()->GetRoverPartBehavior(bodyRecord));
    rover->GetTransform().SetPosition(Vector3(0.0f));
    rover->SetBody(body, bodyRecord, level.activeSlots);
    // The result runs parallel to the level's part list: entry i is the snap point for part i, or
    // NONE if it gets none.
    const PartPlacement::Result placement = PartPlacement::Assign(level);
    for (size_t i = 0; i < level.parts.size(); ++i) {
        const RoverPartData& data = level.parts[i];
        // Parts the level has already placed go to their authored slot and ignore the assignment;
        // a loose part without an assigned point is left off the rover.
        if (data.IsPlacedAlready()) {
            rover->PlacePartPermanent(*data.Part(), data.Slot());
        } else if (placement.slots[i] != PartPlacement::NONE) {
            SnapPoint& snap = *body.SnapPoints()[static_cast<size_t>(placement.slots[i])].Get();
            rover->PlacePart(*data.Part(), snap);
        }
    }
}

// Matches by record address and returns copies, empty if the record's button got no commands.
std::vector<LevelTrial::Pressing> LevelTrial::Outcome::Of(const RoverPart* record) const {
    std::vector<Pressing> mine;
    for (const Pressing& pressing : pressings)
        if (pressing.command.record == record) mine.push_back(pressing);
    return mine;
}

// Records are compared by address, and handles that give null are passed over. Null means the
// record has no button yet, which Run relies on while making them.
RoverPartButton* LevelTrial::ButtonFor(const RoverPart* record) const {
    for (const Engine::Handle<RoverPartButton>& handle : buttons)
        if (RoverPartButton* button = handle.Get(); button && button->Data() == record) return button;
    return nullptr;
}

// Launches first, then makes the buttons from the rover's parts, and starts the policy once they
// exist.
LevelTrial::Outcome LevelTrial::Run(AutopilotPolicy& policy, float timeLimit) {
    rover->Drive();
    // One button per record with a button, in the order the records first occur among the
    // rover's parts, as the in-game page makes them at launch.
    for (const Engine::Handle<RoverPartBehavior>& handle : rover->Parts()) {
        const RoverPart* record = handle.Get() ? handle.Get()->Data() : nullptr;
        // A record that already has a button is skipped: two mounted boosters of one record share
        // one button, and the group below holds both.
        if (!record || !record->HasButton() || ButtonFor(record)) continue;
        std::vector<Engine::Handle<RoverPartBehavior>> group;
        for (const Engine::Handle<RoverPartBehavior>& other : rover->Parts())
            if (other.Get() && other.Get()->Data() == record) group.push_back(other);
        GameObject* object = GameObject::Create("Part Button");
        auto* button = object->AddComponent<RoverPartButton>();
        button->button = object->AddComponent<Engine::Button>();
        button->Init(*record, std::move(group));
        // Stored before the next part is looked at, since ButtonFor searches this list to spot
        // repeats.
        buttons.emplace_back(button);
    }
    policy.Begin(*rover);

    Outcome outcome;
    std::vector<AutopilotPolicy::Command> commands;
    // The added half rounds to the nearest step; a quotient that lands just under 1500 would
    // otherwise be cut to 1499. A limit of 0 gives no steps and ends as timed out.
    const int steps = static_cast<int>(timeLimit / STEP + 0.5f);
    for (int step = 1; step <= steps; ++step) {
        // The vector is reused, so last step's commands must be dropped or they would be sent
        // again.
        commands.clear();
        policy.Step(*rover, STEP, commands);
        for (const AutopilotPolicy::Command& command : commands) {
            RoverPartButton* button = ButtonFor(command.record);
            // Commands for a record without a button are dropped and do not appear in the outcome.
            if (!button) continue;
            // The command comes before the world moves, so it carries the time at the start of the
            // step: 0 in the first step, whose outcome time is then 0.02. Multiplying the step
            // number avoids the drift of a running sum.
            outcome.pressings.push_back(
                {static_cast<float>(step - 1) * STEP, command, rover->GetTransform().Position(), policy.LastSenses()});
            if (command.action == AutopilotPolicy::Action::Press)
                button->OnPressed();
            else
                button->OnReleased();
        }
        Engine::PlayerLoop::Advance(STEP, 1);
        outcome.seconds = static_cast<float>(step) * STEP;
        outcome.where = rover->GetTransform().Position();
        // Checked before the crash, so a step in which the line is reached counts as finished.
        if (finishLine.Get() && finishLine.Get()->Reached()) {
            outcome.ending = Ending::Finished;
            return outcome;
        }
        // A crash shows as a rover that still counts as running while its body is no longer
        // simulated. The first half of the test keeps a rover stopped by Finish from being taken
        // for a crash.
        if (rover->IsRunning() && !rover->RigidbodyRef()->Simulated()) {
            outcome.ending = Ending::Crashed;
            return outcome;
        }
    }
    // Time and position are still those of the last step taken.
    outcome.ending = Ending::TimedOut;
    return outcome;
}

}  // namespace Kelvane::Testing
