/*
 * Checks the page controller's whole life cycle, from registration through showing, hiding,
 * pop-ups and cached pages to its own destruction, using fake pages built from templates.
 * CreateController instantiates the main canvas, applies optional settings, then calls Init and
 * InitPages in that order; after that the tests go mostly through the controller's static
 * functions. Showing or hiding a page starts a fade, and the fade's completion callback reports
 * back to the controller, so tests must step time before a page counts as opened or closed. The
 * journal, the probes' state lists and the captured log record what happened along the way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ICurrencyCloud.h"
#include "framework/ui/IPausePopup.h"
#include "framework/ui/IPopupWindow.h"
#include "framework/ui/IUIPageElement.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIFadeAnimation.h"
#include "framework/ui/UIPage.h"
#include "tests/framework/ui/UITestFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::GameObject;
using Engine::LogLevel;

constexpr float ANIMATION_TIME = 0.5f;

// What pages and elements did, in order, across a test.
std::vector<std::string>& Journal() {
    // One list serves every test in the process, which is why SetUp clears it; entries from an
    // earlier test would otherwise shift the order being compared.
    static std::vector<std::string> journal;
    return journal;
}

// A child element that records what its page tells it.
class ElementProbe final : public Engine::Component, public IUIPageElement {
public:
    void Init(UIPage& page) override {
        owner = &page;
        Journal().push_back(GetGameObject().Name() + ".Init");
    }
    // Appends rather than overwrites, so a test can tell one notification from several and see
    // their order.
    void OnPageStateChanged(bool state) override { states.push_back(state); }

    UIPage* owner = nullptr;
    std::vector<bool> states;
};

// A page that fades in and out over ANIMATION_TIME (unscaled) and reports back at the end.
class AnimatedPage : public UIPage {
public:
    void Init() override {
        ++initCalls;
        Journal().push_back(GetGameObject().Name() + ".Init");
        // The fade exists from here on; playing a show or hide before Init would dereference a
        // null pointer.
        fade = std::make_unique<UIFadeAnimation>(GetGameObject());
    }
    void PlayShowAnimation() override {
        ++showCalls;
        // The page itself has to announce the end of its animation. Without this call in the
        // completion callback, PageOpened would not be raised after the fade.
        fade->Show(ANIMATION_TIME, 0.0f, false, [this] { UIController::OnPageOpened(*this); });
    }
    void PlayHideAnimation() override {
        // The closing counterpart: the canvas stays enabled and hide callbacks wait until this
        // report arrives.
        fade->Hide(ANIMATION_TIME, 0.0f, false, [this] { UIController::OnPageClosed(*this); });
    }

    int initCalls = 0;
    int showCalls = 0;

private:
    std::unique_ptr<UIFadeAnimation> fade;
};

// The subclasses are empty because the type alone matters: the controller looks pages up by their
// typeid, so two pages of one type would collide.
class MenuPage final : public AnimatedPage {};
class GamePage final : public AnimatedPage {};
class StorePage final : public AnimatedPage {};
// No template builds this page, so it stands for a type the controller has no knowledge of.
class UnknownPage final : public AnimatedPage {};
class RewardPopup final : public AnimatedPage, public IPopupWindow {
public:
    bool IsOpened() const override { return IsPageDisplayed(); }
};
// Carrying IPausePopup as well is what makes this pop-up stop the clock; RewardPopup lacks it and
// leaves time running.
class PausePopup final : public AnimatedPage, public IPopupWindow, public IPausePopup {
public:
    bool IsOpened() const override { return IsPageDisplayed(); }
};
class SettingsPopup final : public AnimatedPage, public IPopupWindow, public IPausePopup {
public:
    bool IsOpened() const override { return IsPageDisplayed(); }
};

class FakeCloud final : public ICurrencyCloud {
public:
    explicit FakeCloud(std::vector<std::string>& calls) : calls(calls) {}
    void Init() override { calls.push_back("Init"); }
    void Clear() override { calls.push_back("Clear"); }

private:
    // Held by reference, so the vector must outlive the fake, including the Clear call made while
    // the controller is being destroyed.
    std::vector<std::string>& calls;
};

// A page object: its own canvas (with `sortingOrder`), a raycaster, a panel image and an
// element probe named after the page.
template <class TPage>
void BuildPage(GameObject& root, int sortingOrder = 0) {
    root.UseTransform<Engine::RectTransform>().FillParent();
    root.AddComponent<Engine::Canvas>()->SetSortingOrder(sortingOrder);
    root.AddComponent<Engine::GraphicRaycaster>();
    GameObject* panel = GameObject::Create<Engine::RectTransform>("Panel", &root.GetTransform());
    panel->AddComponent<Engine::Image>();
    GameObject* element = GameObject::Create<Engine::RectTransform>(root.Name() + " Element", &root.GetTransform());
    auto* probe = element->AddComponent<ElementProbe>();
    // The probe is created before the page so that it can be registered with it here. Nothing is
    // initialised yet; that waits for InitPages.
    root.AddComponent<TPage>()->registeredElements.emplace_back(probe);
}

template <class TPage>
TPage& PageOf(GameObject& object) {
    return *object.GetComponent<TPage>();
}

// Dereferences the lookup unchecked, so it suits pages made by BuildPage, which gives them a
// probe.
ElementProbe& ProbeOf(const UIPage& page) { return *page.GetGameObject().GetComponentInChildren<ElementProbe>(true); }

class UIControllerTest : public UITestFixture {
protected:
    void SetUp() override {
        UITestFixture::SetUp();
        // The base SetUp has already reset the static facades; the templates below must be
        // registered before any test instantiates the main canvas.
        Journal().clear();
        Engine::Template::Register("Menu", [](GameObject& root) { BuildPage<MenuPage>(root); });
        Engine::Template::Register("Game", [](GameObject& root) { BuildPage<GamePage>(root); });
        Engine::Template::Register("Reward", [](GameObject& root) { BuildPage<RewardPopup>(root); });
        Engine::Template::Register("Pause", [](GameObject& root) { BuildPage<PausePopup>(root); });
        Engine::Template::Register("Settings", [](GameObject& root) { BuildPage<SettingsPopup>(root); });
        // Store is registered as a template but left out of the main canvas, so it can appear just
        // as a cached page. Its sorting order of 7 differs from the default 0, which makes it
        // recognisable later.
        Engine::Template::Register("Store", [](GameObject& root) { BuildPage<StorePage>(root, 7); });
        // The main canvas with the pages placed under it, in this order.
        Engine::Template::Register("Main Canvas", [](GameObject& root) {
            root.UseTransform<Engine::RectTransform>();
            root.AddComponent<Engine::Canvas>();
            root.AddComponent<Engine::CanvasScaler>();
            root.AddComponent<Engine::GraphicRaycaster>();
            root.AddComponent<UIController>();
            // The order of this list becomes the child order and so the index in Pages(): Menu is
            // 0, Game is 1 and Settings is 4.
            for (const char* page : {"Menu", "Game", "Reward", "Pause", "Settings"})
                Engine::Instantiate(page, &root.GetTransform());
        });
    }

    // Builds the main canvas and initialises the controller as the game controller does;
    // `configure` sets its authored fields first.
    UIController& CreateController(const std::function<void(UIController&)>& configure = {}) {
        GameObject* root = Engine::Instantiate("Main Canvas");
        UIController& controller = *root->GetComponent<UIController>();
        // Must come before Init, which is when settings such as the currency cloud are taken up;
        // the cloud's own Init has already run once this function returns.
        if (configure) configure(controller);
        controller.Init();
        controller.InitPages();
        return controller;
    }

    template <class TPage>
    static TPage& Page() {
        // GetPage returns null for a type it can't supply, so use this for pages that are
        // registered or properly cached.
        return *UIController::GetPage<TPage>();
    }

    // Shows a page and lets its show animation finish.
    template <class TPage>
    static TPage& Open() {
        UIController::ShowPage<TPage>();
        // A single step as long as the fade completes it, so the page returned has already been
        // reported as opened. This works while the clock is stopped too, because the fades run on
        // unscaled time.
        Step(ANIMATION_TIME);
        return Page<TPage>();
    }

    Engine::LogCapture log;
};

TEST_F(UIControllerTest, InitRegistersThePagesUnderTheControllerInChildOrder) {
    const UIController& controller = CreateController();

    // Five pages, matching the five names placed under the main canvas; Store is not among them.
    ASSERT_EQ(controller.Pages().size(), 5u);
    EXPECT_EQ(controller.Pages()[0].Get(), &Page<MenuPage>());
    EXPECT_EQ(controller.Pages()[1].Get(), &Page<GamePage>());
    EXPECT_EQ(controller.Pages()[4].Get(), &Page<SettingsPopup>());
    EXPECT_EQ(controller.PagesLink().at(typeid(GamePage)).Get(), &Page<GamePage>());
    EXPECT_TRUE(UIController::HasPage<MenuPage>());
    EXPECT_FALSE(UIController::HasPage<StorePage>()) << "cached pages are not registered until built";
    EXPECT_EQ(UIController::MainCanvas(), controller.GetComponent<Engine::Canvas>());
}

TEST_F(UIControllerTest, ADuplicatePageTypeIsLoggedAndTheFirstIsKept) {
    GameObject* root = Engine::Instantiate("Main Canvas");
    // The canvas is built by hand instead of through CreateController because the second menu has
    // to be in place before Init collects the pages. As the last child it is met after the
    // original.
    GameObject* duplicate = Engine::Instantiate("Menu", &root->GetTransform());
    root->GetComponent<UIController>()->Init();

    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[UI Controller] Page MenuPage is already added to the UIController. Please remove the "
                             "duplicate object to resolve this issue."));
    EXPECT_NE(&Page<MenuPage>(), &PageOf<MenuPage>(*duplicate));
    // Six page objects sit under the canvas, yet five are registered.
    EXPECT_EQ(root->GetComponent<UIController>()->Pages().size(), 5u);
}

TEST_F(UIControllerTest, InitPagesHidesEachPageAndSetsUpItsElementsBeforeThePage) {
    CreateController();

    const MenuPage& menu = Page<MenuPage>();
    EXPECT_FALSE(menu.IsPageDisplayed());
    EXPECT_FALSE(menu.Canvas()->Enabled());
    EXPECT_EQ(menu.DefaultName(), "Menu");
    EXPECT_EQ(menu.initCalls, 1);
    EXPECT_EQ(ProbeOf(menu).owner, &menu);
    // The element comes before its page, and one page is finished before the next begins. Ten
    // entries are journalled for the five pages; comparing the first four is enough to show both
    // orders.
    const std::vector<std::string> expected = {"Menu Element.Init", "Menu.Init", "Game Element.Init", "Game.Init"};
    ASSERT_GE(Journal().size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(Journal().begin(), Journal().begin() + 4), expected);
}

TEST_F(UIControllerTest, AShownPageIsVisibleWhileItAnimatesAndReportsOpenedAtTheEnd) {
    CreateController();
    std::vector<std::type_index> opened;
    UIController::PageOpened.Subscribe([&opened](UIPage*, std::type_index type) { opened.push_back(type); });

    UIController::ShowPage<MenuPage>();
    const MenuPage& menu = Page<MenuPage>();
    EXPECT_TRUE(menu.IsPageDisplayed());
    EXPECT_TRUE(menu.Canvas()->Enabled());
    EXPECT_TRUE(menu.GraphicRaycaster()->Enabled());
    // The element hears about the change when the show starts, not when the fade ends.
    EXPECT_EQ(ProbeOf(menu).states, std::vector<bool>{true});
    // Half the fade, 0.25 of 0.5 seconds, must not raise PageOpened; the second half completes it.
    Step(ANIMATION_TIME * 0.5f);
    EXPECT_TRUE(opened.empty());
    Step(ANIMATION_TIME * 0.5f);

    EXPECT_EQ(opened, std::vector<std::type_index>{typeid(MenuPage)});
    UIController::ShowPage<MenuPage>();
    EXPECT_EQ(menu.showCalls, 1) << "a displayed page is not shown again";
}

TEST_F(UIControllerTest, HidingAHiddenPageRunsTheCallbackAtOnce) {
    CreateController();
    int calls = 0;

    // No step follows: with nothing to animate, the callback has to run inside the call itself.
    UIController::HidePage<GamePage>([&calls] { ++calls; });

    EXPECT_EQ(calls, 1);
}

TEST_F(UIControllerTest, HidingAShownPageBlocksInputAtOnceAndCallsBackWhenTheAnimationEnds) {
    CreateController();
    GamePage& game = Open<GamePage>();
    std::vector<std::type_index> closed;
    UIController::PageClosed.Subscribe([&closed](UIPage*, std::type_index type) { closed.push_back(type); });
    int calls = 0;

    UIController::HidePage<GamePage>([&calls] { ++calls; });
    // Input is cut off through the raycaster while the canvas keeps drawing, so the page can fade
    // out without taking further clicks.
    EXPECT_FALSE(game.GraphicRaycaster()->Enabled());
    EXPECT_TRUE(game.Canvas()->Enabled());
    // The ignored show doesn't cancel the running hide either: the page still closes on time
    // below.
    UIController::ShowPage<GamePage>();
    EXPECT_EQ(game.showCalls, 1) << "still displayed while hiding: a show does nothing";
    Step(ANIMATION_TIME * 0.5f);
    EXPECT_EQ(calls, 0);
    Step(ANIMATION_TIME * 0.5f);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(closed, std::vector<std::type_index>{typeid(GamePage)});
    EXPECT_FALSE(game.IsPageDisplayed());
    EXPECT_FALSE(game.Canvas()->Enabled());
    EXPECT_EQ(ProbeOf(game).states, (std::vector<bool>{true, false}));
}

TEST_F(UIControllerTest, OverlappingHidesOfTwoPagesEachRunTheirOwnCallback) {
    CreateController();
    Open<MenuPage>();
    Open<GamePage>();
    std::vector<std::string> calls;

    // Menu fades from 0 to 0.5 seconds and Game from 0.25 to 0.75. At 0.5 just the menu may have
    // called back, which would fail if the second hide replaced the first one's callback.
    UIController::HidePage<MenuPage>([&calls] { calls.push_back("menu"); });
    Step(ANIMATION_TIME * 0.5f);
    UIController::HidePage<GamePage>([&calls] { calls.push_back("game"); });
    Step(ANIMATION_TIME * 0.5f);
    EXPECT_EQ(calls, std::vector<std::string>{"menu"}) << "the menu closed first, with its own callback";
    Step(ANIMATION_TIME * 0.5f);

    EXPECT_EQ(calls, (std::vector<std::string>{"menu", "game"}));
}

TEST_F(UIControllerTest, MisuseIsLoggedAndHideCallbacksStillRun) {
    int calls = 0;
    const auto count = [&calls] { ++calls; };
    const std::string notInitialized =
        "[UIController]: Controller is not initialized. Make sure the component exists in the scene and that the Init "
        "and InitPages methods have been called!";

    // Deliberately called before CreateController, so no controller exists yet.
    UIController::ShowPage<MenuPage>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, notInitialized));
    UIController::HidePage<MenuPage>(count);
    EXPECT_FALSE(UIController::IsPopupOpened());
    // One error from each of the three calls above: the show, the hide and the pop-up query.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);

    CreateController();
    UIController::ShowPage(nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[UIController]: Provided page reference cannot be null!"));
    UIController::HidePage(nullptr, count);
    UIController::ShowPage<UnknownPage>();
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "[UIController]: Page UnknownPage not found in the scene and not linked as a cached page. "
                             "Ensure it\xEF\xBF\xBDs instantiated or registered before showing."));
    UIController::HidePage<UnknownPage>(count);
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "[UIController]: Page type UnknownPage was not found in the registered pages!"));
    EXPECT_EQ(UIController::GetPage<UnknownPage>(), nullptr);

    // Counts the hide without a controller, the hide of null and the hide of an unknown page. Code
    // waiting on a hide callback is thus not left hanging by a bad request.
    EXPECT_EQ(calls, 3);
}

TEST_F(UIControllerTest, PopupsAreTrackedWhileOpen) {
    CreateController();
    std::vector<std::pair<IPopupWindow*, bool>> events;
    // Both events feed one list, so the order of opening and closing is checked as well as the
    // flag: true on opening, false on closing.
    UIController::PopupOpened.Subscribe([&events](IPopupWindow* p, bool s) { events.emplace_back(p, s); });
    UIController::PopupClosed.Subscribe([&events](IPopupWindow* p, bool s) { events.emplace_back(p, s); });

    RewardPopup& reward = Open<RewardPopup>();
    EXPECT_TRUE(UIController::IsPopupOpened());
    EXPECT_FALSE(UIController::IsPausePopupOpened());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f) << "not a pausing pop-up";
    UIController::HidePage<RewardPopup>();
    Step(ANIMATION_TIME);

    EXPECT_FALSE(UIController::IsPopupOpened());
    const std::vector<std::pair<IPopupWindow*, bool>> expected = {{&reward, true}, {&reward, false}};
    EXPECT_EQ(events, expected);
}

TEST_F(UIControllerTest, PausingPopupsStopTheClockUntilTheLastCloses) {
    const UIController& controller = CreateController();

    Open<PausePopup>();
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f);
    Open<SettingsPopup>();
    // Both pop-ups are tracked separately, which is what allows the clock to stay stopped when the
    // first of them closes.
    EXPECT_EQ(controller.PausePopups().size(), 2u);
    UIController::HidePage<PausePopup>();
    // Scaled time stands still here; the hide can finish because the page fades on unscaled time.
    Step(ANIMATION_TIME);
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 0.0f) << "one pausing pop-up is still open";
    UIController::HidePage<SettingsPopup>();
    Step(ANIMATION_TIME);

    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
    EXPECT_FALSE(UIController::IsPausePopupOpened());
}

TEST_F(UIControllerTest, WithoutPausePopupsTheClockRuns) {
    CreateController([](UIController& c) { c.usePausePopups = false; });

    Open<PausePopup>();

    // The setting affects the clock alone; the pop-up is still tracked as a pausing one.
    EXPECT_TRUE(UIController::IsPausePopupOpened());
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

TEST_F(UIControllerTest, ACachedPageIsBuiltOnceAndDestroyedAfterItClosesWhenAutoDestroy) {
    UIController& controller = CreateController(
        [](UIController& c) { c.cachedPages.pages.emplace_back(typeid(StorePage), Engine::Template::Find("Store")); });

    // The first show also builds the page, places it under the controller and initialises it, all
    // before the call returns.
    UIController::ShowPage<StorePage>();
    StorePage* first = UIController::GetPage<StorePage>();
    ASSERT_NE(first, nullptr);
    // The handle can be tested after the page is gone, whereas the raw pointer would dangle.
    const Engine::Handle<StorePage> firstHandle(first);
    EXPECT_TRUE(first->IsCached());
    EXPECT_EQ(first->initCalls, 1);
    EXPECT_EQ(first->GetTransform().Parent(), &controller.GetTransform());
    EXPECT_TRUE(first->IsPageDisplayed());
    Step(ANIMATION_TIME);
    UIController::ShowPage<StorePage>();
    // The page was already displayed, so this second show neither builds another instance nor
    // replaces the first.
    EXPECT_EQ(UIController::GetPage<StorePage>(), first);
    UIController::HidePage<StorePage>();
    Step(ANIMATION_TIME);
    // The page closes in the step before; this extra frame lets its destruction take effect before
    // the checks.
    Step(0.0f);

    EXPECT_FALSE(UIController::HasPage<StorePage>());
    EXPECT_FALSE(firstHandle) << "destroyed once closed";
    UIController::ShowPage<StorePage>();
    StorePage* second = UIController::GetPage<StorePage>();
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsPageDisplayed());
    // A count of 1 marks a freshly built page. Comparing addresses would prove little, since the
    // memory of the destroyed page may be reused.
    EXPECT_EQ(second->initCalls, 1);
}

TEST_F(UIControllerTest, ACachedPageWithoutAutoDestroyStays) {
    CreateController([](UIController& c) {
        c.cachedPages.pages.emplace_back(typeid(StorePage), Engine::Template::Find("Store"), false);
    });
    StorePage& store = Open<StorePage>();

    UIController::HidePage<StorePage>();
    Step(ANIMATION_TIME);
    Step(0.0f);

    // The same instance is returned after closing, so the reference taken above is still valid.
    EXPECT_EQ(UIController::GetPage<StorePage>(), &store);
    EXPECT_FALSE(store.IsPageDisplayed());
}

TEST_F(UIControllerTest, ACachedPageSortsByItsOwnOrderFromTheNextFrame) {
    CreateController(
        [](UIController& c) { c.cachedPages.pages.emplace_back(typeid(StorePage), Engine::Template::Find("Store")); });

    // Asking for a cached page builds it as well, without a show. Its sorting override is still
    // off at this point and is checked again after two frames.
    const StorePage* store = UIController::GetPage<StorePage>();
    ASSERT_NE(store, nullptr);
    EXPECT_FALSE(store->Canvas()->OverrideSorting());
    Step(1.0f / 60.0f);
    Step(1.0f / 60.0f);

    EXPECT_TRUE(store->Canvas()->OverrideSorting());
    EXPECT_EQ(store->Canvas()->SortingOrder(), 7);
}

TEST_F(UIControllerTest, BrokenCachedEntriesAreWarnings) {
    // A default-constructed template gives an entry with a type but nothing to build from.
    CreateController([](UIController& c) { c.cachedPages.pages.emplace_back(typeid(StorePage), Engine::Template()); });

    EXPECT_EQ(UIController::GetPage<StorePage>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[UIController]: Cached page StorePage has been registered, but the "
                             "linked protoform reference is missing!"));
    // A type with no entry at all gets a different warning from an entry whose template is
    // missing, so the log tells the two setup mistakes apart.
    EXPECT_EQ(UIController::GetPage<UnknownPage>(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "[UIController]: Cached page UnknownPage was not found. Make sure the "
                             "UIController is initialized and the page protoform is properly "
                             "linked!"));
}

TEST_F(UIControllerTest, ResetPagesHidesDisplayedPagesAtOnceWithoutCallbacks) {
    CreateController();
    const MenuPage& menu = Open<MenuPage>();
    int closedEvents = 0;
    UIController::PageClosed.Subscribe([&closedEvents](UIPage*, std::type_index) { ++closedEvents; });

    // Unlike HidePage, this skips the fade, so the page is gone without a step. No PageClosed is
    // raised and the element keeps its single true, having never been told of the hide.
    UIController::ResetPages();

    EXPECT_FALSE(menu.IsPageDisplayed());
    EXPECT_FALSE(menu.Canvas()->Enabled());
    EXPECT_EQ(closedEvents, 0);
    EXPECT_EQ(ProbeOf(menu).states, std::vector<bool>{true});
}

TEST_F(UIControllerTest, TheControllerOwnsTheCurrencyCloudAndRestoresTheClockWhenDestroyed) {
    std::vector<std::string> cloudCalls;
    UIController& controller =
        CreateController([&cloudCalls](UIController& c) { c.currencyCloud = std::make_unique<FakeCloud>(cloudCalls); });
    EXPECT_EQ(cloudCalls, std::vector<std::string>{"Init"});
    // The open pause pop-up has set the time scale to 0, so the 1 expected after destruction has
    // to be restored by the controller.
    Open<PausePopup>();

    Engine::Object::Destroy(&controller.GetGameObject());
    Step(0.0f);

    EXPECT_EQ(cloudCalls, (std::vector<std::string>{"Init", "Clear"}));
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1.0f);
}

// Expected results for one screen size. A tablet matches the height and other screens the width,
// so 1536x2048 gives 2048 / 1920, about 1.067, and 540x960 gives 540 / 1080 = 0.5.
struct ScreenCase {
    int width;
    int height;
    bool tablet;
    float scaleFactor;
};

class UIControllerScreenTest : public UIControllerTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(UIControllerScreenTest, TabletsMatchTheHeightAndTheScaleFactorFitsTheReference) {
    const ScreenCase& screen = GetParam();
    // Replaces the 1080x1920 screen set by the fixture, and has to precede CreateController so
    // that Init sees the new size.
    SetScreen(screen.width, screen.height);
    EXPECT_EQ(UIController::IsTablet(), screen.tablet) << "before Init, from the screen";

    const UIController& controller = CreateController();

    EXPECT_EQ(UIController::IsTablet(), screen.tablet);
    EXPECT_FLOAT_EQ(controller.GetComponent<Engine::CanvasScaler>()->MatchWidthOrHeight(), screen.tablet ? 1.0f : 0.0f);
    EXPECT_FLOAT_EQ(UIController::ScaleFactor(), screen.scaleFactor);
}

INSTANTIATE_TEST_SUITE_P(Screens, UIControllerScreenTest,
                         ::testing::Values(ScreenCase{1080, 2400, false, 1.0f},
                                           ScreenCase{1536, 2048, true, 2048.0f / 1920.0f},
                                           ScreenCase{540, 960, false, 0.5f}, ScreenCase{1080, 1920, false, 1.0f}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                             // Names cases by size, such as 1536x2048; two cases of equal size
                             // would clash, as test names must be unique.
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace Kelvane::Testing
