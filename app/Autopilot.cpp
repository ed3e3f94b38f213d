/*
 * Drives the game through a range of levels with synthetic taps and drags, storing a result as
 * each attempt ends. Update is a state machine: the handler for the current phase may queue a
 * gesture, and no handler runs again until that gesture has been sent, one pointer event per
 * frame. During a run FixedUpdate takes over the steering, asking the policy for commands and
 * calling the part buttons directly rather than through the pointer. Between levels, StartLevel
 * must set the new number before the tap or call that loads a level, since loading goes by that
 * number.
 */
#include "app/Autopilot.h"

#include <algorithm>
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/UIController.h"
#include "game/flow/CameraController.h"
#include "game/flow/GameController.h"
#include "game/flow/LevelController.h"
#include "game/screens/UIComplete.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIGameOver.h"
#include "game/screens/UIMainMenu.h"
#include "game/vehicle/RoverBehavior.h"
#include "game/vehicle/RoverPartButton.h"
#include "game/vehicle/SlotsController.h"
#include "game/vehicle/SnapPoint.h"

namespace Kelvane {

namespace {

template <class Page>
Page* DisplayedPage() {
    Page* page = UIController::GetPage<Page>();
    return page && page->IsPageDisplayed() ? page : nullptr;
}

bool Tappable(const Engine::Button* button) {
    return button && button->GetGameObject().ActiveInHierarchy() && button->IsInteractable();
}

// Assigns loose parts to the open snap points so that every point is filled; `choice[i]` is
// the point index for part i, or -1 for a part left in the panel.
bool Assign(const std::vector<std::vector<int>>& allowed, size_t part, size_t pointsLeft, std::vector<bool>& used,
            std::vector<int>& choice, std::mt19937& random) {
    // This test comes first, so a vehicle with no open points succeeds at once, even without
    // parts. The next one prunes branches with too few parts left; it also stops the recursion at
    // the end of the list, where 0 parts remain for at least 1 point.
    if (pointsLeft == 0) return true;
    if (allowed.size() - part < pointsLeft) return false;
    std::vector<int> candidates;
    for (int point : allowed[part])
        if (!used[static_cast<size_t>(point)]) candidates.push_back(point);
    std::shuffle(candidates.begin(), candidates.end(), random);
    // Backtracking search: with allowed = {{0, 1}, {0}} and two points, giving point 0 to part 0
    // leaves part 1 nothing, so that branch fails, point 0 is freed, and part 0 takes 1 while part
    // 1 takes 0.
    for (int point : candidates) {
        used[static_cast<size_t>(point)] = true;
        choice[part] = point;
        if (Assign(allowed, part + 1, pointsLeft - 1, used, choice, random)) return true;
        used[static_cast<size_t>(point)] = false;
    }
    // Leaving a part out is tried only after every placement of it has failed. A failed branch
    // thus ends with -1 from this part on, so no stale choice survives for parts the successful
    // branch never reaches.
    choice[part] = -1;
    return Assign(allowed, part + 1, pointsLeft, used, choice, random);
}

}  // namespace

void Autopilot::Start() {
    // Seeded once, not per level, so the placements drawn for a level also depend on the levels
    // planned before it.
    random.seed(seed);
    StartLevel(firstLevel);
}

// Resets the per-level state and sets the game's level number, but loads nothing itself; the
// caller triggers the load afterwards. The build time limit counts from here.
void Autopilot::StartLevel(int32_t number) {
    level = number;
    levelStart = Engine::Time::GetTime();
    planned = false;
    nextPart = 0;
    policyStarted = false;
    GameController::SetCurrentLevelNumber(number);
}

void Autopilot::Update() {
    if (gestureStep < gesture.size()) {
        const PointerStep& step = gesture[gestureStep++];
        switch (step.kind) {
            case PointerStep::Kind::Down: Engine::Input::InjectPointerDown(step.position); break;
            case PointerStep::Kind::Move: Engine::Input::InjectPointerMove(step.position); break;
            case PointerStep::Kind::Up: Engine::Input::InjectPointerUp(step.position); break;
        }
        // Phases are often switched as soon as a gesture is queued; returning here keeps the new
        // phase's handler waiting until the last event is out.
        return;
    }
    gesture.clear();
    gestureStep = 0;

    // On the first level this limit covers the wait for the menu as well as the building.
    if ((phase == Phase::Menu || phase == Phase::Build) && Engine::Time::GetTime() - levelStart > BUILD_TIME_LIMIT)
        return GiveUpBuilding();

    switch (phase) {
        case Phase::Menu: UpdateMenu(); break;
        case Phase::Build: UpdateBuild(); break;
        case Phase::Run: UpdateRun(); break;
        case Phase::Complete: {
            UIComplete* page = DisplayedPage<UIComplete>();
            UpdateEndPage(page ? page->noThanksButton.Get() : nullptr, true);
            break;
        }
        case Phase::GameOver: {
            UIGameOver* page = DisplayedPage<UIGameOver>();
            UpdateEndPage(page ? page->noThanksButton.Get() : nullptr, false);
            break;
        }
        case Phase::Done:
            // Reported once the last gesture has reached the game.
            if (!reported && onFinished) onFinished();
            reported = true;
            break;
    }
}

void Autopilot::UpdateMenu() {
    UIMainMenu* menu = DisplayedPage<UIMainMenu>();
    if (!menu || !menu->tapToPlayRect) return;
    Tap(ScreenCentre(*menu->tapToPlayRect));
    phase = Phase::Build;
}

void Autopilot::UpdateBuild() {
    SlotsController* slots = LevelController::SlotsController();
    UIGame* game = DisplayedPage<UIGame>();
    // Visuals are matched to parts by index below, so nothing is planned or dragged until there is
    // one for each part.
    if (!slots || !game || slots->PartVisuals().size() != slots->Parts().size()) return;

    if (!planned) {
        planned = true;
        if (!PlanPlacements()) return GiveUpBuilding();
    }
    while (nextPart < plan.size()) {
        SnapPoint* snap = plan[nextPart].Get();
        Engine::GameObject* visual = slots->PartVisuals()[nextPart].Get();
        // Advanced before the drag is queued, so each part gets one attempt. Parts planned without
        // a snap point have an empty handle and are skipped within the same frame.
        ++nextPart;
        if (snap && visual) {
            QueueDrag(*visual, *snap);
            return;
        }
    }
    // Reached once the plan is used up, and tried again each frame until the button accepts a tap.
    if (Tap(game->playButton.Get())) phase = Phase::Run;
}

void Autopilot::UpdateRun() {
    RoverBehavior* rover = LevelController::Rover();
    if (!rover) return;
    if (!policyStarted) {
        if (!rover->IsRunning()) return;
        policyStarted = true;
        // Begin has to come before the first Step, which is why FixedUpdate does nothing until
        // policyStarted is set.
        policy.Begin(*rover);
        runStart = Engine::Time::GetTime();
        coinsAtLaunch = GameController::Coins();
        return;
    }
    // A changed level number is the sign of a finish. It is tested before the game over page and
    // the time limit, so a finish wins if several hold in the same frame.
    if (GameController::CurrentLevelNumber() != level) return EndRun(true);
    if (DisplayedPage<UIGameOver>()) return EndRun(false);
    if (Engine::Time::GetTime() - runStart < RUN_TIME_LIMIT) return;

    // Stuck: counted as a crash; the restart button reloads, on the next level.
    EndRun(false);
    if (level >= lastLevel) return Finish();
    StartLevel(level + 1);
    if (UIGame* game = DisplayedPage<UIGame>()) Tap(game->replayButton.Get());
    // Overrides the GameOver phase that EndRun has just set, as no end page is gone through here.
    phase = Phase::Build;
}

void Autopilot::FixedUpdate() {
    if (phase != Phase::Run || !policyStarted) return;
    RoverBehavior* rover = LevelController::Rover();
    UIGame* game = DisplayedPage<UIGame>();
    if (!rover || !rover->IsRunning() || !game) return;
    // Step appends to the list, so last step's commands must be dropped or they would be sent
    // again.
    commands.clear();
    policy.Step(*rover, Engine::Time::FixedDeltaTime(), commands);
    for (const AutopilotPolicy::Command& command : commands) {
        for (const Engine::Handle<RoverPartButton>& handle : game->partButtons) {
            RoverPartButton* button = handle.Get();
            if (!button || button->Data() != command.record || !button->GetGameObject().ActiveInHierarchy()) continue;
            // What a finger on the button sends: a press, or a release followed by the click.
            if (command.action == AutopilotPolicy::Action::Press) {
                button->OnPressed();
            } else {
                button->OnReleased();
                button->OnClick();
            }
            break;
        }
    }
}

void Autopilot::UpdateEndPage(Engine::Button* closeButton, bool finished) {
    if (level >= lastLevel) {
        // The last level: close the complete page so its next level is saved, then stop.
        if (finished && !Tap(closeButton)) return;
        return Finish();
    }
    if (!Tappable(closeButton)) return;
    // The finish has raised the level number already; past a crash the pilot raises it
    // itself, so the game over page's retry loads the next level.
    StartLevel(level + 1);
    Tap(closeButton);
    phase = Phase::Build;
}

void Autopilot::GiveUpBuilding() {
    Engine::Log::Error("[Autopilot]: level " + std::to_string(level) + " could not be built");
    // The policy has not started at this point, so the result carries zero seconds and zero coins.
    EndRun(false);
    if (level >= lastLevel) return Finish();
    StartLevel(level + 1);
    // The page path is what failed, so the next level is loaded directly.
    GameController::ReplayCurrentLevel();
    phase = Phase::Build;
}

void Autopilot::EndRun(bool finished) {
    LevelResult result;
    result.level = level;
    result.finished = finished;
    result.seconds = policyStarted ? Engine::Time::GetTime() - runStart : 0.0f;
    // The coin counter runs across levels, so the run's share is the difference from launch: 130
    // now against 100 then gives 30.
    result.coins = policyStarted ? GameController::Coins() - coinsAtLaunch : 0;
    // Stored before the callback, so Results() already includes this level when onLevelPlayed
    // runs.
    results.push_back(result);
    if (onLevelPlayed) onLevelPlayed(result);
    policyStarted = false;
    phase = finished ? Phase::Complete : Phase::GameOver;
}

void Autopilot::Finish() { phase = Phase::Done; }

bool Autopilot::Tap(Engine::Button* button) {
    if (!Tappable(button)) return false;
    Tap(ScreenCentre(static_cast<const Engine::RectTransform&>(button->GetTransform())));
    return true;
}

void Autopilot::Tap(Engine::Vector2 screenPoint) {
    // Replaces whatever gesture was queued. Press and release are separate steps and so reach the
    // game on different frames.
    gesture = {{PointerStep::Kind::Down, screenPoint}, {PointerStep::Kind::Up, screenPoint}};
    gestureStep = 0;
}

bool Autopilot::PlanPlacements() {
    const SlotsController* slots = LevelController::SlotsController();
    const RoverBehavior* rover = LevelController::Rover();
    plan.clear();
    if (!slots || !rover) return false;
    const std::vector<Engine::Handle<SnapPoint>>& points = rover->AvailableSnapPoints();
    std::vector<std::vector<int>> allowed;
    for (const RoverPartData& part : slots->Parts()) {
        std::vector<int>& list = allowed.emplace_back();
        for (size_t p = 0; p < points.size(); ++p) {
            const SnapPoint* snap = points[p].Get();
            // Testing for a nonzero count lists a point once even if its id is repeated. An empty
            // snap handle is never listed, and since Assign must fill every point, one such handle
            // makes the plan fail.
            if (snap && std::count(part.alowedSlots.begin(), part.alowedSlots.end(), snap->Id()))
                list.push_back(static_cast<int>(p));
        }
    }
    std::vector<bool> used(points.size(), false);
    std::vector<int> choice(allowed.size(), -1);
    if (!Assign(allowed, 0, points.size(), used, choice, random)) return false;
    // Keeps one entry per part, in part order, because UpdateBuild uses the same index for the
    // plan and the visuals.
    for (int point : choice) plan.push_back(point < 0 ? Engine::Handle<SnapPoint>() : points[static_cast<size_t>(point)]);
    return true;
}

// Queues the whole drag as 11 steps with DRAG_FRAMES at 8: one press, eight moves, the extra move
// and the release. Both screen points are computed once here, so the path does not follow a camera
// that moves during the drag.
void Autopilot::QueueDrag(Engine::GameObject& visual, SnapPoint& snap) {
    const Engine::Vector2 from = ScreenPoint(visual.GetTransform().Position());
    const Engine::Vector2 to = ScreenPoint(snap.GetTransform().Position());
    gesture.clear();
    gesture.push_back({PointerStep::Kind::Down, from});
    for (int i = 1; i <= DRAG_FRAMES; ++i)
        gesture.push_back({PointerStep::Kind::Move, from + (to - from) * (static_cast<float>(i) / DRAG_FRAMES)});
    // One more move on the point itself, so the drag's snap check sees it before the release.
    gesture.push_back({PointerStep::Kind::Move, to});
    gesture.push_back({PointerStep::Kind::Up, to});
    gestureStep = 0;
}

Engine::Vector2 Autopilot::ScreenCentre(const Engine::RectTransform& rect) {
    const std::array<Engine::Vector3, 4> corners = rect.GetWorldCorners();
    // Corners 0 and 2 are diagonally opposite, so their midpoint is the centre. The world corners
    // are used as screen coordinates directly, whereas ScreenPoint projects world objects through
    // the camera.
    return Engine::Vector2((corners[0] + corners[2]) * 0.5f);
}

Engine::Vector2 Autopilot::ScreenPoint(Engine::Vector3 world) {
    const Engine::Camera* camera = CameraController::MainCamera();
    return camera ? Engine::Vector2(camera->WorldToScreenPoint(world)) : Engine::Vector2(0.0f);
}

}  // namespace Kelvane
