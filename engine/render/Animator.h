#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/NameHash.h"

namespace Engine {

class Transform;

// Normal and UnscaledTime advance once a frame; AnimatePhysics advances in each physics step
// by its fixed time, for animations whose events push bodies, so their timing does not
// depend on the frame rate.
enum class AnimatorUpdateMode : uint8_t { Normal = 0, UnscaledTime = 1, AnimatePhysics = 2 };

// Runs an AnimatorController on its object: each frame (or physics step), per layer, it takes the first
// transition whose conditions hold, advances the current state's clip, fires the clip events
// passed (through `animationEvent`, with the event's function name) and writes the clip's
// curves to the transforms they name. Higher layers blend over lower ones by their weight.
// It runs after the ordinary frame updates, so parameters set in Update act the same frame.
class Animator : public Component {
public:
    static constexpr int kExecutionOrder = 10000;

    struct StateInfo {
        int32_t nameHash = 0;
        // Seconds played over the clip length (1 = one pass; keeps growing on loops).
        float normalizedTime = 0.0f;
        float length = 0.0f;
        bool loop = false;
        bool IsName(std::string_view name) const { return NameHash(name) == nameHash; }
    };

    static int32_t StringToHash(std::string_view name) { return NameHash(name); }

    // Binds the controller and enters every layer's default state with default parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller; }

    void SetTrigger(std::string_view name) { SetTrigger(NameHash(name)); }
    void SetTrigger(int32_t id);
    void ResetTrigger(std::string_view name) { ResetTrigger(NameHash(name)); }
    void ResetTrigger(int32_t id);
    void SetBool(std::string_view name, bool value) { SetBool(NameHash(name), value); }
    void SetBool(int32_t id, bool value);
    bool GetBool(std::string_view name) const { return GetBool(NameHash(name)); }
    bool GetBool(int32_t id) const;
    void SetFloat(std::string_view name, float value) { SetFloat(NameHash(name), value); }
    void SetFloat(int32_t id, float value);
    float GetFloat(std::string_view name) const { return GetFloat(NameHash(name)); }
    float GetFloat(int32_t id) const;
    void SetInteger(std::string_view name, int value) { SetInteger(NameHash(name), value); }
    void SetInteger(int32_t id, int value);
    int GetInteger(std::string_view name) const { return GetInteger(NameHash(name)); }
    int GetInteger(int32_t id) const;

    // Jumps to a state now (its events from normalizedTime on will fire).
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = 0.0f);
    StateInfo GetCurrentAnimatorStateInfo(int layer) const;

    int LayerCount() const { return static_cast<int>(layers.size()); }
    int GetLayerIndex(std::string_view layerName) const;
    float GetLayerWeight(int layer) const;
    // The base layer always weighs 1.
    void SetLayerWeight(int layer, float weight);

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    AnimatorUpdateMode UpdateMode() const { return updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode = mode; }

    // Advances by dt seconds (before speed); the frame update calls it with the frame time.
    void Advance(float dt);

    // Fired for each clip event passed, with its function name.
    Event<std::string_view> animationEvent;

protected:
    int ExecutionOrder() const override { return kExecutionOrder; }
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    struct LayerState {
        int state = 0;
        float time = 0.0f;  // seconds into the state
        float weight = 1.0f;
    };

    int ParameterIndex(int32_t id, AnimatorParameterType type) const;
    void Reset();
    void Bind();
    void Enter(int layer, int state, float time);
    bool ConditionsHold(const AnimatorController::Transition& t, int layer) const;
    void FireEvents(int layer, float from, float to);
    void Apply(int layer);

    std::shared_ptr<const AnimatorController> controller;
    std::vector<float> parameters;
    std::vector<LayerState> layers;
    // The transform each clip curve drives, for every state of every layer, flattened; a
    // state's curves start at its entry of bindingStart.
    std::vector<Handle<Transform>> targets;
    std::vector<std::vector<int>> bindingStart;
    bool bound = false;
    // Counts state entries and resets, so a change made by an event handler is noticed.
    uint32_t changes = 0;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
};

}  // namespace Engine
