#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "framework/init/InitModule.h"
#include "framework/init/ModuleSettingsReader.h"

namespace Kelvane {

// Start-up module of the tween engine: adds the Tween component to the initializer's object
// with the authored slot counts, then installs the authored easing curves.
class TweenInitModule final : public InitModule {
public:
    // One key of an authored easing curve.
    struct EasingKey {
        Engine::Keyframe key;
        void Settings(ModuleSettingsReader& reader);
    };
    // An authored easing: a name and its curve.
    struct EasingSettings {
        std::string name;
        std::vector<EasingKey> easingCurve;
        void Settings(ModuleSettingsReader& reader);
    };

    static constexpr std::string_view MODULE_NAME = "Tween";
    static void Register();

    std::string_view ModuleName() const override { return MODULE_NAME; }
    void CreateComponent(Initializer& initializer) override;
    void Settings(ModuleSettingsReader& reader);

    std::vector<EasingSettings> customEasingFunctions;
    // Initial slot counts of the per-frame, physics-step and after-update holders.
    int32_t tweensUpdateCount = 300;
    int32_t tweensFixedUpdateCount = 30;
    int32_t tweensLateUpdateCount = 0;
};

}  // namespace Kelvane
