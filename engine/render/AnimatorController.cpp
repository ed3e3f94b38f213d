/*
 * Builds the lists of parameters, layers, states and transitions that make up a state machine, and
 * finds entries by name hash. The Add methods return indices that later calls and transitions use,
 * and since they only append, states and parameters keep theirs. Layer indices passed while
 * building are not checked, so the layer must be added first.
 */
#include "engine/render/AnimatorController.h"

#include <algorithm>

namespace Engine {

AnimatorController::AnimatorController() { AddLayer("Base Layer"); }

int AnimatorController::AddParameter(std::string name, AnimatorParameterType type, float defaultValue) {
    const int32_t hash = NameHash(name);
    parameters.push_back({std::move(name), hash, type, defaultValue});
    return static_cast<int>(parameters.size() - 1);
}

int AnimatorController::AddLayer(std::string name, float defaultWeight) {
    layers.push_back({std::move(name), defaultWeight, {}, {}, 0});
    return static_cast<int>(layers.size() - 1);
}

int AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip, int layer, float speed) {
    std::vector<State>& states = layers[static_cast<size_t>(layer)].states;
    // Hashed before the name is moved into the new state.
    const int32_t hash = NameHash(name);
    states.push_back({std::move(name), hash, std::move(clip), speed});
    return static_cast<int>(states.size() - 1);
}

void AnimatorController::SetDefaultState(int state, int layer) {
    layers[static_cast<size_t>(layer)].defaultState = state;
}

AnimatorController::Transition& AnimatorController::AddTransition(int from, int to, int layer) {
    std::vector<Transition>& list = layers[static_cast<size_t>(layer)].transitions;
    Transition t{from, to, {}, false, 1.0f};
    // With a list of any-state A and ordinary B, a new any-state C goes between them, giving A, C,
    // B. Animator takes the first match, so any-state transitions outrank ordinary ones.
    if (from == kAnyState) {
        // Any-state transitions are checked first, in the order they were added.
        const auto at = std::find_if(list.begin(), list.end(), [](const Transition& x) { return x.from != kAnyState; });
        return *list.insert(at, std::move(t));
    }
    list.push_back(std::move(t));
    return list.back();
}

// With duplicate names the one added first is found.
int AnimatorController::FindParameter(int32_t nameHash) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindState(int32_t nameHash, int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers.size()) return -1;
    const std::vector<State>& states = layers[static_cast<size_t>(layer)].states;
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].nameHash == nameHash) return static_cast<int>(i);
    return -1;
}

}  // namespace Engine
