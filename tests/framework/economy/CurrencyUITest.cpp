/*
 * Drives the currency widgets through the real controller: a balance is changed with Set, Add or
 * Substract, and the tests read back text, sprites, alpha and size. The fixtures build on one
 * another, from two currencies with icons, to a pay button, to a stack of panels made from a
 * template. Listener counts on each currency show whether a widget has let go after being
 * disabled, switched or destroyed. Fades and delays move on only when a test calls Advance, so the
 * checks on shown and hidden panels depend on the frames run before them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/economy/CurrencyAmount.h"
#include "framework/economy/CurrencyController.h"
#include "framework/economy/CurrencyUI.h"
#include "framework/economy/CurrencyUIController.h"
#include "framework/economy/CurrencyUIPanelSimple.h"
#include "framework/economy/UICurrencyButton.h"
#include "tests/framework/economy/CurrencyFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::GameObject;
using Engine::RectTransform;

// Each call makes a separate sprite, so comparing pointers is enough to tell the icons and button
// looks apart.
std::shared_ptr<Engine::Sprite> MakeSprite() { return Engine::Sprite::Create(std::make_shared<Engine::Texture>(4, 4)); }

// Without a parent the node is created with a null parent transform. Every node gets a
// RectTransform in place of a plain transform, as UI components are laid out by it.
GameObject& MakeNode(const std::string& name, GameObject* parent = nullptr) {
    return *GameObject::Create<RectTransform>(name, parent ? &parent->GetTransform() : nullptr);
}

template <class T>
T* MakeChild(const std::string& name, GameObject& parent) {
    return MakeNode(name, &parent).AddComponent<T>();
}

// The type must be in the controller's database, since the currency found is used without a null
// check.
int Subscribers(CurrencyType type) { return CurrencyController::GetCurrency(type)->OnCurrencyChanged.Count(); }

// Coins and gems with icons of their own; the coins start at 1500, the gems at 3.
class CurrencyUITest : public CurrencyTest {
protected:
    // The icons are set on the records before Database receives them, because it takes the list by
    // value and later edits to `coins` or `gems` would not reach the controller.
    void SetUp() override {
        CurrencyTest::SetUp();
        Currency coins = Record(CurrencyType::Coins, 1500);
        coins.icon = coinIcon;
        Currency gems = Record(GEMS, 3);
        gems.icon = gemIcon;
        CurrencyController::Init(Database({coins, gems}));
    }

    // Member initialisers run when the fixture is constructed, so both icons exist by the time
    // SetUp uses them.
    std::shared_ptr<Engine::Sprite> coinIcon = MakeSprite();
    std::shared_ptr<Engine::Sprite> gemIcon = MakeSprite();
};

using CurrencyUIPanelSimpleTest = CurrencyUITest;

// The scope lives until the return, so the flag, text and icon are all assigned inside it. The
// tests read the panel straight afterwards without calling Init, which means it needs these fields
// as soon as its creation completes.
CurrencyUIPanelSimple& MakePanel(bool useFormattedAmount = true) {
    GameObject::ConstructionScope scope;
    GameObject& root = MakeNode("Balance");
    auto* panel = root.AddComponent<CurrencyUIPanelSimple>();
    panel->useFormattedAmount = useFormattedAmount;
    panel->text = MakeChild<Engine::Text>("Amount", root);
    panel->icon = MakeChild<Engine::Image>("Icon", root);
    return *panel;
}

TEST_F(CurrencyUIPanelSimpleTest, OnCreationShowsTheIconAndFollowsTheBalance) {
    CurrencyUIPanelSimple& panel = MakePanel();
    EXPECT_EQ(panel.Currency(), CurrencyController::GetCurrency(CurrencyType::Coins));
    EXPECT_EQ(panel.Icon(), coinIcon);
    EXPECT_EQ(panel.RectTransform(), &panel.GetTransform());
    EXPECT_EQ(panel.Text(), "1.5K");
    CurrencyController::Add(CurrencyType::Coins, 500);
    EXPECT_EQ(panel.Text(), "2K");

    // A panel made later starts from the current balance, 1500 + 500, and writes it in full when
    // formatting is off.
    CurrencyUIPanelSimple& plain = MakePanel(false);
    EXPECT_EQ(plain.Text(), "2000");
    CurrencyController::Substract(CurrencyType::Coins, 1);
    EXPECT_EQ(plain.Text(), "1999");
}

// A change made while disabled leaves the old text, 1.5K. The second Activate must not add a
// second listener, hence the count of 1. The last text is 8 because the panel picks up the real
// balance, 7 + 1, and not the one it last showed.
TEST_F(CurrencyUIPanelSimpleTest, DisableStopsFollowingUntilActivated) {
    CurrencyUIPanelSimple& panel = MakePanel();
    panel.Disable();
    CurrencyController::Set(CurrencyType::Coins, 7);
    EXPECT_EQ(panel.Text(), "1.5K");
    panel.Activate();
    panel.Activate();
    EXPECT_EQ(Subscribers(CurrencyType::Coins), 1);
    CurrencyController::Add(CurrencyType::Coins, 1);
    EXPECT_EQ(panel.Text(), "8");
}

// Switching has to drop the coins listener as well as add one for gems. Otherwise the 10 coins
// added below would overwrite the gem amount; the text stays 3 and then follows the gems to 13.
TEST_F(CurrencyUIPanelSimpleTest, InitWithATypeSwitchesToThatCurrency) {
    CurrencyUIPanelSimple& panel = MakePanel();
    panel.Init(GEMS);
    EXPECT_EQ(panel.Text(), "3");
    EXPECT_EQ(panel.Icon(), gemIcon);
    EXPECT_EQ(Subscribers(CurrencyType::Coins), 0);
    CurrencyController::Add(CurrencyType::Coins, 10);
    EXPECT_EQ(panel.Text(), "3");
    CurrencyController::Add(GEMS, 10);
    EXPECT_EQ(panel.Text(), "13");
}

TEST_F(CurrencyUIPanelSimpleTest, SetAmountShowsAGivenNumber) {
    CurrencyUIPanelSimple& panel = MakePanel();
    // The flag passed here decides the form by itself: the panel was made with formatting on, yet
    // the second call writes all five digits.
    panel.SetAmount(12345, true);
    EXPECT_EQ(panel.Text(), "12.3K");
    panel.SetAmount(12345, false);
    EXPECT_EQ(panel.Text(), "12345");
}

TEST_F(CurrencyUIPanelSimpleTest, ADestroyedPanelNoLongerListens) {
    CurrencyUIPanelSimple& panel = MakePanel();
    Engine::Object::DestroyImmediate(&panel.GetGameObject());
    EXPECT_EQ(Subscribers(CurrencyType::Coins), 0);
    // Nothing is checked after this call: a listener left behind would run on the destroyed panel,
    // so getting through it is the test.
    CurrencyController::Add(CurrencyType::Coins, 1);
}

// A pay button with its price label and currency icon under one fading group.
class UICurrencyButtonTest : public CurrencyUITest {
protected:
    // The label and currency icon sit under "Price", whose group fades them together, while the
    // button's own image stays on the root and changes by sprite or colour. All references are
    // assigned inside the scope, as in MakePanel. Init is left to the test, which chooses the
    // price.
    UICurrencyButton& MakeButton(UICurrencyButton::DisableMode mode) {
        GameObject::ConstructionScope scope;
        GameObject& root = MakeNode("Buy");
        auto* payButton = root.AddComponent<UICurrencyButton>();
        payButton->disableMode = mode;
        payButton->activeButtonSprite = activeSprite;
        payButton->disabledButtonSprite = disabledSprite;
        payButton->activeButtonColor = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
        payButton->disabledButtonColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
        payButton->buttonImage = root.AddComponent<Engine::Image>();
        payButton->button = root.AddComponent<Engine::Button>();
        GameObject& price = MakeNode("Price", &root);
        payButton->textAndIconCanvasGroup = price.AddComponent<Engine::CanvasGroup>();
        payButton->buttonText = MakeChild<Engine::Text>("Amount", price);
        payButton->currencyImage = MakeChild<Engine::Image>("Icon", price);
        return *payButton;
    }

    std::shared_ptr<Engine::Sprite> activeSprite = MakeSprite();
    std::shared_ptr<Engine::Sprite> disabledSprite = MakeSprite();
};

TEST_F(UICurrencyButtonTest, ATooHighPriceDimsTheButtonUntilTheBalanceReachesIt) {
    for (const auto mode : {UICurrencyButton::DisableMode::Sprite, UICurrencyButton::DisableMode::Color}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // The balance is put back to 3 because the previous mode leaves it at 1199.
        CurrencyController::Set(GEMS, 3);
        UICurrencyButton& payButton = MakeButton(mode);
        payButton.Init(CurrencyAmount(GEMS, 1200));
        EXPECT_EQ(payButton.buttonText->GetText(), "1.2K");
        EXPECT_EQ(payButton.currencyImage->GetSprite(), gemIcon);

        // Checks the whole look at once: whether the button reacts, the group's alpha of 1 or 0.6,
        // and either the sprite or the colour, depending on the mode.
        const auto expectLook = [&](bool affordable) {
            EXPECT_EQ(payButton.button->Interactable(), affordable);
            EXPECT_FLOAT_EQ(payButton.textAndIconCanvasGroup->Alpha(), affordable ? 1.0f : 0.6f);
            if (payButton.IsSpriteMode())
                EXPECT_EQ(payButton.buttonImage->GetSprite(), affordable ? activeSprite : disabledSprite);
            else
                EXPECT_EQ(payButton.buttonImage->GetColor(),
                          affordable ? payButton.activeButtonColor : payButton.disabledButtonColor);
        };
        expectLook(false);
        // 3 + 1197 is exactly the price of 1200, so an equal balance counts as enough. Taking one
        // away gives 1199 and dims the button again.
        CurrencyController::Add(GEMS, 1197);
        expectLook(true);
        CurrencyController::Substract(GEMS, 1);
        expectLook(false);
    }
}

TEST_F(UICurrencyButtonTest, AClickBuysOnlyWithEnoughCurrency) {
    UICurrencyButton& payButton = MakeButton(UICurrencyButton::DisableMode::Sprite);
    // The type is set on the field because the Init calls below pass only a price.
    payButton.currencyType = CurrencyType::Coins;
    payButton.analyticsSink = "skin";
    int purchases = 0;
    payButton.Purchased.Subscribe([&purchases] { ++purchases; });
    // A price set again keeps one click listener, so a click never charges twice.
    payButton.Init(2000);
    payButton.Init(1000);

    // The first click takes 1000 of the 1500 coins. The second finds 500, below the price, so it
    // neither charges nor raises Purchased.
    payButton.button->onClick.Invoke();
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 500);
    EXPECT_EQ(purchases, 1);
    payButton.button->onClick.Invoke();
    EXPECT_EQ(CurrencyController::Get(CurrencyType::Coins), 500);
    EXPECT_EQ(purchases, 1);
}

TEST_F(UICurrencyButtonTest, ADisabledButtonDoesNotFollowTheBalance) {
    UICurrencyButton& payButton = MakeButton(UICurrencyButton::DisableMode::Sprite);
    payButton.Init(2000, CurrencyType::Coins);
    payButton.SetEnabled(false);
    EXPECT_EQ(Subscribers(CurrencyType::Coins), 0);
    // The balance reaches the price, 1500 + 500 = 2000, but the button has no listener and keeps
    // its unaffordable state.
    CurrencyController::Add(CurrencyType::Coins, 500);
    EXPECT_FALSE(payButton.button->Interactable());
    payButton.SetEnabled(true);
    // Adding 0 keeps the balance at 2000. The check follows this call, so the test does not
    // require that enabling alone refreshes the button.
    CurrencyController::Add(CurrencyType::Coins, 0);
    EXPECT_TRUE(payButton.button->Interactable());

    Engine::Object::DestroyImmediate(&payButton.GetGameObject());
    EXPECT_EQ(Subscribers(CurrencyType::Coins), 0);
}

// The multi-currency stack with pooled panels under one container.
class CurrencyUIControllerTest : public CurrencyUITest {
protected:
    // The template is registered under the name that MakeStack and the static panel test look up,
    // so it has to exist before either of them runs. The builder wires each reference a CurrencyUI
    // uses to components on the same root or its children, so every copy is complete in itself.
    void SetUp() override {
        CurrencyUITest::SetUp();
        Engine::Template::Register("Currency Panel", [](GameObject& root) {
            root.UseTransform<RectTransform>();
            auto* panel = root.AddComponent<CurrencyUI>();
            panel->rectTransform = &root.UseTransform<RectTransform>();
            panel->canvasGroup = root.AddComponent<Engine::CanvasGroup>();
            panel->layoutElement = root.AddComponent<Engine::LayoutElement>();
            panel->text = MakeChild<Engine::Text>("Amount", root);
            panel->icon = MakeChild<Engine::Image>("Icon", root);
        });
    }

    // The panels get a node of their own below the stack. Init is not called here, which lets a
    // test change balances or the database before the first panels are chosen.
    CurrencyUIController& MakeStack(std::vector<CurrencyUIController::StaticCurrencyUI> staticPanels = {}) {
        GameObject& root = MakeNode("Currencies");
        auto* stack = root.AddComponent<CurrencyUIController>();
        stack->panelObject = Engine::Template::Find("Currency Panel");
        stack->parentTrasnform = &MakeNode("Panels", &root).GetTransform();
        stack->staticPanels = std::move(staticPanels);
        return *stack;
    }

    // The alpha must be exactly 1, so a panel still fading in or out does not count as shown. A
    // null panel is simply not shown, which lets callers pass a lookup result directly.
    static bool Shown(const CurrencyUI* panel) {
        return panel && panel->GetGameObject().ActiveSelf() && panel->canvasGroup->Alpha() == 1.0f;
    }
};

// With coins at 0 and gems at 3, Init makes a panel for gems alone. The 0.4 s outlasts the 0.3 s
// fade. The widths match GetPanelSize at one less than the text's length: "3" gives index 0 and
// 200, "1.5K" gives index 3 and 268.
TEST_F(CurrencyUIControllerTest, InitShowsCurrenciesWithABalanceAndAChangeBringsInTheOthers) {
    CurrencyController::Set(CurrencyType::Coins, 0);
    CurrencyUIController& stack = MakeStack();
    stack.Init(CurrencyController::Currencies());
    EXPECT_EQ(stack.GetCurrencyUI(CurrencyType::Coins), nullptr);
    CurrencyUI* gems = stack.GetCurrencyUI(GEMS);
    ASSERT_NE(gems, nullptr);
    Advance(0.4f);
    EXPECT_TRUE(Shown(gems));
    EXPECT_EQ(gems->text->GetText(), "3");
    EXPECT_EQ(gems->icon->GetSprite(), gemIcon);
    EXPECT_EQ(gems->rectTransform->SizeDelta().x, 200.0f);

    CurrencyController::Add(CurrencyType::Coins, 1500);
    CurrencyUI* coins = stack.GetCurrencyUI(CurrencyType::Coins);
    ASSERT_NE(coins, nullptr);
    Advance(0.4f);
    EXPECT_TRUE(Shown(coins));
    EXPECT_EQ(coins->text->GetText(), "1.5K");
    EXPECT_EQ(coins->rectTransform->SizeDelta().x, 268.0f);
    // A panel brought in by a change goes after those already in the container.
    EXPECT_EQ(coins->GetTransform().GetSiblingIndex(), stack.PanelsParent()->ChildCount() - 1);
}

TEST_F(CurrencyUIControllerTest, APanelAtZeroHidesAfterADelayThatANewBalanceCancels) {
    CurrencyUIController& stack = MakeStack();
    stack.Init(CurrencyController::Currencies());
    CurrencyUI* gems = stack.GetCurrencyUI(GEMS);
    ASSERT_NE(gems, nullptr);

    CurrencyController::Set(GEMS, 0);
    Advance(3.0f);
    CurrencyController::Add(GEMS, 1);
    // This wait starts at the new balance and is longer than the whole delay, so the panel
    // survives only if the first countdown was cancelled rather than restarted.
    Advance(CurrencyUIController::DISALBE_PANEL_IN_SECONDS + 1.0f);
    EXPECT_TRUE(Shown(gems));
    EXPECT_EQ(gems->text->GetText(), "1");

    CurrencyController::Set(GEMS, 0);
    // Stopping 0.2 s short shows that the full delay is kept. The next second runs 0.8 s past it,
    // enough for the fade and the collapse, 0.6 s together.
    Advance(CurrencyUIController::DISALBE_PANEL_IN_SECONDS - 0.2f);
    EXPECT_TRUE(Shown(gems));
    // The fade and the collapse of the row take 0.3 s each.
    Advance(1.0f);
    // Once hidden, the panel is off the stack's list, but its object is only inactive, so `gems`
    // can still be read and compared.
    EXPECT_EQ(stack.GetCurrencyUI(GEMS), nullptr);
    EXPECT_FALSE(gems->GetGameObject().ActiveSelf());
    EXPECT_EQ(gems->layoutElement->PreferredHeight(), 0.0f);

    // The hidden copy is free again, so the next change takes it back, whole.
    CurrencyController::Add(GEMS, 2);
    EXPECT_EQ(stack.GetCurrencyUI(GEMS), gems);
    Advance(0.4f);
    EXPECT_TRUE(Shown(gems));
    // The collapse took the row's height to 0, so reuse has to restore it along with the alpha;
    // otherwise the panel would return with no room in the layout.
    EXPECT_EQ(gems->layoutElement->PreferredHeight(), 115.0f);
}

TEST_F(CurrencyUIControllerTest, ACurrencyDisplayedAlwaysKeepsItsPanelAtZero) {
    // The fixture has already started the controller with two currencies, so it is unloaded before
    // a database with displayAlways set takes over.
    CurrencyController::UnloadStatic();
    CurrencyController::Init(Database({Record(CurrencyType::Coins, 0, true)}));
    CurrencyUIController& stack = MakeStack();
    stack.Init(CurrencyController::Currencies());
    CurrencyController::Set(CurrencyType::Coins, 0);
    Advance(CurrencyUIController::DISALBE_PANEL_IN_SECONDS + 1.0f);
    EXPECT_TRUE(Shown(stack.GetCurrencyUI(CurrencyType::Coins)));
}

// A panel given in the static list is used for its currency in place of a pooled copy. Unlike a
// pooled one, it is still returned by GetCurrencyUI after hiding, although its object is inactive,
// and the next change shows that same object again.
TEST_F(CurrencyUIControllerTest, AStaticPanelStaysListedAndComesBack) {
    CurrencyUI* placed = Engine::Template::Find("Currency Panel").Instantiate()->GetComponent<CurrencyUI>();
    ASSERT_NE(placed, nullptr);
    CurrencyUIController& stack = MakeStack({{GEMS, placed}});
    stack.Init(CurrencyController::Currencies());
    EXPECT_EQ(stack.GetCurrencyUI(GEMS), placed);

    CurrencyController::Set(GEMS, 0);
    Advance(CurrencyUIController::DISALBE_PANEL_IN_SECONDS + 1.0f);
    EXPECT_EQ(stack.GetCurrencyUI(GEMS), placed);
    EXPECT_FALSE(placed->GetGameObject().ActiveSelf());
    CurrencyController::Add(GEMS, 4);
    Advance(0.4f);
    EXPECT_TRUE(Shown(placed));
    EXPECT_EQ(placed->text->GetText(), "4");
}

// One listener per currency is expected while the stack lives. Coins are checked after destruction
// too, because the stack must let go of every currency it followed and not just the first.
TEST_F(CurrencyUIControllerTest, ADestroyedStackStopsListening) {
    CurrencyUIController& stack = MakeStack();
    stack.Init(CurrencyController::Currencies());
    EXPECT_EQ(Subscribers(GEMS), 1);
    Engine::Object::DestroyImmediate(&stack.GetGameObject());
    EXPECT_EQ(Subscribers(GEMS), 0);
    EXPECT_EQ(Subscribers(CurrencyType::Coins), 0);
}

}  // namespace
}  // namespace Kelvane::Testing
