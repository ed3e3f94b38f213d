/*
 * Plays a state machine over a hierarchy of transforms. Advance drives it: for each layer in turn
 * it may take one transition, moves the state's clock, fires the clip events passed and writes the
 * clip's curves. Parameters of every type are held as floats in one array shared by the layers, in
 * the controller's order. Event handlers can call back into this object during Advance, so the
 * code counts state changes in `changes` and stops as soon as a handler has altered something.
 * Curve targets are looked up once, on the first Advance after a controller is set.
 */
#include "engine/render/Animator.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "?";
}

// Walks one child name per step, so "a/b" looks for "a" under the root and then "b" under that. An
// empty path gives the root itself, which lets a curve drive the animator's own object. The walk
// ends with null at the first name not found.
Transform* FindPath(Transform& root, std::string_view path) {
    Transform* t = &root;
    while (t && !path.empty()) {
        const size_t slash = path.find('/');
        t = t->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return t;
}

void Write(Transform& t, AnimatedProperty property, float value, float weight) {
    // The remainder picks the component, which needs each X, Y, Z triple of AnimatedProperty to
    // start at a multiple of 3. Reordering that enum would write to the wrong axis.
    const int axis = static_cast<int>(property) % 3;
    // Moves from the value already on the transform, left there by lower layers, towards the
    // clip's. With current 2, value 10 and weight 0.25 the result is 4.
    auto blend = [&](float current) { return weight >= 1.0f ? value : current + (value - current) * weight; };
    switch (property) {
        case AnimatedProperty::LocalPositionX:
        case AnimatedProperty::LocalPositionY:
        case AnimatedProperty::LocalPositionZ: {
            Vector3 p = t.LocalPosition();
            p[axis] = blend(p[axis]);
            t.SetLocalPosition(p);
            break;
        }
        case AnimatedProperty::LocalEulerX:
        case AnimatedProperty::LocalEulerY:
        case AnimatedProperty::LocalEulerZ: {
            Vector3 e = t.LocalEulerAngles();
            e[axis] = blend(e[axis]);
            t.SetLocalEulerAngles(e);
            break;
        }
        case AnimatedProperty::LocalScaleX:
        case AnimatedProperty::LocalScaleY:
        case AnimatedProperty::LocalScaleZ: {
            Vector3 s = t.LocalScale();
            s[axis] = blend(s[axis]);
            t.SetLocalScale(s);
            break;
        }
    }
}

// A state without a clip counts as length 0, which callers must test before dividing.
float ClipLength(const AnimatorController::State& state) { return state.clip ? state.clip->Length() : 0.0f; }

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> value) {
    controller = std::move(value);
    // Only marks the targets as stale; the next Advance looks them up again, since their layout
    // depends on the controller's states and curves.
    bound = false;
    Reset();
}

void Animator::Reset() {
    // Raised even when there is no controller, so that an Advance in progress notices a handler
    // that cleared it.
    ++changes;
    parameters.clear();
    layers.clear();
    if (!controller) return;
    for (const AnimatorController::Parameter& p : controller->Parameters()) parameters.push_back(p.defaultValue);
    // layers.empty() is evaluated before the push, so the first layer gets weight 1 whatever its
    // default, and the others get their own.
    for (const AnimatorController::Layer& l : controller->Layers())
        layers.push_back({l.defaultState, 0.0f, layers.empty() ? 1.0f : l.defaultWeight});
}

// Resolves every curve path to a transform in advance, so that playing needs no name lookups.
// Objects added or renamed later are not picked up until SetController is called again. The
// controller must not be null.
void Animator::Bind() {
    bound = true;
    targets.clear();
    bindingStart.assign(controller->Layers().size(), {});
    for (size_t l = 0; l < controller->Layers().size(); ++l) {
        for (const AnimatorController::State& s : controller->Layers()[l].states) {
            // Recorded before the clip check so that entries line up with state indices. States
            // with 3 curves, no clip and 2 curves get starts 0, 3 and 3.
            bindingStart[l].push_back(static_cast<int>(targets.size()));
            if (!s.clip) continue;
            for (const AnimationClip::Curve& c : s.clip->Curves())
                targets.emplace_back(FindPath(GetTransform(), c.path));
        }
    }
}

// Gives the slot in `parameters`, or -1 with a warning when the id is unknown or the type does not
// fit. Float and int stand in for each other: SetFloat with 2.5 on an int parameter is accepted,
// and GetInteger then returns 2.
int Animator::ParameterIndex(int32_t id, AnimatorParameterType type) const {
    const int index = controller ? controller->FindParameter(id) : -1;
    if (index < 0) {
        Log::Warning("[Animator]: '" + GetGameObject().Name() + "' has no parameter with id " + std::to_string(id));
        return -1;
    }
    const AnimatorParameterType actual = controller->Parameters()[static_cast<size_t>(index)].type;
    const bool numeric = type == AnimatorParameterType::Float || type == AnimatorParameterType::Int;
    const bool actualNumeric = actual == AnimatorParameterType::Float || actual == AnimatorParameterType::Int;
    if (actual != type && !(numeric && actualNumeric)) {
        Log::Warning("[Animator]: parameter '" + controller->Parameters()[static_cast<size_t>(index)].name + "' is a " +
                     TypeName(actual) + ", not a " + TypeName(type));
        return -1;
    }
    return index;
}

void Animator::SetTrigger(int32_t id) {
    const int i = ParameterIndex(id, AnimatorParameterType::Trigger);
    // Stays set until a transition that tests it is taken, or until ResetTrigger or Reset clears
    // it.
    if (i >= 0) parameters[static_cast<size_t>(i)] = 1.0f;
}

void Animator::ResetTrigger(int32_t id) {
    const int i = ParameterIndex(id, AnimatorParameterType::Trigger);
    if (i >= 0) parameters[static_cast<size_t>(i)] = 0.0f;
}

void Animator::SetBool(int32_t id, bool value) {
    const int i = ParameterIndex(id, AnimatorParameterType::Bool);
    if (i >= 0) parameters[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(int32_t id) const {
    const int i = ParameterIndex(id, AnimatorParameterType::Bool);
    return i >= 0 && parameters[static_cast<size_t>(i)] != 0.0f;
}

void Animator::SetFloat(int32_t id, float value) {
    const int i = ParameterIndex(id, AnimatorParameterType::Float);
    if (i >= 0) parameters[static_cast<size_t>(i)] = value;
}

float Animator::GetFloat(int32_t id) const {
    const int i = ParameterIndex(id, AnimatorParameterType::Float);
    return i >= 0 ? parameters[static_cast<size_t>(i)] : 0.0f;
}

void Animator::SetInteger(int32_t id, int value) {
    const int i = ParameterIndex(id, AnimatorParameterType::Int);
    if (i >= 0) parameters[static_cast<size_t>(i)] = static_cast<float>(value);
}

int Animator::GetInteger(int32_t id) const {
    const int i = ParameterIndex(id, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(parameters[static_cast<size_t>(i)]) : 0;
}

// Nothing is written to the transforms here; that waits for the next Advance, which may first take
// a transition out of the new state.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    const int state = controller ? controller->FindState(NameHash(stateName), layer) : -1;
    if (state < 0) {
        Log::Warning("[Animator]: '" + GetGameObject().Name() + "' has no state '" + std::string(stateName) +
                     "' on layer " + std::to_string(layer));
        return;
    }
    // FindState returns -1 for a layer out of range, so both indices are valid here.
    const auto& s = controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
    // The clock runs in seconds: 0.5 on a 2 second clip starts at 1.
    Enter(layer, state, normalizedTime * ClipLength(s));
}

void Animator::Enter(int layer, int state, float time) {
    // Counts even when the state is the one already playing, since its clock is set anew.
    ++changes;
    layers[static_cast<size_t>(layer)].state = state;
    layers[static_cast<size_t>(layer)].time = time;
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!controller || layer < 0 || static_cast<size_t>(layer) >= layers.size()) return {};
    const LayerState& l = layers[static_cast<size_t>(layer)];
    const auto& s = controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(l.state)];
    const float length = ClipLength(s);
    // The clock is not wrapped, so 5 seconds into a 2 second clip reads 2.5. Without a length the
    // state reads as 1, fully played.
    return {s.nameHash, length > 0.0f ? l.time / length : 1.0f, length, s.clip && s.clip->Loop()};
}

int Animator::GetLayerIndex(std::string_view layerName) const {
    if (!controller) return -1;
    const auto& all = controller->Layers();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].name == layerName) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || static_cast<size_t>(layer) >= layers.size()) return 0.0f;
    return layers[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Rejects the base layer as well as indices out of range.
    if (layer <= 0 || static_cast<size_t>(layer) >= layers.size()) return;
    layers[static_cast<size_t>(layer)].weight = std::clamp(weight, 0.0f, 1.0f);
}

// All conditions must hold together. A transition with neither conditions nor an exit time holds
// at once.
bool Animator::ConditionsHold(const AnimatorController::Transition& t, int layer) const {
    if (t.hasExitTime) {
        const LayerState& l = layers[static_cast<size_t>(layer)];
        const float length =
            ClipLength(controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(l.state)]);
        const float played = length > 0.0f ? l.time / length : 1.0f;
        // Compares the total time played, not the place within the current loop. An exit time of
        // 0.75 on a 2 second clip is met from 1.5 seconds on, and stays met in later loops.
        if (played < t.exitTime) return false;
    }
    for (const AnimatorController::Condition& c : t.conditions) {
        const int index = controller->FindParameter(c.parameterHash);
        // An unknown parameter blocks the transition. Advance relies on this when it indexes by
        // the same lookup without a check.
        if (index < 0) return false;
        const float v = parameters[static_cast<size_t>(index)];
        bool holds = false;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                holds = v != 0.0f;
                break;
            case AnimatorConditionMode::IfNot:
                holds = v == 0.0f;
                break;
            case AnimatorConditionMode::Greater:
                holds = v > c.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = v < c.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = v == c.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = v != c.threshold;
                break;
        }
        if (!holds) return false;
    }
    return true;
}

void Animator::Advance(float dt) {
    if (!controller) return;
    if (!bound) Bind();
    const auto& layerDefs = controller->Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        const int layer = static_cast<int>(i);
        // The first match wins and ends the search, so a layer takes at most one transition per
        // Advance and the order of the list is its priority.
        for (const AnimatorController::Transition& t : layerDefs[i].transitions) {
            const int current = layers[i].state;
            if (t.from != AnimatorController::kAnyState && t.from != current) continue;
            // Without this, an any-state transition on a bool that stays true would restart its
            // target on every Advance. A transition from a named state to itself is still allowed.
            if (t.from == AnimatorController::kAnyState && t.to == current) continue;
            if (!ConditionsHold(t, layer)) continue;
            // Triggers are cleared only once the whole transition holds. As layers share the
            // parameters, a trigger used by layer 0 already reads 0 when layer 1 is checked in the
            // same Advance.
            for (const AnimatorController::Condition& c : t.conditions) {
                const int p = controller->FindParameter(c.parameterHash);
                if (controller->Parameters()[static_cast<size_t>(p)].type == AnimatorParameterType::Trigger)
                    parameters[static_cast<size_t>(p)] = 0.0f;
            }
            Enter(layer, t.to, 0.0f);
            break;
        }
        const auto& state = layerDefs[i].states[static_cast<size_t>(layers[i].state)];
        const float from = layers[i].time;
        layers[i].time += dt * speed * state.speed;
        // Taken after Enter, which also raises the count, so only changes made by handlers are
        // seen. On such a change the whole Advance ends, because layerDefs may belong to a
        // controller that is gone.
        const uint32_t before = changes;
        const bool wasEnabled = IsActiveAndEnabled();
        FireEvents(layer, from, layers[i].time);
        // A handler may have switched states, swapped the controller or disabled us.
        if (changes != before || IsActiveAndEnabled() != wasEnabled) return;
        Apply(layer);
    }
}

// Fires events in the half-open span from `from` up to but not including `to`, so one lying
// exactly on a frame boundary fires once, in the later frame. When time stands still or runs
// backwards nothing fires.
void Animator::FireEvents(int layer, float from, float to) {
    if (to <= from) return;
    const auto& state = controller->Layers()[static_cast<size_t>(layer)]
                            .states[static_cast<size_t>(layers[static_cast<size_t>(layer)].state)];
    if (!state.clip || state.clip->Events().empty()) return;
    // Keep the clip alive even if a handler replaces the controller.
    const std::shared_ptr<const AnimationClip> clip = state.clip;
    const float length = clip->Length();
    const bool loop = clip->Loop() && length > 0.0f;
    // A step can cross the end of a loop, so each pass it touches is scanned. With length 1, a
    // step from 0.9 to 1.2 covers passes 0 and 1, and an event at 0.1 fires at 1.1.
    const int firstCycle = loop ? static_cast<int>(std::floor(from / length)) : 0;
    const int lastCycle = loop ? static_cast<int>(std::floor(to / length)) : 0;
    const uint32_t before = changes;
    const bool wasEnabled = IsActiveAndEnabled();
    for (int cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        const float offset = static_cast<float>(cycle) * length;
        for (const AnimationClip::Event& e : clip->Events()) {
            const float at = e.time + offset;
            if (at < from || at >= to) continue;
            animationEvent.Invoke(e.functionName);
            // Checked after each call, so that no further events of the old state fire once a
            // handler has moved on.
            if (changes != before || IsActiveAndEnabled() != wasEnabled) return;
        }
    }
}

void Animator::Apply(int layer) {
    const LayerState& l = layers[static_cast<size_t>(layer)];
    if (l.weight <= 0.0f) return;
    const auto& state = controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(l.state)];
    // The transforms keep what lower layers wrote.
    if (!state.clip) return;
    const float length = state.clip->Length();
    // Looping clips wrap, so 2.5 seconds into a 1 second clip samples 0.5; others hold their last
    // frame.
    const float t = state.clip->Loop() && length > 0.0f ? std::fmod(l.time, length) : std::min(l.time, length);
    const auto& curves = state.clip->Curves();
    const int start = bindingStart[static_cast<size_t>(layer)][static_cast<size_t>(l.state)];
    for (size_t k = 0; k < curves.size(); ++k) {
        // Relies on Bind having added targets in the same curve order. A curve whose target is
        // missing is skipped.
        if (Transform* target = targets[static_cast<size_t>(start) + k].Get())
            Write(*target, curves[k].property, curves[k].curve.Evaluate(t), l.weight);
    }
}

void Animator::OnEnable() {
    // Enabling starts over from the default states and drops parameter values set earlier; the
    // bound targets are kept.
    if (controller) Reset();
}

void Animator::Update() {
    // FixedUpdate tests the opposite, so time is never advanced by both.
    if (updateMode == AnimatorUpdateMode::AnimatePhysics) return;
    Advance(updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::FixedUpdate() {
    if (updateMode == AnimatorUpdateMode::AnimatePhysics) Advance(Time::FixedDeltaTime());
}

}  // namespace Engine
