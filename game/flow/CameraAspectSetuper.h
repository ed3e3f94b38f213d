/*
 * Holds the camera poses per aspect ratio and the component that turns the authored list into the
 * one set used for this screen. CameraController takes its start pose and its follow offsets from
 * that set.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Kelvane::Wainshop {

// Camera poses authored for one screen aspect ratio (width / height).
class AspectRatioSettings {
public:
    std::string ratioLabel = "new ratio";
    // Sort key and lookup value in GetSettings, where an exact match returns the entry unblended.
    float aspectRatio = 0.0f;
    // World pose of the camera before it follows anything.
    Engine::Vector3 startPosition{0.0f};
    Engine::Vector3 startRotation{0.0f};
    // Camera position minus followed position once the follow blend has ended; the rotation offset
    // below works the same way on Euler angles.
    Engine::Vector3 targetOffset{0.0f};
    Engine::Vector3 targetRotationOffset{0.0f};

    const std::string& RatioLabel() const { return ratioLabel; }
    float AspectRatio() const { return aspectRatio; }
    Engine::Vector3 StartPosition() const { return startPosition; }
    Engine::Vector3 StartRotation() const { return startRotation; }
    Engine::Vector3 TargetOffset() const { return targetOffset; }
    Engine::Vector3 TargetRotationOffset() const { return targetRotationOffset; }

    static AspectRatioSettings GetInterpolatedSettings(const AspectRatioSettings& smallerSettings,
                                                       const AspectRatioSettings& biggerSettings,
                                                       float interpolationCoef);
};

// Picks or blends the authored camera settings that fit the screen.
class CameraAspectSetuper : public Engine::Component {
public:
    // Authored, one entry per supported aspect ratio.
    std::vector<AspectRatioSettings> settings;

    // Holds zero poses until OnEnable has run.
    static const AspectRatioSettings& CurrentSettings();
    // Sorts `settings` in place, so indices into it are not stable across a call.
    AspectRatioSettings GetSettings();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static Engine::Handle<CameraAspectSetuper> instance;
    static AspectRatioSettings currentSettings;
};

}  // namespace Kelvane::Wainshop
