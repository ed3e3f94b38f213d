/*
 * Checks how a part button turns presses, releases and clicks into calls on the parts it controls,
 * and how its face, shadow and progress image follow. The tests call the button's handlers
 * directly and read two things: a shared log, to which recording parts add each call, and the
 * state of the button's own components. Init comes first in each test and gives the button its
 * record and parts. A hold button passes on both ends of a press, a toggle changes state with each
 * press, and a cooldown blocks presses for a time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/PlayerLoop.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"
#include "framework/tween/Ease.h"
#include "framework/tween/Tween.h"
#include "game/vehicle/RoverPart.h"
#include "game/vehicle/RoverPartBehavior.h"
#include "game/vehicle/RoverPartButton.h"
#include "tests/game/support/Expectations.h"
#include "tests/support/EngineTest.h"

namespace Kelvane::Testing {
namespace {

using Engine::Vector2;
using Log = std::vector<std::string>;

constexpr float FRAME = 0.02f;
constexpr float COOLDOWN = 1.0f;

// A mounted part that writes down what its button tells it.
class RecordingPart final : public RoverPartBehavior {
public:
    void OnButtonPressed() override { Write("pressed"); }
    void OnButtonReleased() override { Write("released"); }
    void OnButtonClick() override { Write("click"); }

    std::string name;
    // Shared by all parts of a test, so it also records the order among them. It has to be set
    // before the button calls the part.
    Log* log = nullptr;

private:
    void Write(const char* what) { log->push_back(name + " " + what); }
};

// Builds a booster record that differs only in the two flags. The three colours are all different,
// so an image that takes the wrong one is noticed.
std::shared_ptr<const RoverPart> Record(bool isToggle, bool hasCooldown) {
    auto record = std::make_shared<RoverPart>();
    record->type = RoverPartType::Booster;
    record->hasButton = true;
    record->isToggle = isToggle;
    record->hasCooldown = hasCooldown;
    record->cooldownTime = hasCooldown ? COOLDOWN : 0.0f;
    record->iconColor = Engine::Color(0.9f, 0.2f, 0.1f, 1.0f);
    record->shadowColor = Engine::Color(0.1f, 0.1f, 0.4f, 1.0f);
    record->additionalColor = Engine::Color(0.2f, 0.8f, 0.3f, 1.0f);
    return record;
}

class RoverPartButtonTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The tween component is set up before any button exists, so that it is there when a
        // cooldown starts to animate.
        Engine::GameObject::Create("Initializer")->AddComponent<Tween>()->Init(20, 5, 0, false);
        Engine::GameObject* root = Engine::GameObject::Create<Engine::RectTransform>("Part Button");
        button = root->AddComponent<RoverPartButton>();
        Engine::GameObject* face = Engine::GameObject::Create<Engine::RectTransform>("Face", &root->GetTransform());
        face->AddComponent<Engine::Image>();
        button->button = face->AddComponent<Engine::Button>();
        button->buttonShadow = face->AddComponent<Engine::Shadow>();
        // The icon hangs below the face and moves with it, while the bottom and progress images
        // hang below the root and stay in place.
        button->iconImage = Child("Icon", face);
        button->toggleBottomImage = Child("Bottom", root);
        button->progressImage = Child("Progress", root);
        for (const char* name : {"left", "right"}) {
            auto* part = Engine::GameObject::Create(name)->AddComponent<RecordingPart>();
            part->name = name;
            part->log = &log;
            // The parts are added left first, then right. The expected logs rely on this order.
            parts.emplace_back(part);
        }
    }

    void TearDown() override {
        // The static state of the tweens is dropped before the engine is torn down, so no
        // animation carries over into the next test.
        Tween::UnloadStatic();
        Ease::UnloadStatic();
        EngineTest::TearDown();
    }

    static Engine::Image* Child(const char* name, Engine::GameObject* parent) {
        return Engine::GameObject::Create<Engine::RectTransform>(name, &parent->GetTransform())
            ->AddComponent<Engine::Image>();
    }
    static void Seconds(float seconds) { Engine::PlayerLoop::AdvanceSeconds(seconds, FRAME); }

    Vector2 Face() const {
        return dynamic_cast<Engine::RectTransform&>(button->button->GetTransform()).AnchoredPosition();
    }
    bool ShadowOn() const { return button->buttonShadow->Enabled(); }
    bool ProgressShown() const { return button->progressImage->GetGameObject().ActiveSelf(); }
    // A running cooldown shows as a disabled Button component.
    bool Ready() const { return button->button->Enabled(); }
    // What the parts were told since the last call.
    Log Told() { return std::exchange(log, {}); }

    RoverPartButton* button = nullptr;
    std::vector<Engine::Handle<RoverPartBehavior>> parts;
    Log log;
};

struct ModeCase {
    const char* name;
    bool isToggle;
    // Where the face must be after Init: FACE_DOWN for a hold button and FACE_UP for a toggle. The
    // shadow is on in both cases.
    Vector2 face;
    bool bottomShown;
};

class ButtonModeTest : public RoverPartButtonTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(ButtonModeTest, InitDressesTheButtonForItsRecord) {
    const ModeCase& c = GetParam();
    const auto record = Record(c.isToggle, false);
    button->Init(*record, parts);
    // The button keeps a pointer to this very record, not a copy, so the local shared pointer has
    // to stay alive as long as the button is used.
    EXPECT_EQ(button->Data(), record.get());
    EXPECT_EQ(button->PartCount(), 2);
    EXPECT_FALSE(button->IsPressed());
    ExpectNear(Face(), c.face);
    EXPECT_TRUE(ShadowOn());
    EXPECT_EQ(button->toggleBottomImage->GetGameObject().ActiveSelf(), c.bottomShown);
    EXPECT_FALSE(ProgressShown());
    EXPECT_EQ(button->iconImage->GetColor(), record->iconColor);
    EXPECT_EQ(button->buttonShadow->EffectColor(), record->shadowColor);
    EXPECT_EQ(button->progressImage->GetColor(), record->additionalColor);
    if (c.bottomShown) {
        EXPECT_EQ(button->toggleBottomImage->GetColor(), record->additionalColor);
    }
}

TEST_P(ButtonModeTest, AClickReachesThePartsOfAHoldButtonOnly) {
    const auto record = Record(GetParam().isToggle, false);
    button->Init(*record, parts);
    button->OnClick();
    // A toggle passes no click on. The parentheses around the filled log keep the macro from
    // splitting it at its commas.
    EXPECT_EQ(Told(), GetParam().isToggle ? Log{} : (Log{"left click", "right click"}));
}

INSTANTIATE_TEST_SUITE_P(Modes, ButtonModeTest,
                         ::testing::Values(ModeCase{"Hold", false, RoverPartButton::FACE_DOWN, false},
                                           ModeCase{"Toggle", true, RoverPartButton::FACE_UP, true}),
                         [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST_F(RoverPartButtonTest, EveryPartOfTheRecordFiresWhileTheButtonIsHeld) {
    const auto record = Record(false, false);
    button->Init(*record, parts);
    button->OnPressed();
    EXPECT_EQ(Told(), (Log{"left pressed", "right pressed"}));
    ExpectNear(Face(), RoverPartButton::FACE_DOWN);
    EXPECT_FALSE(ShadowOn());
    button->OnReleased();
    EXPECT_EQ(Told(), (Log{"left released", "right released"}));
    ExpectNear(Face(), RoverPartButton::FACE_UP);
    EXPECT_TRUE(ShadowOn());
    EXPECT_TRUE(Ready()) << "no cooldown on this record";
    EXPECT_FALSE(ProgressShown());
}

TEST_F(RoverPartButtonTest, ACooldownIgnoresPressesUntilTheProgressHasDrained) {
    const auto record = Record(false, true);
    button->Init(*record, parts);
    button->OnPressed();
    button->OnReleased();
    EXPECT_EQ(Told(), (Log{"left pressed", "right pressed", "left released", "right released"}))
        << "the parts get the release at once";
    EXPECT_FALSE(Ready());
    ASSERT_TRUE(ProgressShown());
    EXPECT_FLOAT_EQ(button->progressImage->FillAmount(), 1.0f);

    Seconds(0.5f * COOLDOWN);
    // The handlers are called directly and so bypass the disabled Button component. The empty log
    // shows that the part button itself refuses the press, and that the release belonging to it is
    // dropped too.
    button->OnPressed();
    button->OnReleased();
    EXPECT_EQ(Told(), Log{});
    EXPECT_GT(button->progressImage->FillAmount(), 0.0f);
    EXPECT_LT(button->progressImage->FillAmount(), 1.0f);

    // The total is 1.05 seconds. The extra 0.05 covers more than two frames of 0.02, so rounding
    // to whole frames can't leave the cooldown unfinished.
    Seconds(0.5f * COOLDOWN + 0.05f);
    EXPECT_TRUE(Ready());
    EXPECT_FALSE(ProgressShown());
    button->OnPressed();
    EXPECT_EQ(Told(), (Log{"left pressed", "right pressed"}));
}

TEST_F(RoverPartButtonTest, PressingAToggleTwiceSwitchesThePartsOnThenOff) {
    const auto record = Record(true, false);
    button->Init(*record, parts);
    button->OnPressed();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(Told(), (Log{"left pressed", "right pressed"}));
    ExpectNear(Face(), RoverPartButton::FACE_DOWN);
    EXPECT_FALSE(ShadowOn());

    // The first press already switched the toggle on. Letting go changes nothing, and it takes the
    // second press to send the release to the parts.
    button->OnReleased();
    EXPECT_EQ(Told(), Log{}) << "a toggle ignores releases";
    EXPECT_TRUE(button->IsPressed());

    button->OnPressed();
    EXPECT_FALSE(button->IsPressed());
    EXPECT_EQ(Told(), (Log{"left released", "right released"}));
    ExpectNear(Face(), RoverPartButton::FACE_UP);
    EXPECT_TRUE(ShadowOn());
}

TEST_F(RoverPartButtonTest, InitEndsACooldownLeftFromTheLastRun) {
    const auto record = Record(false, true);
    button->Init(*record, parts);
    button->OnPressed();
    button->OnReleased();
    Seconds(0.5f * COOLDOWN);

    button->Init(*record, parts);
    EXPECT_TRUE(Ready());
    EXPECT_FALSE(ProgressShown());
    // Throws away the four entries of the first run, so the next check sees the new press alone.
    Told();
    button->OnPressed();
    EXPECT_EQ(Told(), (Log{"left pressed", "right pressed"}));

    // The new cooldown runs its full length; the old one would have ended half way through.
    button->OnReleased();
    // The old cooldown had half a second left at the second Init. At 0.7 seconds it would be over
    // while the new one still runs, and at 1.05 seconds the new one has ended as well.
    Seconds(0.7f * COOLDOWN);
    EXPECT_FALSE(Ready());
    EXPECT_TRUE(ProgressShown());
    Seconds(0.35f * COOLDOWN);
    EXPECT_TRUE(Ready());
}

}  // namespace
}  // namespace Kelvane::Testing
