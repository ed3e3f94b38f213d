/*
 * Drives the UI event system with simulated pointers and checks which object receives which event.
 * Input goes in through the fixture's Press, MoveTo, Release and Tap, or is injected directly and
 * handled by one Frame; results come back as click counters or as a journal of tagged events in
 * the order they fired. Together the tests cover clicks, drags, hovering, canvas groups, raycast
 * order, bubbling and selection. Positions are screen pixels, and an element anchored at zero on
 * the canvas is centred on (540, 960).
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UIFixture.h"

namespace Engine {
namespace {

using Testing::UIFixture;

class EventSystemTest : public UIFixture {
protected:
    void SetUp() override {
        UIFixture::SetUp();
        canvas = &MakeCanvas("Canvas");
    }
    // A 200 x 100 button at an anchored position that counts its clicks.
    Button& MakeButton(const std::string& name, Transform& parent, const Vector2& position, int& clicks) {
        Image& image = MakeImage(name, parent, position, Vector2(200.0f, 100.0f));
        auto* button = image.GetGameObject().AddComponent<Button>();
        // The counter is captured by reference, so it must outlive any event the button can still
        // receive.
        button->onClick.Subscribe([&clicks] { ++clicks; });
        return *button;
    }
    // Records every event of the listed kinds under a tag.
    void Record(GameObject& object, const std::string& tag, std::initializer_list<EventTriggerType> types) {
        auto* trigger = object.GetComponent<EventTrigger>();
        // An existing trigger is reused, so later listeners on the same object join the earlier
        // ones.
        if (!trigger) trigger = object.AddComponent<EventTrigger>();
        for (EventTriggerType type : types)
            trigger->AddListener(type, [this, tag, type](PointerEventData&) {
                // The tag and type are copied into the listener because both parameters are gone
                // when it runs. The journal belongs to the fixture, so events from several objects
                // share one order.
                journal.push_back(tag + "." + std::to_string(static_cast<int>(type)));
            });
    }
    // Builds the same text Record writes, so that expectations do not depend on the numeric values
    // of the event types.
    static std::string Event(const std::string& tag, EventTriggerType type) {
        return tag + "." + std::to_string(static_cast<int>(type));
    }

    Canvas* canvas = nullptr;
    std::vector<std::string> journal;
};

TEST_F(EventSystemTest, TapClicksAButtonOnlyWhenPressAndReleaseAreOnIt) {
    int clicks = 0;
    Button& button = MakeButton("Play", canvas->GetRectTransform(), Vector2(0.0f), clicks);
    // The button spans x 440 to 640 and y 910 to 1010, so y = 1200 is well above it.
    const Vector2 inside(540.0f, 960.0f), outside(540.0f, 1200.0f);
    Tap(inside);
    EXPECT_EQ(clicks, 1);
    // Neither half counts alone: a press that leaves the button and a release that arrives from
    // elsewhere both give no click.
    Press(inside);
    Release(outside);
    Press(outside);
    Release(inside);
    EXPECT_EQ(clicks, 1);
    Tap(inside, 0);  // a finger clicks like the mouse
    EXPECT_EQ(clicks, 2);

    // Being non-interactable and being a disabled component are separate switches, and each one
    // alone stops clicks.
    button.SetInteractable(false);
    Tap(inside);
    button.SetInteractable(true);
    button.SetEnabled(false);
    Tap(inside);
    EXPECT_EQ(clicks, 2);
    button.SetEnabled(true);
    // The group sits on the canvas, above the button, and overrides the button's own interactable
    // setting.
    auto* group = canvas->GetGameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    Tap(inside);
    EXPECT_EQ(clicks, 2);
}

// A button looks up the groups above it once and keeps them; every change to them must still
// reach it: a group added, enabled or destroyed above it, and the button moved under another.
TEST_F(EventSystemTest, ButtonFollowsChangesOfTheGroupsAboveIt) {
    int clicks = 0;
    RectTransform& panel = MakeRect("Panel", canvas->GetRectTransform(), Vector2(0.0f), Vector2(1.0f), Vector2(0.5f),
                                    Vector2(0.0f), Vector2(0.0f));
    RectTransform& locked = MakeRect("Locked", canvas->GetRectTransform(), Vector2(0.0f), Vector2(1.0f), Vector2(0.5f),
                                     Vector2(0.0f), Vector2(0.0f));
    locked.GetGameObject().AddComponent<CanvasGroup>()->SetInteractable(false);
    Button& button = MakeButton("Play", panel, Vector2(0.0f), clicks);
    // This first query matters: it makes the button look up its groups before any are added above
    // it, so the checks that follow exercise the refresh and not the first lookup.
    EXPECT_TRUE(button.IsInteractable());

    auto* group = panel.GetGameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    EXPECT_FALSE(button.IsInteractable());
    // A disabled group counts as absent even though its interactable setting is still off.
    group->SetEnabled(false);
    EXPECT_TRUE(button.IsInteractable());
    group->SetEnabled(true);
    EXPECT_FALSE(button.IsInteractable());
    // Immediate destruction removes the group within the call, so the answer can be checked
    // without running a frame.
    Object::DestroyImmediate(group);
    EXPECT_TRUE(button.IsInteractable());

    // The destination already holds a locked group, so the move alone must change the answer, and
    // moving back must restore it.
    button.GetTransform().SetParent(&locked, false);
    EXPECT_FALSE(button.IsInteractable());
    button.GetTransform().SetParent(&panel, false);
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(EventSystemTest, ButtonTintFollowsItsState) {
    int clicks = 0;
    Button& button = MakeButton("Play", canvas->GetRectTransform(), Vector2(0.0f), clicks);
    Button::ColorBlock colors;
    // With no fade the tint jumps to its target, which allows exact comparisons after each step.
    colors.fadeDuration = 0.0f;
    button.SetColors(colors);
    Graphic* target = button.TargetGraphic();
    ASSERT_NE(target, nullptr);
    const Vector2 inside(540.0f, 960.0f), away(100.0f, 100.0f);
    MoveTo(inside);
    EXPECT_EQ(target->CurrentTint(), colors.highlightedColor);
    Press(inside);
    EXPECT_EQ(target->CurrentTint(), colors.pressedColor);
    // The pointer is still over the button after the release, so it returns to the highlighted
    // tint and not the normal one.
    Release(inside);
    EXPECT_EQ(target->CurrentTint(), colors.highlightedColor);
    MoveTo(away);
    EXPECT_EQ(target->CurrentTint(), colors.normalColor);
    button.SetInteractable(false);
    // A state changed from code reaches the tint with the next frame; no pointer event is
    // involved.
    Frame();
    EXPECT_EQ(target->CurrentTint(), colors.disabledColor);

    colors.fadeDuration = 0.5f;
    button.SetColors(colors);
    button.SetInteractable(true);
    Frame();
    // Together with the frame before it this makes 15 frames. The check needs alpha strictly
    // between the disabled and the normal value, so it tolerates small timing differences.
    for (int i = 0; i < 14; ++i) Frame();  // about half the fade
    const Color mid = target->CurrentTint();
    EXPECT_GT(mid.a, colors.disabledColor.a);
    EXPECT_LT(mid.a, colors.normalColor.a);
    // Enough further frames to finish the fade, after which the tint must equal the target
    // exactly. The pointer is away, so that target is the normal colour.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(target->CurrentTint(), colors.normalColor);
}

TEST_F(EventSystemTest, DraggingPastTheThresholdSendsBeginDragAndEndDrag) {
    Image& handle = MakeImage("Handle", canvas->GetRectTransform(), Vector2(0.0f), Vector2(100.0f));
    GameObject& object = handle.GetGameObject();
    Record(object, "h",
           {EventTriggerType::PointerDown, EventTriggerType::InitializePotentialDrag, EventTriggerType::BeginDrag,
            EventTriggerType::EndDrag, EventTriggerType::PointerUp});
    // The handle follows the pointer, as a dragged part would.
    object.GetComponent<EventTrigger>()->AddListener(EventTriggerType::Drag, [&handle, this](PointerEventData& d) {
        // Drags are written under their own name by a separate listener, because this one also has
        // to move the handle.
        journal.push_back("h.drag");
        // The handle moves under the pointer while it is being dragged; the events must keep going
        // to it all the same.
        handle.GetRectTransform().SetPosition(Vector3(d.position, 0.0f));
    });
    Press(Vector2(540.0f, 960.0f));
    MoveTo(Vector2(545.0f, 960.0f));  // under the 10 pixel threshold: nothing yet
    EXPECT_EQ(journal, (std::vector<std::string>{Event("h", EventTriggerType::PointerDown),
                                                 Event("h", EventTriggerType::InitializePotentialDrag)}));
    // This point is about 72 pixels from the press, so BeginDrag and the first Drag both fire in
    // this one move.
    MoveTo(Vector2(600.0f, 1000.0f));
    MoveTo(Vector2(700.0f, 1100.0f));
    // Releasing where the pointer already is adds no further Drag. The order is PointerUp first,
    // then EndDrag.
    Release(Vector2(700.0f, 1100.0f));
    EXPECT_EQ(journal,
              (std::vector<std::string>{
                  Event("h", EventTriggerType::PointerDown), Event("h", EventTriggerType::InitializePotentialDrag),
                  Event("h", EventTriggerType::BeginDrag), "h.drag", "h.drag", Event("h", EventTriggerType::PointerUp),
                  Event("h", EventTriggerType::EndDrag)}));
    EXPECT_NEAR(ScreenCenter(handle.GetRectTransform()).x, 700.0f, 0.01f);
    EXPECT_NEAR(ScreenCenter(handle.GetRectTransform()).y, 1100.0f, 0.01f);
}

TEST_F(EventSystemTest, ASecondPointerIsIgnoredUntilTheFirstLifts) {
    int left = 0, right = 0;
    MakeButton("Left", canvas->GetRectTransform(), Vector2(-300.0f, 0.0f), left);
    MakeButton("Right", canvas->GetRectTransform(), Vector2(300.0f, 0.0f), right);
    // The buttons cover x 140 to 340 and 740 to 940, so a hit on one cannot be a hit on the other.
    const Vector2 l(240.0f, 960.0f), r(840.0f, 960.0f);
    Press(l, 0);
    EXPECT_TRUE(EventSystem::HasActivePointer());
    EXPECT_EQ(EventSystem::ActivePointerId(), 0);
    // While finger 0 is held, both another finger and the mouse are ignored, even for a complete
    // tap on a different button.
    Tap(r, 1);
    MoveTo(r, Input::kMousePointerId);
    Tap(r, Input::kMousePointerId);
    EXPECT_EQ(right, 0);
    // The ignored pointers did not disturb the first press, which still ends in a click and then
    // frees the system for the next pointer.
    Release(l, 0);
    EXPECT_EQ(left, 1);
    EXPECT_FALSE(EventSystem::HasActivePointer());
    Tap(r, 1);
    EXPECT_EQ(right, 1);

    // Both fingers in one frame: the first down wins.
    Input::InjectPointerDown(r, 3);
    // All four events are queued before a single Frame. Pointer 3 went down first and keeps its
    // claim although pointer 4 is lifted earlier, so the right button clicks and the left one does
    // not.
    Input::InjectPointerDown(l, 4);
    Input::InjectPointerUp(l, 4);
    Input::InjectPointerUp(r, 3);
    Frame();
    EXPECT_EQ(right, 2);
    EXPECT_EQ(left, 1);
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrLetThroughAndDisableButtons) {
    int clicks = 0;
    MakeButton("Under", canvas->GetRectTransform(), Vector2(0.0f), clicks);
    RectTransform& overlay = MakeRect("Overlay", canvas->GetRectTransform(), Vector2(0.0f), Vector2(1.0f),
                                      Vector2(0.5f), Vector2(0.0f), Vector2(0.0f));
    // The overlay was made after the button under the same parent, so it is the later sibling and
    // gets the pointer first.
    auto* dim = overlay.GetGameObject().AddComponent<Image>();
    dim->SetColor(Color::Clear());  // fully transparent, yet it still catches the pointer
    auto* group = overlay.GetGameObject().AddComponent<CanvasGroup>();
    const Vector2 center(540.0f, 960.0f);
    Tap(center);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(EventSystem::RaycastTop(center), &overlay.GetGameObject());
    EXPECT_TRUE(EventSystem::IsPointerOverGameObject());

    // When the group stops blocking, the image no longer catches the pointer although its own
    // raycast target is still on, and the tap reaches the button below.
    group->SetBlocksRaycasts(false);
    Tap(center);
    EXPECT_EQ(clicks, 1);
    group->SetBlocksRaycasts(true);
    group->SetEnabled(false);  // a disabled group has no say
    Tap(center);
    // With the group out of play the image's own setting decides, and it still catches the tap.
    EXPECT_EQ(clicks, 1);
    // Turning off the raycast target lets taps through without any help from a group.
    dim->SetRaycastTarget(false);
    Tap(center);
    EXPECT_EQ(clicks, 2);
    // Pointer 7 has not been used, so it is over nothing.
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject(7));
    // A corner point away from the button, where no raycast target is left to hit.
    Tap(Vector2(5.0f, 5.0f));
    EXPECT_FALSE(EventSystem::IsPointerOverGameObject());
}

TEST_F(EventSystemTest, RaycastsFindTheTopMostCanvasThenTheLastSibling) {
    Canvas& top = MakeCanvas("Top", 5);  // sorted above the fixture's canvas
    Image& a = MakeImage("A", top.GetRectTransform(), Vector2(0.0f), Vector2(300.0f));
    Image& b = MakeImage("B", canvas->GetRectTransform(), Vector2(0.0f), Vector2(300.0f));
    Image& b2 = MakeImage("B2", canvas->GetRectTransform(), Vector2(0.0f), Vector2(300.0f));
    const Vector2 p(540.0f, 960.0f);
    EXPECT_EQ(EventSystem::RaycastTop(p), &a.GetGameObject());
    // Below the fixture's canvas, the order of canvases now favours B and B2; B2 was made later,
    // so it is in front.
    top.SetSortingOrder(-1);
    EXPECT_EQ(EventSystem::RaycastTop(p), &b2.GetGameObject());
    // The last call wins: B2 is already last, then B moves behind it in the list and so in front
    // on screen.
    b2.GetRectTransform().SetAsLastSibling();
    b.GetRectTransform().SetAsLastSibling();
    EXPECT_EQ(EventSystem::RaycastTop(p), &b.GetGameObject());

    // A nested canvas that overrides sorting rises above its parent's layer.
    RectTransform& pageRect = MakeRect("Page", top.GetRectTransform(), Vector2(0.0f), Vector2(1.0f), Vector2(0.5f),
                                       Vector2(0.0f), Vector2(0.0f));
    auto* page = pageRect.GetGameObject().AddComponent<Canvas>();
    Image& popup = MakeImage("Popup", pageRect, Vector2(0.0f), Vector2(100.0f));
    // Until it overrides sorting, the nested canvas stays in its parent's layer at -1, below B.
    EXPECT_EQ(EventSystem::RaycastTop(p), &b.GetGameObject());
    page->SetOverrideSorting(true);
    page->SetSortingOrder(10);
    EXPECT_EQ(EventSystem::RaycastTop(p), &popup.GetGameObject());

    // A disabled raycaster makes its canvas deaf; a disabled canvas hides it all.
    pageRect.GetGameObject().AddComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(EventSystem::RaycastTop(p), &b.GetGameObject());
    top.SetSortingOrder(20);
    EXPECT_EQ(EventSystem::RaycastTop(p), &a.GetGameObject());
    // A stays in the highest layer by order, but a disabled canvas offers no hits, so B is next.
    top.SetEnabled(false);
    EXPECT_EQ(EventSystem::RaycastTop(p), &b.GetGameObject());
    canvas->GetGameObject().GetComponent<GraphicRaycaster>()->SetEnabled(false);
    // With no canvas left that answers raycasts, the result is null.
    EXPECT_EQ(EventSystem::RaycastTop(p), nullptr);
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandler) {
    int clicks = 0;
    Button& button = MakeButton("Card", canvas->GetRectTransform(), Vector2(0.0f), clicks);
    // The icon lies over the middle of the button and is what the pointer hits, so a click has to
    // travel up to its parent.
    Image& icon = MakeImage("Icon", button.GetTransform(), Vector2(0.0f), Vector2(50.0f));
    // A trigger that only listens to drags does not swallow the click.
    Record(icon.GetGameObject(), "icon", {EventTriggerType::Drag});
    Tap(Vector2(540.0f, 960.0f));
    EXPECT_EQ(clicks, 1);
    // The search starts at the object itself and climbs. Clicks end at the button, drags stop at
    // the icon's own trigger, and BeginDrag finds no listener on the way up and gives null.
    EXPECT_EQ(EventSystem::GetEventHandler(&icon.GetGameObject(), PointerEventType::PointerClick),
              &button.GetGameObject());
    EXPECT_EQ(EventSystem::GetEventHandler(&icon.GetGameObject(), PointerEventType::Drag), &icon.GetGameObject());
    EXPECT_EQ(EventSystem::GetEventHandler(&icon.GetGameObject(), PointerEventType::BeginDrag), nullptr);

    PointerEventData data;
    EXPECT_TRUE(EventSystem::Execute(&button.GetGameObject(), PointerEventType::PointerClick, data));
    // Execute does not climb: it delivers to the given object alone and reports whether that
    // object handled the event. The two clicks are the tap and the direct call on the button.
    EXPECT_FALSE(EventSystem::Execute(&icon.GetGameObject(), PointerEventType::PointerClick, data));
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, EnterAndExitFollowTheMouseThroughTheHierarchy) {
    Image& panel = MakeImage("Panel", canvas->GetRectTransform(), Vector2(0.0f), Vector2(400.0f));
    // The badge is centred on (640, 1060), inside the panel's upper-right part, and spans 100
    // pixels.
    Image& badge = MakeImage("Badge", panel.GetTransform(), Vector2(100.0f, 100.0f), Vector2(100.0f));
    Record(panel.GetGameObject(), "panel", {EventTriggerType::PointerEnter, EventTriggerType::PointerExit});
    Record(badge.GetGameObject(), "badge", {EventTriggerType::PointerEnter, EventTriggerType::PointerExit});
    // Entering a child also enters its parent, the child first.
    MoveTo(Vector2(640.0f, 1060.0f));  // on the badge
    EXPECT_EQ(journal, (std::vector<std::string>{Event("badge", EventTriggerType::PointerEnter),
                                                 Event("panel", EventTriggerType::PointerEnter)}));
    journal.clear();
    // The panel was hovered all along, so leaving the badge for it brings no second enter.
    MoveTo(Vector2(440.0f, 860.0f));  // on the panel only
    EXPECT_EQ(journal, (std::vector<std::string>{Event("badge", EventTriggerType::PointerExit)}));
    journal.clear();
    MoveTo(Vector2(10.0f, 10.0f));
    EXPECT_EQ(journal, (std::vector<std::string>{Event("panel", EventTriggerType::PointerExit)}));
    journal.clear();
    // The mouse rests outside the panel, so both events come from the finger alone.
    Tap(Vector2(440.0f, 860.0f), 2);  // a finger enters on press and exits on release
    EXPECT_EQ(journal, (std::vector<std::string>{Event("panel", EventTriggerType::PointerEnter),
                                                 Event("panel", EventTriggerType::PointerExit)}));
}

TEST_F(EventSystemTest, DraggingAScrollViewCancelsTheClickOfTheButtonUnderThePress) {
    RectTransform& view = MakeRect("View", canvas->GetRectTransform(), Vector2(0.0f), Vector2(600.0f));
    view.GetGameObject().AddComponent<Image>();
    auto* scroll = view.GetGameObject().AddComponent<ScrollRect>();
    // Without inertia the content stays where the drag left it, which keeps the second tap's
    // target fixed.
    scroll->SetInertia(false);
    // The content is twice as tall as the view, which leaves it room to scroll.
    RectTransform& content = MakeRect("Content", view, Vector2(0.0f), Vector2(600.0f, 1200.0f));
    scroll->SetContent(&content);
    int clicks = 0;
    MakeButton("Item", content, Vector2(0.0f), clicks);
    Press(Vector2(540.0f, 960.0f));
    // 40 pixels is past the drag threshold, so the scroll view takes over the press. The release
    // point is still on the button, so only the drag can be what prevents the click.
    MoveTo(Vector2(540.0f, 1000.0f));
    Release(Vector2(540.0f, 1000.0f));
    EXPECT_EQ(clicks, 0);
    // The cancellation belongs to that one press; a fresh tap clicks as usual.
    Tap(Vector2(540.0f, 1000.0f));
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, SelectionIsAWeakReference) {
    Image& image = MakeImage("Selected", canvas->GetRectTransform(), Vector2(0.0f), Vector2(10.0f));
    EventSystem::SetSelectedGameObject(&image.GetGameObject());
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), &image.GetGameObject());
    // Destroy is deferred, so a frame has to run before the selection reads as null instead of
    // pointing at a dead object.
    Object::Destroy(&image.GetGameObject());
    Frame();
    EXPECT_EQ(EventSystem::CurrentSelectedGameObject(), nullptr);
}

}  // namespace
}  // namespace Engine
