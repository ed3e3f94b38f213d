/*
 * Drives the level label through static calls that reach the one live component by shared handles.
 * Awake fills the handles, Start writes the number, and Show and Hide test the shared isDisplayed
 * flag before they start the scale animation. Destroying the current instance resets the handles
 * and the flag.
 */
#include "game/screens/UILevelNumberText.h"

#include "engine/core/GameObject.h"
#include "game/flow/GameController.h"

namespace Kelvane {

Engine::Handle<UILevelNumberText> UILevelNumberText::instance;
Engine::Handle<Engine::Text> UILevelNumberText::levelNumberText;
bool UILevelNumberText::isDisplayed = false;

std::string UILevelNumberText::LevelLabel(int32_t levelNumber) {
    std::string label(LEVEL_LABEL);
    // The three characters of "{0}" give way to the number, so 12 makes "LEVEL 12". LEVEL_LABEL
    // must keep the placeholder: without it find returns npos and replace throws.
    label.replace(label.find("{0}"), 3, std::to_string(levelNumber));
    return label;
}

void UILevelNumberText::Awake() {
    instance = this;
    levelNumberText = GetComponent<Engine::Text>();
    uIScalableObject.emplace(GetTransform());
}

void UILevelNumberText::Start() {
    if (Engine::Text* label = levelNumberText.Get()) label->SetText(LevelLabel(GameController::CurrentLevelNumber()));
}

void UILevelNumberText::OnDestroy() {
    // A label that is no longer the current instance leaves the statics to its successor.
    if (instance.Get() == this) UnloadStatic();
}

UIScaleAnimation* UILevelNumberText::UIScalableObject() {
    UILevelNumberText* label = instance.Get();
    return label && label->uIScalableObject ? &*label->uIScalableObject : nullptr;
}

void UILevelNumberText::Show(bool immediately) {
    if (isDisplayed) return;
    isDisplayed = true;
    if (Engine::Text* label = levelNumberText.Get()) label->SetEnabled(true);
    if (UIScaleAnimation* scalable = UIScalableObject()) scalable->Show(SCALE_MULTIPLIER, DURATION, 0.0f, immediately);
}

void UILevelNumberText::Hide(bool immediately) {
    if (!isDisplayed) return;
    if (immediately) isDisplayed = false;
    UIScaleAnimation* scalable = UIScalableObject();
    // Without a scale object no completion callback would come to clear the flag.
    if (!scalable) {
        isDisplayed = false;
        return;
    }
    scalable->Hide(SCALE_MULTIPLIER, DURATION, 0.0f, immediately, [] {
        isDisplayed = false;
        if (Engine::Text* label = levelNumberText.Get()) label->SetEnabled(false);
    });
}

void UILevelNumberText::UnloadStatic() {
    instance = nullptr;
    levelNumberText = nullptr;
    isDisplayed = false;
}

}  // namespace Kelvane
