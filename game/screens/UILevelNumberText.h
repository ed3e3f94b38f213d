#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIScaleAnimation.h"

namespace Kelvane {

// The small level label that pops in and out with the in-game page and the main menu. It
// lives beside the pages, so both can show it.
class UILevelNumberText final : public Engine::Component {
public:
    static constexpr std::string_view LEVEL_LABEL = "LEVEL {0}";
    static constexpr float SCALE_MULTIPLIER = 1.05f;
    static constexpr float DURATION = 0.5f;

    // "LEVEL {0}" filled with the number.
    static std::string LevelLabel(int32_t levelNumber);

    // Nothing when the label is shown already, so showing twice animates once.
    static void Show(bool immediately);
    // Animated, IsDisplayed stays true until the label has gone.
    static void Hide(bool immediately);

    static bool IsDisplayed() { return isDisplayed; }
    static UILevelNumberText* Instance() { return instance.Get(); }
    static Engine::Text* LevelNumberText() { return levelNumberText.Get(); }
    static UIScaleAnimation* UIScalableObject();

    // Back to no label (tests).
    static void UnloadStatic();

protected:
    void Awake() override;
    // The saved level number is known from the game controller's creation on, before any
    // level is loaded for the in-game page to write it.
    void Start() override;
    void OnDestroy() override;

private:
    static Engine::Handle<UILevelNumberText> instance;
    static Engine::Handle<Engine::Text> levelNumberText;
    static bool isDisplayed;

    std::optional<UIScaleAnimation> uIScalableObject;
};

}  // namespace Kelvane
