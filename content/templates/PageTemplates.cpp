/*
 * Builds the game's whole UI tree in code and wires it up. BuildMainCanvas creates the root canvas
 * and its controller, then calls one builder per page; each adds its page component through
 * AddPage, creates the widgets with the small helpers above it and stores references to them in
 * the page's fields. Button clicks reach the pages through Subscribe. Siblings created later draw
 * over earlier ones and get touches first, so the order of creation is part of the layout, both
 * among pages and inside them.
 */
#include "content/templates/PageTemplates.h"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "content/templates/IconArt.h"
#include "content/templates/UIArt.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "framework/economy/CurrencyController.h"
#include "framework/economy/CurrencyUIPanelSimple.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIFadeAnimation.h"
#include "framework/ui/UIScaleAnimation.h"
#include "game/screens/CreativesPointerController.h"
#include "game/screens/UIComplete.h"
#include "game/screens/UIGame.h"
#include "game/screens/UIGameOver.h"
#include "game/screens/UILevelNumberText.h"
#include "game/screens/UIMainMenu.h"
#include "game/screens/UITouchHandler.h"
#include "game/vehicle/RoverPartButton.h"
#include "game/vehicle/SlotsController.h"
#include "game/world/FloatingCloud.h"

namespace Kelvane {

namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::TextAnchor;
using Engine::Vector2;

// Layout on the 1080 x 1920 portrait reference, in canvas units.
const Vector2 CENTER{0.5f, 0.5f};
// Anchors are fractions of the parent's rectangle, (0, 0) at its lower left corner and (1, 1) at
// its upper right one. The same constants serve as pivots.
const Vector2 TOP{0.5f, 1.0f};
const Vector2 BOTTOM{0.5f, 0.0f};
const Vector2 TOP_LEFT{0.0f, 1.0f};
const Vector2 TOP_RIGHT{1.0f, 1.0f};
const Vector2 RIGHT{1.0f, 0.5f};
const Vector2 LEFT{0.0f, 0.5f};

// The palette: bright buttons on a dimmed game, dark ink on white.
const Color WHITE = Color::White();
const Color INK{0.13f, 0.15f, 0.23f, 1.0f};
const Color GOLD{1.0f, 0.78f, 0.18f, 1.0f};
const Color GREEN{0.28f, 0.78f, 0.36f, 1.0f};
const Color BLUE{0.22f, 0.56f, 0.96f, 1.0f};
const Color CORAL{0.97f, 0.36f, 0.36f, 1.0f};
const Color PURPLE{0.62f, 0.42f, 0.95f, 1.0f};
// Fully transparent, for faces that exist only to receive touches.
const Color CLEAR{1.0f, 1.0f, 1.0f, 0.0f};
const Color PANEL_TINT{0.0f, 0.0f, 0.0f, 0.35f};
const Color SLOT_TINT{1.0f, 1.0f, 1.0f, 0.3f};
const Color DIM_COMPLETE{0.02f, 0.04f, 0.12f, 0.78f};
const Color DIM_FAILED{0.14f, 0.02f, 0.05f, 0.8f};
const Color DROP_SHADOW{0.0f, 0.0f, 0.0f, 0.3f};
// Canvas y points up, so a negative y drops the shadow below its graphic.
const Vector2 DROP_DISTANCE{0.0f, -10.0f};

constexpr float MARGIN = 40.0f;
constexpr float TOP_BUTTON_SIZE = 130.0f;
constexpr float COINS_PANEL_HEIGHT = 110.0f;
constexpr float COINS_PANEL_WIDTH = 300.0f;
constexpr float ADD_BUTTON_SIZE = 84.0f;

// One slot per snap point of a body, so a level may leave every point to the player.
constexpr int SLOT_COUNT = 7;
constexpr float SLOTS_PANEL_HEIGHT = 300.0f;
constexpr float SLOT_SIZE = 136.0f;
// Centre of the first slot. With the spacing of 144, the seventh is at 108 + 6 * 144 = 972, so
// slots 136 wide fill 40 to 1040 of the 1080 units and leave equal margins. Changing the count,
// size or spacing means working this out again.
constexpr float SLOT_FIRST_X = 108.0f;
constexpr float SLOT_SPACING = 144.0f;
// Below the panel's top edge, to the slot's bottom edge.
constexpr float SLOT_Y = -220.0f;

constexpr int PART_BUTTON_COUNT = 4;
constexpr float PART_BUTTONS_HEIGHT = 300.0f;
// Four buttons and three gaps take 4 * 200 + 3 * 40 = 920 units, which fits the 1080 of the
// reference width.
constexpr float PART_BUTTON_SIZE = 200.0f;
constexpr float PART_BUTTON_SPACING = 40.0f;
constexpr float PART_ICON_SIZE = 130.0f;
const Vector2 PART_SHADOW_DISTANCE{0.0f, -15.0f};
// Dark, so the records' white icons stand out; their own colours go to the rim and the fill.
const Color PART_FACE{0.24f, 0.28f, 0.38f, 1.0f};
const Color PROGRESS_TINT{1.0f, 1.0f, 1.0f, 0.55f};

constexpr float SIDE_BUTTON_SIZE = 190.0f;
constexpr float SIDE_BUTTON_X = -30.0f;
constexpr float SIDE_BUTTON_SLIDE = 0.35f;

constexpr float GAME_OVER_NO_THANKS_DELAY = 2.0f;

// Draws above every page and never takes a touch.
constexpr int POINTER_SORTING_ORDER = 500;
constexpr float POINTER_SIZE = 150.0f;
constexpr float POINTER_PRESSED_SCALE = 0.85f;
constexpr float RIPPLE_SIZE = 220.0f;

// Created with a RectTransform from the start, which RectOf and the layout helpers below rely on.
GameObject& Node(GameObject& parent, std::string name) {
    return *GameObject::Create<RectTransform>(std::move(name), &parent.GetTransform());
}

RectTransform& RectOf(GameObject& object) { return object.UseTransform<RectTransform>(); }

// A rectangle at `position` from the anchor point of its parent, its pivot at its centre.
GameObject& Placed(GameObject& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size) {
    GameObject& object = Node(parent, std::move(name));
    RectTransform& rect = RectOf(object);
    // With both anchors on one point the size delta is the size itself, whatever the size of the
    // parent.
    rect.SetAnchors(anchor, anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

GameObject& Filling(GameObject& parent, std::string name) {
    GameObject& object = Node(parent, std::move(name));
    RectOf(object).FillParent();
    return object;
}

// A strip along the bottom edge, `height` tall, its pivot on that edge.
GameObject& BottomStrip(GameObject& parent, std::string name, float height) {
    GameObject& object = Node(parent, std::move(name));
    RectTransform& rect = RectOf(object);
    // The anchors span the parent's full width but no height. A size delta of (0, height)
    // therefore means as wide as the parent and `height` tall.
    rect.SetAnchors(Vector2(0.0f), Vector2(1.0f, 0.0f));
    rect.SetPivot(BOTTOM);
    rect.SetSizeDelta(Vector2(0.0f, height));
    rect.SetAnchoredPosition(Vector2(0.0f));
    return object;
}


// Adds the image of an object. Callers pass a null sprite for plain areas of one colour, such as
// backdrops and touch areas, and for part icons that have no picture yet.
Engine::Image& Picture(GameObject& object, std::shared_ptr<const Engine::Sprite> sprite, Color color, bool raycastTarget) {
    auto* image = object.AddComponent<Engine::Image>();
    // Tested before the move below empties `sprite`. The test compares pointers, so it relies on
    // RoundedRect() returning the same sprite each time; the sliced type keeps its corners from
    // stretching with the button.
    const bool sliced = sprite == UIArt::RoundedRect();
    image->SetSprite(std::move(sprite));
    if (sliced) image->SetType(Engine::Image::Type::Sliced);
    image->SetColor(color);
    image->SetRaycastTarget(raycastTarget);
    return *image;
}

void DropShadow(GameObject& object, Color color = DROP_SHADOW, Vector2 distance = DROP_DISTANCE) {
    auto* shadow = object.AddComponent<Engine::Shadow>();
    shadow->SetEffectColor(color);
    shadow->SetEffectDistance(distance);
}

Engine::Text& Words(GameObject& object, std::string_view text, float fontSize, Color color,
                    TextAnchor alignment = TextAnchor::MiddleCenter) {
    auto* label = object.AddComponent<Engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(alignment);
    // Text never takes touches, so a tap on a caption reaches the button face beneath it.
    label->SetRaycastTarget(false);
    return *label;
}

Engine::Text& Label(GameObject& parent, std::string name, std::string_view text, float fontSize, Color color,
                    Vector2 anchor, Vector2 position, Vector2 size) {
    // Text and shadow share one object, so hiding or moving that object takes both along.
    GameObject& object = Placed(parent, std::move(name), anchor, position, size);
    Engine::Text& label = Words(object, text, fontSize, color);
    DropShadow(object);
    return label;
}

// A rounded button of one colour with a white caption.
Engine::Button& CaptionButton(GameObject& parent, std::string name, Vector2 anchor, Vector2 position, Vector2 size,
                              Color color, std::string_view caption, float fontSize) {
    GameObject& object = Placed(parent, std::move(name), anchor, position, size);
    Picture(object, UIArt::RoundedRect(), color, true);
    DropShadow(object);
    auto* button = object.AddComponent<Engine::Button>();
    // The caption is a child that fills the face, so the text follows the button's size.
    GameObject& text = Filling(object, "Caption");
    Words(text, caption, fontSize, WHITE);
    return *button;
}

// A round white button with a dark glyph.
Engine::Button& GlyphButton(GameObject& parent, std::string name, Vector2 anchor, Vector2 position,
                            std::string_view glyph) {
    GameObject& object = Placed(parent, std::move(name), anchor, position, Vector2(TOP_BUTTON_SIZE));
    Picture(object, UIArt::Circle(), WHITE, true);
    DropShadow(object);
    auto* button = object.AddComponent<Engine::Button>();
    Words(Filling(object, "Glyph"), glyph, TOP_BUTTON_SIZE * 0.55f, INK);
    return *button;
}

// A text-only button: a transparent face that still takes the touch.
Engine::Button& TextButton(GameObject& parent, std::string name, Vector2 position, Vector2 size) {
    GameObject& object = Placed(parent, std::move(name), CENTER, position, size);
    Picture(object, nullptr, CLEAR, true);
    auto* button = object.AddComponent<Engine::Button>();
    // No visual change on press, since the face is transparent.
    button->SetTransition(Engine::Button::Transition::None);
    return *button;
}

// Connects a click to a method of a page. The callback holds a handle rather than a bare pointer
// and asks it again on each click, so a click after the page is gone does nothing.
template <class T>
void Subscribe(Engine::Button& button, T& page, void (T::*handler)()) {
    const Engine::Handle<T> target(&page);
    button.onClick.Subscribe([target, handler] {
        if (T* p = target.Get()) (p->*handler)();
    });
}

// Gives every page its own canvas and raycaster, added before the page component itself, so the
// page finds both on its object.
template <class T>
T& AddPage(GameObject& canvas, std::string name) {
    GameObject& object = Filling(canvas, std::move(name));
    object.AddComponent<Engine::Canvas>();
    object.AddComponent<Engine::GraphicRaycaster>();
    return *object.AddComponent<T>();
}

// The balance at the top right corner, with an add button when asked.
CurrencyUIPanelSimple& CoinsPanel(GameObject& parent, bool withAddButton) {
    // The panel is 300 wide, or 384 with the add button. The position below is that of its centre,
    // so half the width is taken off to keep the right edge at the margin: -190 or -232 from the
    // corner.
    const float width = COINS_PANEL_WIDTH + (withAddButton ? ADD_BUTTON_SIZE : 0.0f);
    GameObject& object =
        Placed(parent, "Coins Panel", TOP_RIGHT, Vector2(-MARGIN - width * 0.5f, -MARGIN - COINS_PANEL_HEIGHT * 0.5f),
               Vector2(width, COINS_PANEL_HEIGHT));
    Picture(object, UIArt::RoundedRect(), PANEL_TINT, false);
    auto* panel = object.AddComponent<CurrencyUIPanelSimple>();
    panel->currencyType = CurrencyType::Coins;

    const float iconSize = COINS_PANEL_HEIGHT - 20.0f;
    // The icon is 90 units wide and starts 10 from the left edge, so its centre is at 55.
    GameObject& icon = Placed(object, "Icon", LEFT, Vector2(10.0f + iconSize * 0.5f, 0.0f), Vector2(iconSize));
    panel->icon = &Picture(icon, IconArt::Get("Coin"), WHITE, false);
    panel->icon->SetPreserveAspect(true);

    // Spans 110 to 290, ending where the add button begins: that one is 84 wide and ends 10 before
    // the edge of the 384 units. A wider amount would run under the button.
    GameObject& amount =
        Placed(object, "Amount", LEFT, Vector2(iconSize + 20.0f + 90.0f, 0.0f), Vector2(180.0f, COINS_PANEL_HEIGHT));
    panel->text = &Words(amount, "0", 64.0f, WHITE, TextAnchor::MiddleLeft);

    if (withAddButton) {
        GameObject& add = Placed(object, "Add Button", RIGHT, Vector2(-10.0f - ADD_BUTTON_SIZE * 0.5f, 0.0f),
                                 Vector2(ADD_BUTTON_SIZE));
        Picture(add, UIArt::Circle(), GREEN, true);
        panel->addButton = add.AddComponent<Engine::Button>();
        Words(Filling(add, "Plus"), "+", 72.0f, WHITE);
    }
    return *panel;
}

// The page content kept clear of cut-outs and the banner.
GameObject& SafeArea(GameObject& page, Engine::Handle<RectTransform>& field) {
    GameObject& area = Filling(page, "Safe Area");
    // Fills in the page's own field, so the page can fit the area to the screen later.
    field = &RectOf(area);
    return area;
}

// A full-screen dim behind a result page; it also keeps touches off the game.
GameObject& Backdrop(GameObject& page, Color color) {
    GameObject& dim = Filling(page, "Background");
    Picture(dim, nullptr, color, true);
    return dim;
}

// Main menu: tap anywhere to play, three side buttons at the right edge, the coin panel.
void BuildMainMenu(GameObject& canvas) {
    auto& menu = AddPage<UIMainMenu>(canvas, "Main Menu");
    GameObject& page = menu.GetGameObject();

    // Created before the other children so that it lies beneath them: the side and add buttons get
    // their own taps, and only the rest of the screen starts the game.
    GameObject& tapArea = Filling(page, "Tap Area");
    Picture(tapArea, nullptr, CLEAR, true);
    auto* tap = tapArea.AddComponent<Engine::Button>();
    tap->SetTransition(Engine::Button::Transition::None);
    Subscribe(*tap, menu, &UIMainMenu::TapToPlayButton);

    GameObject& area = SafeArea(page, menu.safeAreaRectTransform);
    menu.coinsPanel = &CoinsPanel(area, true);

    // One row of the table below. `button` refers to the field inside the menu, so what the loop
    // stores lands in the page itself.
    struct Side {
        UIMainMenuButton& button;
        const char* name;
        const char* glyph;
        const char* caption;
        Color color;
        float y;
    };
    // Steps of 220 between buttons 190 tall leave gaps of 30.
    const std::array<Side, 3> sides{{
        {menu.iapStoreButton, "Shop Button", "$", "SHOP", GOLD, 260.0f},
        {menu.noAdsButton, "No Ads Button", "AD", "NO ADS", CORAL, 40.0f},
        {menu.skinsButton, "Skins Button", "\u25C6", "SKINS", PURPLE, -180.0f},
    }};
    for (const Side& side : sides) {
        GameObject& object = Node(area, side.name);
        RectTransform& rect = RectOf(object);
        rect.SetAnchors(RIGHT, RIGHT);
        // Placed is not used here because it leaves the pivot at the centre. With the pivot on the
        // right edge, the x position is simply the distance of the button from the screen edge.
        rect.SetPivot(RIGHT);
        rect.SetSizeDelta(Vector2(SIDE_BUTTON_SIZE));
        rect.SetAnchoredPosition(Vector2(SIDE_BUTTON_X, side.y));
        Picture(object, UIArt::RoundedRect(), side.color, true);
        DropShadow(object);
        side.button.rect = &rect;
        side.button.button = object.AddComponent<Engine::Button>();
        // Both curves rise from 0 to 1 over a time from 0 to 1; the actual length of the slide is
        // kept apart from them in showHideDuration.
        side.button.showStoreAdButtonsCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        side.button.hideStoreAdButtonsCurve = Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
        side.button.showHideDuration = SIDE_BUTTON_SLIDE;
        Words(Placed(object, "Glyph", CENTER, Vector2(0.0f, 22.0f), Vector2(SIDE_BUTTON_SIZE, 110.0f)), side.glyph,
              80.0f, WHITE);
        Words(Placed(object, "Caption", BOTTOM, Vector2(0.0f, 38.0f), Vector2(SIDE_BUTTON_SIZE, 50.0f)), side.caption,
              36.0f, WHITE);
    }

    GameObject& tapToPlay = Placed(area, "Tap To Play", BOTTOM, Vector2(0.0f, 460.0f), Vector2(900.0f, 200.0f));
    menu.tapToPlayRect = &RectOf(tapToPlay);
    Words(tapToPlay, "TAP TO PLAY", 110.0f, WHITE);
    DropShadow(tapToPlay, Color(0.0f, 0.0f, 0.0f, 0.45f), Vector2(0.0f, -8.0f));
    if (std::shared_ptr<const Engine::Sprite> hand = IconArt::Get("Hand")) {
        GameObject& icon = Placed(tapToPlay, "Hand", CENTER, Vector2(250.0f, -150.0f), Vector2(150.0f));
        Picture(icon, std::move(hand), WHITE, false).SetPreserveAspect(true);
    }
}

// One part button: an underlay for toggles, the face (image, button, shadow) that moves down
// when pressed, the icon on it and the cooldown fill over it.
RoverPartButton& PartButton(GameObject& row, int index) {
    GameObject& root = Node(row, "Part Button " + std::to_string(index));
    // Taller than the face by its raised offset, so the root has room for both positions of the
    // face.
    RectOf(root).SetSizeDelta(Vector2(PART_BUTTON_SIZE, PART_BUTTON_SIZE + RoverPartButton::FACE_UP.y));
    auto* partButton = root.AddComponent<RoverPartButton>();

    GameObject& underlay = Placed(root, "Toggle Bottom", CENTER, Vector2(0.0f), Vector2(PART_BUTTON_SIZE));
    partButton->toggleBottomImage = &Picture(underlay, UIArt::Circle(), WHITE, false);

    // Starts in the lowered position. The icon and the progress fill are children of the face, so
    // they travel with it, while the underlay stays on the root.
    GameObject& face = Placed(root, "Face", CENTER, RoverPartButton::FACE_DOWN, Vector2(PART_BUTTON_SIZE));
    Picture(face, UIArt::Circle(), PART_FACE, true);
    auto* shadow = face.AddComponent<Engine::Shadow>();
    shadow->SetEffectDistance(PART_SHADOW_DISTANCE);
    // Keeps the shadow's strength independent of the face's own alpha.
    shadow->SetUseGraphicAlpha(false);
    partButton->buttonShadow = shadow;
    auto* button = face.AddComponent<Engine::Button>();
    partButton->button = button;
    // Press and release go to the face, which takes the touch; the part button listens there.
    auto* trigger = face.AddComponent<Engine::EventTrigger>();
    // A handle, so that touch events after the button's destruction are ignored, as in Subscribe.
    const Engine::Handle<RoverPartButton> target(partButton);
    trigger->AddListener(Engine::EventTriggerType::PointerDown, [target](Engine::PointerEventData&) {
        if (RoverPartButton* b = target.Get()) b->OnPressed();
    });
    trigger->AddListener(Engine::EventTriggerType::PointerUp, [target](Engine::PointerEventData&) {
        if (RoverPartButton* b = target.Get()) b->OnReleased();
    });
    Subscribe(*button, *partButton, &RoverPartButton::OnClick);

    GameObject& icon = Placed(face, "Icon", CENTER, Vector2(0.0f), Vector2(PART_ICON_SIZE));
    // No sprite at this point; the picture comes from a part record later.
    partButton->iconImage = &Picture(icon, nullptr, WHITE, false);
    partButton->iconImage->SetPreserveAspect(true);

    GameObject& progress = Placed(face, "Progress", CENTER, Vector2(0.0f), Vector2(PART_BUTTON_SIZE));
    Engine::Image& fill = Picture(progress, UIArt::Circle(), PROGRESS_TINT, false);
    // The cooldown is drawn as a circle sector that starts at the top, over the face and the icon.
    fill.SetType(Engine::Image::Type::Filled);
    fill.SetFillMethod(Engine::Image::FillMethod::Radial360);
    fill.SetFillOrigin(static_cast<int>(Engine::Image::Origin360::Top));
    partButton->progressImage = &fill;
    // Hidden at first, so the fill does not cover a button that has no cooldown running.
    progress.SetActive(false);
    return *partButton;
}

// What BuildGame hands on: the page goes to the level label builder and the slots to the caller of
// BuildMainCanvas. Both are references to components that belong to the canvas tree, not copies.
struct GamePage {
    UIGame& page;
    SlotsController& slots;
};

// In-game page: the touch area under everything, the slot panel, the part button row, the
// play button and the top bar.
GamePage BuildGame(GameObject& canvas) {
    auto& game = AddPage<UIGame>(canvas, "Game");
    GameObject& page = game.GetGameObject();
    // The rectangle of the root canvas, not that of the page.
    game.canvasRect = &RectOf(canvas);

    // The touch area: every other graphic here except the buttons lets touches through to it.
    GameObject& touchArea = Filling(page, "Touch Area");
    Picture(touchArea, nullptr, CLEAR, true);
    auto* touch = touchArea.AddComponent<UITouchHandler>();

    // The slots frame the part visuals, which the world camera draws beneath the UI.
    GameObject& panel = BottomStrip(page, "Slots Panel", SLOTS_PANEL_HEIGHT);
    auto* slots = panel.AddComponent<SlotsController>();
    slots->slotsParent = &RectOf(panel);
    touch->slotsController = slots;
    // Slots are stored from left to right, so an index in the list is also the position on screen.
    // Their bottom edges lie 220 below the top of the 300 unit panel, which is 80 above its lower
    // edge.
    for (int i = 0; i < SLOT_COUNT; ++i) {
        GameObject& slot = Node(panel, "Slot " + std::to_string(i));
        RectTransform& rect = RectOf(slot);
        rect.SetAnchors(TOP_LEFT, TOP_LEFT);
        rect.SetPivot(BOTTOM);
        rect.SetSizeDelta(Vector2(SLOT_SIZE));
        rect.SetAnchoredPosition(Vector2(SLOT_FIRST_X + SLOT_SPACING * static_cast<float>(i), SLOT_Y));
        slots->slots.push_back(&Picture(slot, UIArt::RoundedRect(), SLOT_TINT, false));
    }

    GameObject& row = BottomStrip(page, "Part Buttons", PART_BUTTONS_HEIGHT);
    // Parked one full height below the bottom edge, so the row is off the screen until it is moved
    // up.
    RectOf(row).SetAnchoredPosition(Vector2(0.0f, -PART_BUTTONS_HEIGHT));
    auto* layout = row.AddComponent<Engine::HorizontalLayoutGroup>();
    layout->SetSpacing(PART_BUTTON_SPACING);
    layout->SetChildAlignment(TextAnchor::MiddleCenter);
    // Without forced expansion the buttons keep their own size and gather in the middle, also when
    // only some of them are active.
    layout->SetChildForceExpandWidth(false);
    layout->SetChildForceExpandHeight(false);
    game.buttonsParent = &RectOf(row);
    for (int i = 0; i < PART_BUTTON_COUNT; ++i) game.partButtons.push_back(&PartButton(row, i));

    // The centre is at 300 + 140 = 440 and the button is 170 tall, so its lower edge at 355 stays
    // 55 above the slot panel.
    Engine::Button& play = CaptionButton(page, "Play Button", BOTTOM, Vector2(0.0f, SLOTS_PANEL_HEIGHT + 140.0f),
                                         Vector2(520.0f, 170.0f), GREEN, "PLAY", 96.0f);
    Subscribe(play, game, &UIGame::PlayButton);
    // Hidden from the start, as is the restart button below.
    play.GetGameObject().SetActive(false);
    game.playButton = &play;

    GameObject& area = SafeArea(page, game.safeAreaRectTransform);
    // Both round buttons share this line, 105 below the top. Their centres are at x 105 and 275,
    // which leaves one margin of 40 between them.
    const float topY = -MARGIN - TOP_BUTTON_SIZE * 0.5f;
    Engine::Button& menuButton =
        GlyphButton(area, "Menu Button", TOP_LEFT, Vector2(MARGIN + TOP_BUTTON_SIZE * 0.5f, topY), "\u2261");
    Subscribe(menuButton, game, &UIGame::MainMenuButton);
    Engine::Button& replay =
        GlyphButton(area, "Restart Button", TOP_LEFT, Vector2(2.0f * MARGIN + TOP_BUTTON_SIZE * 1.5f, topY), "\u21BB");
    Subscribe(replay, game, &UIGame::RestartLevel);
    replay.GetGameObject().SetActive(false);
    game.replayButton = &replay;
    game.coinsPanel = &CoinsPanel(area, false);
    return {game, *slots};
}

// The level label both the in-game page and the main menu show; it sits between them and the
// result pages, which dim it.
void BuildLevelLabel(GameObject& canvas, UIController& controller, UIGame& game) {
    GameObject& area = Filling(canvas, "Level Label Area");
    // The label belongs to no page, so no page field can carry its safe area; it is entered in the
    // controller's list instead.
    controller.notchSaveArea.safePanels.push_back(&RectOf(area));
    Engine::Text& label = Label(area, "Level Label", UILevelNumberText::LevelLabel(1), 100.0f, WHITE, TOP,
                                Vector2(0.0f, -260.0f), Vector2(800.0f, 140.0f));
    label.GetGameObject().AddComponent<UILevelNumberText>();
    game.levelText = &label;
}

// Level complete: title, the counted reward line, the multiply offer and the decline button.
void BuildComplete(GameObject& canvas) {
    auto& complete = AddPage<UIComplete>(canvas, "Complete");
    GameObject& page = complete.GetGameObject();
    // The fade is constructed around the backdrop object, so the backdrop has to exist first. It
    // is also the first child, which keeps it behind everything else on the page.
    complete.backgroundFade.emplace(Backdrop(page, DIM_COMPLETE));

    GameObject& area = SafeArea(page, complete.safeAreaRectTransform);
    complete.coinsPanelUI = &CoinsPanel(area, false);

    Engine::Text& title = Label(area, "Level Complete Label", "LEVEL COMPLETE!", 96.0f, GOLD, CENTER,
                                Vector2(0.0f, 520.0f), Vector2(1040.0f, 180.0f));
    complete.levelCompleteLabel.emplace(title);

    GameObject& reward = Placed(area, "Reward", CENTER, Vector2(0.0f, 170.0f), Vector2(520.0f, 180.0f));
    // The animation takes the parent of coin and amount, so both move as one.
    complete.rewardLabel.emplace(reward);
    if (std::shared_ptr<const Engine::Sprite> coin = IconArt::Get("Coin")) {
        GameObject& icon = Placed(reward, "Coin", LEFT, Vector2(80.0f, 0.0f), Vector2(140.0f));
        Picture(icon, std::move(coin), WHITE, false).SetPreserveAspect(true);
    }
    // In the 520 wide reward the amount fills 180 to 520 and the coin 10 to 150, so the two do not
    // overlap.
    GameObject& amount = Placed(reward, "Amount", RIGHT, Vector2(-170.0f, 0.0f), Vector2(340.0f, 180.0f));
    complete.rewardAmountText = &Words(amount, "+0", 130.0f, WHITE);
    DropShadow(amount);

    Engine::Button& multiply = CaptionButton(area, "Multiply Button", CENTER, Vector2(0.0f, -170.0f),
                                             Vector2(660.0f, 200.0f), GREEN, "\u25B6  CLAIM x3", 84.0f);
    complete.multiplyRewardButton = &multiply;

    Engine::Button& decline = TextButton(area, "No Thanks Button", Vector2(0.0f, -420.0f), Vector2(560.0f, 130.0f));
    complete.noThanksButton = &decline;
    complete.noThanksButtonText =
        &Words(Filling(decline.GetGameObject(), "Caption"), UIComplete::NO_THANKS_TEXT, 64.0f, WHITE);
}

// Game over: title, the skip offer (pulsing) and, after a delay, the decline button.
void BuildGameOver(GameObject& canvas) {
    auto& gameOver = AddPage<UIGameOver>(canvas, "Game Over");
    GameObject& page = gameOver.GetGameObject();
    // Unlike the complete page, this one places its widgets directly on the page and uses no safe
    // area.
    gameOver.backgroundFade.emplace(Backdrop(page, DIM_FAILED));
    gameOver.noThanksDelay = GAME_OVER_NO_THANKS_DELAY;

    Engine::Text& title = Label(page, "Level Failed Label", "LEVEL FAILED", 130.0f, CORAL, CENTER,
                                Vector2(0.0f, 450.0f), Vector2(1040.0f, 200.0f));
    gameOver.levelFailed.emplace(title);

    gameOver.continueButton = &CaptionButton(page, "Continue Button", CENTER, Vector2(0.0f, -80.0f),
                                             Vector2(680.0f, 210.0f), BLUE, "\u25B6  SKIP LEVEL", 84.0f);

    // Button and caption are separate siblings at one position, so the caption can be shown or
    // hidden by itself. It lies on top but takes no touches, so taps still reach the button; move
    // both together.
    const Vector2 declinePosition(0.0f, -380.0f);
    gameOver.noThanksButton = &TextButton(page, "No Thanks Button", declinePosition, Vector2(560.0f, 130.0f));
    Engine::Text& caption = Label(page, "No Thanks Label", UIComplete::NO_THANKS_TEXT, 64.0f, WHITE, CENTER,
                                  declinePosition, Vector2(560.0f, 130.0f));
    gameOver.noThanksText = &caption.GetGameObject();
}

// The hand's press: the "Mouse Down" flag squeezes it.
std::shared_ptr<const Engine::AnimatorController> PointerPress() {
    // A clip that holds one scale throughout. Its curves address the child by the name "Hand", so
    // that name must match the node created in BuildPointerOverlay.
    auto pose = [](const char* name, float scale) {
        auto clip = std::make_shared<Engine::AnimationClip>(name);
        clip->AddCurve("Hand", Engine::AnimatedProperty::LocalScaleX,
                       Engine::AnimationCurve::Constant(0.0f, 0.1f, scale));
        clip->AddCurve("Hand", Engine::AnimatedProperty::LocalScaleY,
                       Engine::AnimationCurve::Constant(0.0f, 0.1f, scale));
        return clip;
    };
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddParameter("Mouse Down", Engine::AnimatorParameterType::Bool);
    const int up = controller->AddState("Up", pose("Up", 1.0f));
    const int down = controller->AddState("Down", pose("Down", POINTER_PRESSED_SCALE));
    // The two transitions test the same flag in opposite ways, so the state follows the flag: 0.85
    // of full size while it is set, full size otherwise.
    controller->AddTransition(up, down).When(Engine::AnimatorConditionMode::If, "Mouse Down");
    controller->AddTransition(down, up).When(Engine::AnimatorConditionMode::IfNot, "Mouse Down");
    return controller;
}

// The demo pointer: its own canvas over everything, no raycaster, so it never takes a touch.
void BuildPointerOverlay(GameObject& canvas) {
    GameObject& overlay = Filling(canvas, "Creatives Pointer");
    auto* layer = overlay.AddComponent<Engine::Canvas>();
    // Without the override the nested canvas would keep its parent's order and the sorting order
    // below would have no effect.
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(POINTER_SORTING_ORDER);

    GameObject& container = Filling(overlay, "Pointer Container");
    GameObject& click = Placed(container, "Click", CENTER, Vector2(0.0f), Vector2(RIPPLE_SIZE));
    Engine::Image& ripple = Picture(click, UIArt::Ring(), WHITE, false);
    // The ripple stays hidden until a click is to be shown.
    click.SetActive(false);

    // Below the screen until a mouse moves: without one the hand stays out of sight.
    GameObject& holder =
        Placed(container, "Pointer", BOTTOM, Vector2(0.0f, -2.0f * POINTER_SIZE), Vector2(POINTER_SIZE));
    // The hand is a child of its own because the holder is what moves across the screen, while the
    // animation scales only the hand.
    GameObject& hand = Placed(holder, "Hand", CENTER, Vector2(0.0f), Vector2(POINTER_SIZE));
    std::shared_ptr<const Engine::Sprite> handSprite = IconArt::Get("Hand");
    // Remembered before the sprite is moved away. The arguments of the call below may be evaluated
    // in any order, so testing the pointer there could see it already empty. Without a hand
    // picture a slightly transparent circle takes its place.
    const bool drawnHand = handSprite != nullptr;
    Engine::Image& pointer = Picture(hand, drawnHand ? std::move(handSprite) : UIArt::Circle(),
                                     drawnHand ? WHITE : Color(1, 1, 1, 0.8f), false);
    pointer.SetPreserveAspect(true);
    DropShadow(hand);

    auto* animator = holder.AddComponent<Engine::Animator>();
    animator->SetController(PointerPress());
    // Runs on unscaled time, so the press still plays when the game's time is slowed or stopped.
    animator->SetUpdateMode(Engine::AnimatorUpdateMode::UnscaledTime);

    auto* controller = overlay.AddComponent<CreativesPointerController>();
    // The references are set after all parts exist, as the controller needs both the holder to
    // move and the animator to press.
    controller->pointerContainerObject = &container;
    controller->pointerAnimator = animator;
    controller->pointerHolderRectTransform = &RectOf(holder);
    controller->pointerImage = &pointer;
    controller->clickImage = &ripple;
}

// The coin icon is drawn by code; panels and the coin cloud take it from the currency record.
void GiveCurrencyIcons() {
    // Works on references, so the icon stays in the shared records. A record that already has one
    // keeps it, which also makes a repeated call harmless.
    for (Currency& currency : CurrencyController::Currencies())
        if (!currency.icon && currency.CurrencyType() == CurrencyType::Coins) currency.icon = IconArt::Get("Coin");
}

}  // namespace

// Creates the canvas with all pages and returns its controller and the slots. The calls set the
// stacking from back to front: game, main menu, level label, result pages, pointer.
PageTemplates::GameCanvas PageTemplates::BuildMainCanvas() {
    // Comes first so that the coin record has its icon before any page is built.
    GiveCurrencyIcons();
    // Every component wakes once the whole canvas is wired.
    GameObject::ConstructionScope scope;
    GameObject& canvas = *GameObject::Create<RectTransform>("Main Canvas");
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::CanvasScaler>();
    canvas.AddComponent<Engine::GraphicRaycaster>();
    auto* controller = canvas.AddComponent<UIController>();
    controller->currencyCloud = std::make_unique<FloatingCloud>();

    // Kept because later steps need it: the label builder stores its text in this page, and the
    // slots are part of the result.
    const GamePage game = BuildGame(canvas);
    BuildMainMenu(canvas);
    BuildLevelLabel(canvas, *controller, game.page);
    BuildComplete(canvas);
    BuildGameOver(canvas);
    BuildPointerOverlay(canvas);
    return {controller, &game.slots};
}

}  // namespace Kelvane
