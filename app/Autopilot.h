#pragma once

#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "app/AutopilotPolicy.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class Button;
class GameObject;
class RectTransform;
}  // namespace Engine

namespace Kelvane {

class SnapPoint;

// Plays levels by itself, as a player would: it taps the menu, drags every part of the slot
// panel onto an allowed open snap point with synthetic pointer events (through the touch
// handler and the event system), presses play, fires the part buttons as its policy says,
// and goes on from the complete page. After a crash it moves on to the next level from the
// game over page, so one run reports every level of its range.
class Autopilot : public Engine::Component {
public:
    struct LevelResult {
        int32_t level = 0;
        bool finished = false;
        // Simulated seconds from the launch to the finish or the crash.
        float seconds = 0.0f;
        // Coins picked up during the run.
        int32_t coins = 0;
    };

    // A run that neither finishes nor crashes within this many simulated seconds counts as a
    // crash.
    static constexpr float RUN_TIME_LIMIT = 120.0f;
    // A level that cannot be built within this many simulated seconds counts as a crash.
    static constexpr float BUILD_TIME_LIMIT = 30.0f;
    // Frames a drag takes from the slot to the snap point.
    static constexpr int DRAG_FRAMES = 8;

    // The level numbers to play, inclusive.
    int32_t firstLevel = 1;
    int32_t lastLevel = 1;
    uint32_t seed = 1;
    // Run after each level's result, and once when the last level is done.
    std::function<void(const LevelResult&)> onLevelPlayed;
    std::function<void()> onFinished;

    const std::vector<LevelResult>& Results() const { return results; }
    bool IsDone() const { return phase == Phase::Done; }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    enum class Phase { Menu, Build, Run, Complete, GameOver, Done };
    struct PointerStep {
        enum class Kind { Down, Move, Up } kind;
        Engine::Vector2 position;
    };

    void UpdateMenu();
    void UpdateBuild();
    void UpdateRun();
    void UpdateEndPage(Engine::Button* closeButton, bool finished);
    // Queues a tap on a button's centre; false when it cannot be tapped yet.
    bool Tap(Engine::Button* button);
    void Tap(Engine::Vector2 screenPoint);
    // Which open snap point each loose part goes on: every part finds a point it is allowed
    // on, the seed choosing among the ways that fit.
    bool PlanPlacements();
    void QueueDrag(Engine::GameObject& visual, SnapPoint& snap);
    void GiveUpBuilding();
    void EndRun(bool finished);
    void Finish();
    void StartLevel(int32_t level);

    static Engine::Vector2 ScreenCentre(const Engine::RectTransform& rect);
    static Engine::Vector2 ScreenPoint(Engine::Vector3 world);

    Phase phase = Phase::Menu;
    std::vector<PointerStep> gesture;
    size_t gestureStep = 0;
    // For each loose part (by index), the snap point planned for it.
    std::vector<Engine::Handle<SnapPoint>> plan;
    size_t nextPart = 0;
    bool planned = false;
    int32_t level = 0;
    float levelStart = 0.0f;
    float runStart = 0.0f;
    int32_t coinsAtLaunch = 0;
    bool policyStarted = false;
    bool reported = false;
    AutopilotPolicy policy;
    std::vector<AutopilotPolicy::Command> commands;
    std::mt19937 random;
    std::vector<LevelResult> results;
};

}  // namespace Kelvane
