#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/AnimationCurve.h"

namespace Engine {

// The transform properties a clip can animate, each one float channel.
enum class AnimatedProperty : uint8_t {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
};

// A named animation: curves on transform properties of objects under the animator (by a
// path of child names, "" for the animator's own object, "Wing/Tip" for a grandchild) and
// events with a function name fired when playback passes their time.
class AnimationClip {
public:
    struct Curve {
        std::string path;
        AnimatedProperty property;
        AnimationCurve curve;
    };
    struct Event {
        float time = 0.0f;
        std::string functionName;
    };

    explicit AnimationClip(std::string name, bool loop = false) : name(std::move(name)), loop(loop) {}

    const std::string& Name() const { return name; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    // The length set, else the last key or event time.
    float Length() const;
    void SetLength(float seconds) { length = seconds; }

    void AddCurve(std::string path, AnimatedProperty property, AnimationCurve curve);
    // Events are kept sorted by time.
    void AddEvent(float time, std::string functionName);
    const std::vector<Curve>& Curves() const { return curves; }
    const std::vector<Event>& Events() const { return events; }

private:
    std::string name;
    bool loop;
    float length = -1.0f;
    std::vector<Curve> curves;
    std::vector<Event> events;
};

}  // namespace Engine
