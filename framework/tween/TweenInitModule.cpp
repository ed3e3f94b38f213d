/*
 * Reads the tween engine's settings and sets the engine up from them. Settings fills the public
 * fields and CreateComponent consumes them, so the settings have to be read first; fields left
 * unread keep their header defaults. The strings given to the reader are the keys of the authored
 * data, so renaming one detaches existing settings from its field.
 */
#include "framework/tween/TweenInitModule.h"

#include "engine/core/GameObject.h"
#include "framework/init/Initializer.h"
#include "framework/init/ModuleRegistry.h"
#include "framework/tween/CustomEasingFunction.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"

namespace Kelvane {

void TweenInitModule::EasingKey::Settings(ModuleSettingsReader& reader) {
    reader("time", key.time);
    reader("value", key.value);
    reader("inTangent", key.inTangent);
    reader("outTangent", key.outTangent);
}

void TweenInitModule::EasingSettings::Settings(ModuleSettingsReader& reader) {
    reader("name", name);
    reader("easingCurve", easingCurve);
}

void TweenInitModule::Register() { ModuleRegistry::Register<TweenInitModule>({std::string(MODULE_NAME), true, 800}); }

void TweenInitModule::CreateComponent(Initializer& initializer) {
    Tween* tween = initializer.GetGameObject().AddComponent<Tween>();
    tween->Init(tweensUpdateCount, tweensFixedUpdateCount, tweensLateUpdateCount, false);

    std::vector<CustomEasingFunction> easings;
    easings.reserve(customEasingFunctions.size());
    for (const EasingSettings& authored : customEasingFunctions) {
        std::vector<Engine::Keyframe> keys;
        keys.reserve(authored.easingCurve.size());
        // Unwraps the keyframe: EasingKey exists to give the reader a Settings method, while the
        // curve takes plain keyframes.
        for (const EasingKey& key : authored.easingCurve) keys.push_back(key.key);
        easings.emplace_back(authored.name, Engine::AnimationCurve(std::move(keys)));
    }
    // Called even when no easing was authored, with an empty list.
    Ease::Init(std::move(easings));
}

void TweenInitModule::Settings(ModuleSettingsReader& reader) {
    reader("customEasingFunctions", customEasingFunctions);
    reader("tweensUpdateCount", tweensUpdateCount);
    reader("tweensFixedUpdateCount", tweensFixedUpdateCount);
    reader("tweensLateUpdateCount", tweensLateUpdateCount);
}

}  // namespace Kelvane
