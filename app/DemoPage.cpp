/*
 * Builds a small interface page in code: a canvas holding a title and a panel, with a counter text
 * and a button on the panel. A component on the canvas root links the button to the counter text
 * and to a particle system that is looked up by object name. That lookup happens once, during the
 * build, so the fountain must already be in the active scene or taps will only count.
 */
#include "app/DemoPage.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Demo {
namespace {

using namespace Engine;

// Both anchors take the same point, so the size delta is the full size of the rectangle and the
// position runs from that point to its centre. The downcast holds because the object is created
// with a RectTransform as its transform.
RectTransform& MakeRect(const char* name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject* object = GameObject::Create<RectTransform>(name, &parent);
    auto& rect = static_cast<RectTransform&>(object->GetTransform());
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(Vector2(0.5f));
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

Text& MakeText(const char* name, Transform& parent, Vector2 anchor, Vector2 position, Vector2 size, float fontSize,
               std::string_view value) {
    auto* text = MakeRect(name, parent, anchor, position, size).GetGameObject().AddComponent<Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(TextAnchor::MiddleCenter);
    text->SetColor(Color::White());
    text->SetText(value);
    return *text;
}

// Counts taps on the button and bursts the fountain on each.
class TapCounter : public Component {
public:
    // Must be set before the first tap, as OnTap uses it unchecked; the fountain may stay null.
    Text* label = nullptr;
    ParticleSystem* fountain = nullptr;
    void OnTap() {
        ++taps;
        label->SetText("Taps: " + std::to_string(taps));
        if (fountain) fountain->Emit(40);
    }

private:
    int taps = 0;
};

}  // namespace

void BuildDemoPage() {
    GameObject* root = GameObject::Create<RectTransform>("Demo Page");
    root->AddComponent<Canvas>();
    root->AddComponent<CanvasScaler>()->SetMatchWidthOrHeight(0.5f);
    root->AddComponent<GraphicRaycaster>();
    Transform& canvas = root->GetTransform();

    auto* panel = MakeRect("Panel", canvas, {0.5f, 0.0f}, {0.0f, 220.0f}, {960.0f, 320.0f})
                      .GetGameObject()
                      .AddComponent<Image>();
    panel->SetColor({0.1f, 0.12f, 0.2f, 0.85f});
    MakeText("Title", canvas, {0.5f, 1.0f}, {0.0f, -220.0f}, {1000.0f, 120.0f}, 84.0f, "Rover engine demo");
    Text& counter = MakeText("Counter", panel->GetTransform(), {0.5f, 0.5f}, {0.0f, 90.0f}, {900.0f, 90.0f}, 60.0f,
                             "Taps: 0");

    // The button spans -125 to 5 around the panel's centre and the counter 45 to 135, so the two
    // do not overlap.
    RectTransform& buttonRect = MakeRect("Burst Button", panel->GetTransform(), {0.5f, 0.5f}, {0.0f, -60.0f},
                                         {520.0f, 130.0f});
    auto* buttonImage = buttonRect.GetGameObject().AddComponent<Image>();
    buttonImage->SetColor({0.95f, 0.55f, 0.15f, 1.0f});
    auto* button = buttonRect.GetGameObject().AddComponent<Button>();
    button->SetTargetGraphic(buttonImage);
    MakeText("Label", buttonRect, {0.5f, 0.5f}, {0.0f, 0.0f}, {500.0f, 120.0f}, 64.0f, "Burst!");

    auto* tapCounter = root->AddComponent<TapCounter>();
    tapCounter->label = &counter;
    if (GameObject* fountain = SceneManager::ActiveScene().Find("Fountain"))
        tapCounter->fountain = fountain->GetComponent<ParticleSystem>();
    // The handler keeps a raw pointer; the counter component sits on the root above the button.
    button->onClick.Subscribe([tapCounter] { tapCounter->OnTap(); });
}

}  // namespace Demo
