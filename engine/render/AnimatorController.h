#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/AnimationClip.h"
#include "engine/render/NameHash.h"

namespace Engine {

enum class AnimatorParameterType : uint8_t { Float = 0, Int = 1, Bool = 2, Trigger = 3 };
enum class AnimatorConditionMode : uint8_t { If = 0, IfNot = 1, Greater = 2, Less = 3, Equals = 4, NotEqual = 5 };

// The authored state machine an Animator runs: parameters, and per layer the states (each
// playing one clip) and the transitions between them. Shared by every animator using it.
class AnimatorController {
public:
    static constexpr int kAnyState = -1;

    struct Parameter {
        std::string name;
        int32_t nameHash;
        AnimatorParameterType type;
        float defaultValue;  // bools and triggers: 0 or 1
    };
    // If / IfNot test a bool or trigger; Greater / Less a float or int; Equals / NotEqual an int.
    struct Condition {
        AnimatorConditionMode mode;
        int32_t parameterHash;
        float threshold = 0.0f;
    };
    // Fires when every condition holds and, with hasExitTime, once the source state has played
    // exitTime (in clip lengths: 1 = one full pass). Triggers in its conditions are consumed.
    struct Transition {
        int from;
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;

        Transition& When(AnimatorConditionMode mode, std::string_view parameter, float threshold = 0.0f) {
            conditions.push_back({mode, NameHash(parameter), threshold});
            return *this;
        }
        Transition& AtExitTime(float normalizedTime = 1.0f) {
            hasExitTime = true;
            exitTime = normalizedTime;
            return *this;
        }
    };
    struct State {
        std::string name;
        int32_t nameHash;
        std::shared_ptr<const AnimationClip> clip;  // may be empty: the state animates nothing
        float speed = 1.0f;
    };
    struct Layer {
        std::string name;
        float defaultWeight = 1.0f;
        std::vector<State> states;
        // Checked in order; transitions from kAnyState come first.
        std::vector<Transition> transitions;
        int defaultState = 0;
    };

    // Starts with one layer, "Base Layer".
    AnimatorController();

    int AddParameter(std::string name, AnimatorParameterType type, float defaultValue = 0.0f);
    int AddLayer(std::string name, float defaultWeight = 1.0f);
    // The first state added to a layer is its default state.
    int AddState(std::string name, std::shared_ptr<const AnimationClip> clip, int layer = 0, float speed = 1.0f);
    void SetDefaultState(int state, int layer = 0);
    // `from` may be kAnyState. The reference is valid until the next AddTransition.
    Transition& AddTransition(int from, int to, int layer = 0);

    const std::vector<Parameter>& Parameters() const { return parameters; }
    const std::vector<Layer>& Layers() const { return layers; }
    // Index of the parameter with that name hash, or -1.
    int FindParameter(int32_t nameHash) const;
    // Index of the state with that name hash in the layer, or -1.
    int FindState(int32_t nameHash, int layer = 0) const;

private:
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

}  // namespace Engine
