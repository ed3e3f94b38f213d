#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Template.h"

namespace Engine {
class AudioClip;
class Sprite;
}  // namespace Engine

namespace Kelvane {

// How one kind of flying currency cloud is described before it is registered: its name, the
// flying element, how far the elements scatter and the two sounds.
class FloatingCloudSettings {
public:
    static constexpr float DEFAULT_RADIUS = 200.0f;

    // The element is the given template.
    FloatingCloudSettings(std::string name, Engine::Template protoform);
    // The element is a UI image of `sprite`, `size` canvas units large. The engine builds every
    // copy anew from a template, so the element is registered as a template whose root is named
    // `name`, rather than kept as a hidden live object.
    FloatingCloudSettings(std::string name, std::shared_ptr<const Engine::Sprite> sprite, Engine::Vector2 size);

    void SetRadius(float value) { cloudRadius = value; }
    void SetAudio(std::shared_ptr<Engine::AudioClip> appear, std::shared_ptr<Engine::AudioClip> collect);

    const std::string& Name() const { return name; }
    float CloudRadius() const { return cloudRadius; }
    const Engine::Template& Protoform() const { return protoform; }
    const std::shared_ptr<const Engine::Sprite>& Sprite() const { return sprite; }
    const std::shared_ptr<Engine::AudioClip>& AppearAudioClip() const { return appearAudioClip; }
    const std::shared_ptr<Engine::AudioClip>& CollectAudioClip() const { return collectAudioClip; }

private:
    std::string name;
    float cloudRadius = DEFAULT_RADIUS;
    Engine::Template protoform;
    std::shared_ptr<const Engine::Sprite> sprite;
    std::shared_ptr<Engine::AudioClip> appearAudioClip;
    std::shared_ptr<Engine::AudioClip> collectAudioClip;
};

}  // namespace Kelvane
