/*
 * Runs one pair of tests over a table of tween builders, one row per animated property. Each row's
 * start function creates a target, starts a 1 s tween on it and returns a Probe, through which the
 * tests read the value and destroy the target without knowing its type. One test checks the
 * halfway and final values, the other that a tween ends quietly when its target disappears.
 * Separate tests at the end cover delays, overshooting and property blocks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/tween/AnimationTweenCases.h"
#include "framework/tween/CameraTweenCases.h"
#include "framework/tween/GraphicTweenCases.h"
#include "framework/tween/ImageTweenCases.h"
#include "framework/tween/MaterialTweenCases.h"
#include "framework/tween/RectTransformTweenCases.h"
#include "framework/tween/RendererTweenCases.h"
#include "framework/tween/SpriteRendererTweenCases.h"
#include "framework/tween/TextTweenCases.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/UITweenCases.h"
#include "tests/framework/tween/TweenFixture.h"

namespace Kelvane::Testing {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectTransform;
using Engine::Vector2;
using Engine::Vector3;
using Engine::Vector4;

// Colours and single numbers alike are widened to four components, so one comparison serves every
// row.
Vector4 AsVector(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// One started builder: how to read the animated property, and how to take its target away.
struct Probe {
    // Turns false once the case has finished or been removed, which the tests use to see that it
    // is gone.
    TweenCaseHandle tweenCase;
    // Valid only while the target lives: it dereferences the target without a check.
    std::function<Vector4()> read;
    std::function<void()> destroyTarget;
};

// A probe whose target is a component: reading goes through a handle, so a destroyed target
// is never read.
template <class T>
Probe ComponentProbe(T& component, TweenCaseHandle tweenCase, std::function<Vector4(T&)> read) {
    // Callers spell out T because it cannot be deduced from a lambda passed as std::function. It
    // may be a base class, as with Graphic for an Image or Renderer for a MeshRenderer.
    const Engine::Handle<T> target(&component);
    // Both closures copy the handle and so do not depend on the reference passed in. Destruction
    // takes the whole GameObject, and the component goes with it.
    return {tweenCase, [target, read] { return read(*target.Get()); },
            [target] { Engine::Object::Destroy(&target->GetGameObject()); }};
}

// Creates the object with a RectTransform in place of a plain transform, which the cast below and
// RectOf rely on.
GameObject& UIObject(const std::string& name, Vector2 size = Vector2(100.0f)) {
    GameObject* object = GameObject::Create<RectTransform>(name);
    static_cast<RectTransform&>(object->GetTransform()).SetSizeDelta(size);
    return *object;
}

// Valid only for objects created with a RectTransform; the cast is unchecked.
RectTransform& RectOf(GameObject& object) { return static_cast<RectTransform&>(object.GetTransform()); }

// A 100 x 100 view over 300 x 300 content.
Engine::ScrollRect& MakeScrollView() {
    GameObject& view = UIObject("View");
    auto* scroll = view.AddComponent<Engine::ScrollRect>();
    GameObject* content = GameObject::Create<RectTransform>("Content", &view.GetTransform());
    // Content larger than the view leaves 200 units of travel on each axis. Without travel a
    // normalised position would have no range to move through.
    RectOf(*content).SetSizeDelta(Vector2(300.0f));
    scroll->SetContent(&RectOf(*content));
    // Keeps the scroll view from pulling its content back to the bounds, so what the tests read is
    // what the tween wrote.
    scroll->SetMovementType(Engine::ScrollRect::MovementType::Unrestricted);
    return *scroll;
}

// Two layers: the base and "Top", which starts at weight 1.
Engine::Animator& MakeAnimator() {
    auto controller = std::make_shared<Engine::AnimatorController>();
    controller->AddState("Idle", nullptr);
    // AddLayer returns the new layer's index, needed to put a state on it. The table's rows
    // address the same layer as 1, after the base layer 0.
    const int top = controller->AddLayer("Top", 1.0f);
    controller->AddState("Wave", nullptr, top);
    auto* animator = GameObject::Create("Animated")->AddComponent<Engine::Animator>();
    animator->SetController(controller);
    return *animator;
}

struct BuilderCase {
    // Becomes part of the generated test's name, so it must be unique and made of letters, digits
    // or underscores.
    std::string name;
    // Builds the target and starts the builder over 1 s.
    std::function<Probe()> start;
    // Reading expected after 0.5 s of linear progress. Components the tween should not touch hold
    // their starting value in both vectors.
    Vector4 half;
    Vector4 end;
};

// GoogleTest finds this by its name and parameter types and uses it in failure messages, where it
// would otherwise print the raw bytes of the struct.
void PrintTo(const BuilderCase& c, std::ostream* os) { *os << c.name; }

// Shared by the property-block and material rows as a float property separate from the colour.
const int32_t GLOW_ID = Engine::Material::PropertyToID("_Glow");

std::vector<BuilderCase> Cases() {
    using TTC = TextTweenCases;
    // Rows hold functions and not finished targets, because GoogleTest asks for the parameters
    // before any fixture has been set up. Objects are created only when a test calls start.
    return {
        {"CanvasGroupFade",
         [] {
             // Vector4 built from one number repeats it in all four components, so single-value
             // rows compare the same number four times.
             auto* group = UIObject("Group").AddComponent<Engine::CanvasGroup>();
             return ComponentProbe<Engine::CanvasGroup>(*group, UITweenCases::DOFade(*group, 0.0f, 1.0f),
                                                        [](auto& g) { return Vector4(g.Alpha()); });
         },
         Vector4(0.5f), Vector4(0.0f)},
        {"PreferredHeight",
         [] {
             auto* element = UIObject("Element").AddComponent<Engine::LayoutElement>();
             // Set explicitly so the midpoint is known: from 100 to 300 it is 200.
             element->SetPreferredHeight(100.0f);
             return ComponentProbe<Engine::LayoutElement>(*element,
                                                          UITweenCases::DOPreferredHeight(*element, 300.0f, 1.0f),
                                                          [](auto& e) { return Vector4(e.PreferredHeight()); });
         },
         Vector4(200.0f), Vector4(300.0f)},
        {"HorizontalNormalizedPos",
         [] {
             Engine::ScrollRect& scroll = MakeScrollView();
             scroll.SetHorizontalNormalizedPosition(0.0f);
             return ComponentProbe<Engine::ScrollRect>(
                 scroll, UITweenCases::DOHorizontalNormalizedPos(scroll, 1.0f, 1.0f),
                 [](auto& s) { return Vector4(s.HorizontalNormalizedPosition()); });
         },
         Vector4(0.5f), Vector4(1.0f)},
        {"VerticalNormalizedPos",
         [] {
             Engine::ScrollRect& scroll = MakeScrollView();
             // Runs from 1 down to 0, the opposite way to the horizontal row, so the axes are
             // covered in both directions.
             scroll.SetVerticalNormalizedPosition(1.0f);
             return ComponentProbe<Engine::ScrollRect>(scroll,
                                                       UITweenCases::DOVerticalNormalizedPos(scroll, 0.0f, 1.0f),
                                                       [](auto& s) { return Vector4(s.VerticalNormalizedPosition()); });
         },
         Vector4(0.5f), Vector4(0.0f)},
        {"GraphicFade",
         [] {
             auto* image = UIObject("Image").AddComponent<Engine::Image>();
             // Three different colour channels show that the fade changes alpha alone.
             image->SetColor({1.0f, 0.5f, 0.25f, 1.0f});
             return ComponentProbe<Engine::Graphic>(*image, GraphicTweenCases::DOFade(*image, 0.0f, 1.0f),
                                                    [](auto& g) { return AsVector(g.GetColor()); });
         },
         {1.0f, 0.5f, 0.25f, 0.5f},
         {1.0f, 0.5f, 0.25f, 0.0f}},
        {"GraphicColor",
         [] {
             auto* image = UIObject("Image").AddComponent<Engine::Image>();
             // Red falls, blue rises and alpha halves its distance to 0.5, giving 0.5, 0, 0.5 and
             // 0.75 midway.
             image->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
             return ComponentProbe<Engine::Graphic>(*image,
                                                    GraphicTweenCases::DOColor(*image, {0.0f, 0.0f, 1.0f, 0.5f}, 1.0f),
                                                    [](auto& g) { return AsVector(g.GetColor()); });
         },
         {0.5f, 0.0f, 0.5f, 0.75f},
         {0.0f, 0.0f, 1.0f, 0.5f}},
        {"ImageFill",
         [] {
             auto* image = UIObject("Image").AddComponent<Engine::Image>();
             // The fill amount matters for images of the Filled type. It is not set here, so the
             // row relies on it starting at 1.
             image->SetType(Engine::Image::Type::Filled);
             return ComponentProbe<Engine::Image>(*image, ImageTweenCases::DOFillAmount(*image, 0.0f, 1.0f),
                                                  [](auto& i) { return Vector4(i.FillAmount()); });
         },
         Vector4(0.5f), Vector4(0.0f)},
        {"CameraSize",
         [] {
             auto* camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
             camera->SetOrthographicSize(5.0f);
             return ComponentProbe<Engine::Camera>(*camera, CameraTweenCases::DOSize(*camera, 7.0f, 1.0f),
                                                   [](auto& c) { return Vector4(c.OrthographicSize()); });
         },
         Vector4(6.0f), Vector4(7.0f)},
        {"CameraFOV",
         [] {
             auto* camera = GameObject::Create("Camera")->AddComponent<Engine::Camera>();
             // A falling value: halfway from 60 to 40 is 50.
             camera->SetFieldOfView(60.0f);
             return ComponentProbe<Engine::Camera>(*camera, CameraTweenCases::DOFieldOfView(*camera, 40.0f, 1.0f),
                                                   [](auto& c) { return Vector4(c.FieldOfView()); });
         },
         Vector4(50.0f), Vector4(40.0f)},
        {"TextFontSize",
         [] {
             auto* text = UIObject("Label").AddComponent<Engine::Text>();
             // The size moves by equal amounts, not equal ratios: halfway from 32 to 64 is 48.
             text->SetFontSize(32.0f);
             return ComponentProbe<Engine::Text>(*text, TTC::DOFontSize(*text, 64.0f, 1.0f),
                                                 [](auto& t) { return Vector4(t.FontSize()); });
         },
         Vector4(48.0f), Vector4(64.0f)},
        {"RichTextFade",
         [] {
             auto* text = UIObject("Label").AddComponent<Engine::Text>();
             // Starts fully transparent and fades in, while the uneven colour channels must come
             // through unchanged.
             text->SetColor({0.2f, 0.4f, 0.6f, 0.0f});
             return ComponentProbe<Engine::Text>(*text, TTC::DOFade(*text, 1.0f, 1.0f),
                                                 [](auto& t) { return AsVector(t.GetColor()); });
         },
         {0.2f, 0.4f, 0.6f, 0.5f},
         {0.2f, 0.4f, 0.6f, 1.0f}},
        {"RichTextColor",
         [] {
             auto* text = UIObject("Label").AddComponent<Engine::Text>();
             text->SetColor(Color::Black());
             return ComponentProbe<Engine::Text>(*text, TTC::DOColor(*text, Color::White(), 1.0f),
                                                 [](auto& t) { return AsVector(t.GetColor()); });
         },
         {0.5f, 0.5f, 0.5f, 1.0f},
         Vector4(1.0f)},
        {"SpriteColorChange",
         [] {
             auto* sprite = GameObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
             // Channels blend separately, so green to red passes through 0.5, 0.5, 0 and not
             // through a brighter yellow.
             sprite->SetColor(Color::Green());
             return ComponentProbe<Engine::SpriteRenderer>(
                 *sprite, SpriteRendererTweenCases::DOColor(*sprite, Color::Red(), 1.0f),
                 [](auto& s) { return AsVector(s.GetColor()); });
         },
         {0.5f, 0.5f, 0.0f, 1.0f},
         {1.0f, 0.0f, 0.0f, 1.0f}},
        {"SpriteFade",
         [] {
             // No colour is set, so the expected values rest on a new sprite renderer being opaque
             // white.
             auto* sprite = GameObject::Create("Sprite")->AddComponent<Engine::SpriteRenderer>();
             return ComponentProbe<Engine::SpriteRenderer>(*sprite,
                                                           SpriteRendererTweenCases::DOFade(*sprite, 0.0f, 1.0f),
                                                           [](auto& s) { return AsVector(s.GetColor()); });
         },
         {1.0f, 1.0f, 1.0f, 0.5f},
         {1.0f, 1.0f, 1.0f, 0.0f}},
        {"PropertyBlockColorFromTheMaterial",
         [] {
             auto* renderer = GameObject::Create("Mesh")->AddComponent<Engine::MeshRenderer>();
             // Neither the renderer nor the empty block passed to the builder holds a colour, so
             // the start comes from the material: white to red gives 1, 0.5, 0.5 midway. The
             // result is read back from the block.
             renderer->SetMaterial(std::make_shared<Engine::Material>(Color::White()));
             return ComponentProbe<Engine::Renderer>(
                 *renderer,
                 RendererTweenCases::DOPropertyBlockColor(*renderer, Engine::Material::kColorId, {}, Color::Red(),
                                                          1.0f),
                 [](auto& r) { return AsVector(r.PropertyBlock().GetColor(Engine::Material::kColorId)); });
         },
         {1.0f, 0.5f, 0.5f, 1.0f},
         {1.0f, 0.0f, 0.0f, 1.0f}},
        {"PropertyBlockFloatFromTheRenderersBlock",
         [] {
             auto* renderer = GameObject::Create("Mesh")->AddComponent<Engine::MeshRenderer>();
             Engine::MaterialPropertyBlock current;
             // The block passed to the builder is empty, but the renderer already has 0.2, and
             // that is the start. Halfway to 0.6 is 0.4; starting from 0 would give 0.3.
             current.SetFloat(GLOW_ID, 0.2f);
             renderer->SetPropertyBlock(current);
             return ComponentProbe<Engine::Renderer>(
                 *renderer, RendererTweenCases::DOPropertyBlockFloat(*renderer, GLOW_ID, {}, 0.6f, 1.0f),
                 [](auto& r) { return Vector4(r.PropertyBlock().GetFloat(GLOW_ID)); });
         },
         Vector4(0.4f), Vector4(0.6f)},
        {"MaterialColor",
         [] {
             auto material = std::make_shared<Engine::Material>(Color::White());
             // Once this function returns, the inner pointer is the only owner on the test's side.
             // The extra shared_ptr around it lets every copy of the closure refer to that one
             // owner, so a single reset lets the material go.
             auto keep = std::make_shared<std::shared_ptr<Engine::Material>>(material);
             // The reader must not own the material, or resetting the owner would leave it alive.
             const std::weak_ptr<Engine::Material> weak = material;
             // Were the tween itself to keep the material alive, it would run to completion and
             // the test that removes the target would fail.
             return Probe{MaterialTweenCases::DOColor(material, Engine::Material::kColorId, Color::Black(), 1.0f),
                          [weak] { return AsVector(weak.lock()->color); }, [keep] { keep->reset(); }};
         },
         {0.5f, 0.5f, 0.5f, 1.0f},
         {0.0f, 0.0f, 0.0f, 1.0f}},
        {"MaterialFloat",
         [] {
             auto material = std::make_shared<Engine::Material>();
             // The property has to hold a value before the tween is built: from 2 to 4 the
             // midpoint is 3.
             material->SetFloat(GLOW_ID, 2.0f);
             auto keep = std::make_shared<std::shared_ptr<Engine::Material>>(material);
             const std::weak_ptr<Engine::Material> weak = material;
             return Probe{MaterialTweenCases::DoFloat(material, GLOW_ID, 4.0f, 1.0f),
                          [weak] { return Vector4(weak.lock()->GetFloat(GLOW_ID)); }, [keep] { keep->reset(); }};
         },
         Vector4(3.0f), Vector4(4.0f)},
        {"AnimatorWeightByName",
         [] {
             Engine::Animator& animator = MakeAnimator();
             // The builder is given the layer's name while the reading uses index 1, so the name
             // has to resolve to that layer. Its weight starts at 1.
             return ComponentProbe<Engine::Animator>(animator,
                                                     AnimationTweenCases::DOLayerWeight(animator, "Top", 0.0f, 1.0f),
                                                     [](auto& a) { return Vector4(a.GetLayerWeight(1)); });
         },
         Vector4(0.5f), Vector4(0.0f)},
        {"AnimatorWeightById",
         [] {
             Engine::Animator& animator = MakeAnimator();
             // Lowers the weight from the controller's 1 first, so the tween must start from the
             // animator's current weight: 0 to 0.8 gives 0.4 midway.
             animator.SetLayerWeight(1, 0.0f);
             return ComponentProbe<Engine::Animator>(animator,
                                                     AnimationTweenCases::DOLayerWeight(animator, 1, 0.8f, 1.0f),
                                                     [](auto& a) { return Vector4(a.GetLayerWeight(1)); });
         },
         Vector4(0.4f), Vector4(0.8f)},
        {"AnchoredPosition",
         [] {
             RectTransform& rect = RectOf(UIObject("Rect"));
             // The Vector2 target selects the two-dimensional overload; z is read as well and has
             // to stay 0.
             rect.SetAnchoredPosition({10.0f, 20.0f});
             return ComponentProbe<RectTransform>(
                 rect, RectTransformTweenCases::DOAnchoredPosition(rect, Vector2(30.0f, 60.0f), 1.0f),
                 [](auto& r) { return Vector4(r.AnchoredPosition3D(), 0.0f); });
         },
         {20.0f, 40.0f, 0.0f, 0.0f},
         {30.0f, 60.0f, 0.0f, 0.0f}},
        {"AnchoredPosition3D",
         [] {
             RectTransform& rect = RectOf(UIObject("Rect"));
             // The Vector3 target selects the overload that also moves z, here from 0 through 4 to
             // 8.
             rect.SetAnchoredPosition3D({10.0f, 20.0f, 0.0f});
             return ComponentProbe<RectTransform>(
                 rect, RectTransformTweenCases::DOAnchoredPosition(rect, Vector3(30.0f, 60.0f, 8.0f), 1.0f),
                 [](auto& r) { return Vector4(r.AnchoredPosition3D(), 0.0f); });
         },
         {20.0f, 40.0f, 4.0f, 0.0f},
         {30.0f, 60.0f, 8.0f, 0.0f}},
        {"Size",
         [] {
             // Unequal sides with equal growth: both gain 100, so midway they are 150 and 100.
             RectTransform& rect = RectOf(UIObject("Rect", {100.0f, 50.0f}));
             return ComponentProbe<RectTransform>(rect, RectTransformTweenCases::DOSize(rect, {200.0f, 150.0f}, 1.0f),
                                                  [](auto& r) { return Vector4(r.SizeDelta(), 0.0f, 0.0f); });
         },
         {150.0f, 100.0f, 0.0f, 0.0f},
         {200.0f, 150.0f, 0.0f, 0.0f}},
        {"SizeScale",
         [] {
             // The factor applies to the size at the start: 3 times 100 by 50 is 300 by 150, and
             // the midpoint is halfway between those sizes, which is twice the original.
             RectTransform& rect = RectOf(UIObject("Rect", {100.0f, 50.0f}));
             return ComponentProbe<RectTransform>(rect, RectTransformTweenCases::DOSizeScale(rect, 3.0f, 1.0f),
                                                  [](auto& r) { return Vector4(r.SizeDelta(), 0.0f, 0.0f); });
         },
         {200.0f, 100.0f, 0.0f, 0.0f},
         {300.0f, 150.0f, 0.0f, 0.0f}},
    };
}

void ExpectNear(const Vector4& actual, const Vector4& expected) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << "component " << i;
}

// TweenFixture is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class TargetBuilderTest : public TweenFixture, public ::testing::WithParamInterface<BuilderCase> {};

TEST_P(TargetBuilderTest, InterpolatesFromTheBuildValueAndEndsExactly) {
    Probe probe = GetParam().start();
    // Stops here on an empty handle, because the next lines dereference it.
    ASSERT_TRUE(probe.tweenCase);
    bool completed = false;
    probe.tweenCase->OnComplete([&completed] { completed = true; });

    // Two steps of 0.5 add up to exactly 1 s in binary floating point, so the tween ends on the
    // second step with no remainder.
    Step(0.5f);
    ExpectNear(probe.read(), GetParam().half);
    // Guards against a callback that fires before the end.
    EXPECT_FALSE(completed);
    Step(0.5f);

    ExpectNear(probe.read(), GetParam().end);
    EXPECT_TRUE(completed);
    EXPECT_FALSE(probe.tweenCase) << "completed and removed";
}

TEST_P(TargetBuilderTest, StopsSilentlyOnceItsTargetIsGone) {
    Probe probe = GetParam().start();
    bool completed = false;
    probe.tweenCase->OnComplete([&completed] { completed = true; });
    // Lets the tween get under way, so the target disappears in the middle of a run and not before
    // the first update.
    Step(0.25f);

    // From here on the value must not be read; only the handle, the callback flag and the holder
    // are checked.
    probe.destroyTarget();
    Step(0.25f);
    // Goes well past the moment the tween would have ended, so a late completion would be noticed.
    Step(1.0f);

    EXPECT_FALSE(probe.tweenCase);
    EXPECT_FALSE(completed);
    // The case has to leave its holder too, or it would go on taking up a place there.
    EXPECT_EQ(Holder(UpdateMethod::Update).TweensCount(), 0);
}

// The last argument names each test after its row; without it the names would end in plain
// indices.
INSTANTIATE_TEST_SUITE_P(Builders, TargetBuilderTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BuilderCase>& info) { return info.param.name; });

using TargetTweenCasesTest = TweenFixture;

TEST_F(TargetTweenCasesTest, TheStartValueIsTakenWhenTheCaseIsBuiltNotWhenItsDelayEnds) {
    auto* group = UIObject("Group").AddComponent<Engine::CanvasGroup>();
    // The last argument is a delay of 0.5 s, so the fade itself runs from 0.5 s to 1.5 s.
    UITweenCases::DOFade(*group, 0.0f, 1.0f, 0.5f);
    Step(0.25f);
    // Changes the alpha halfway through the delay. The tween already holds 1 as its start and must
    // ignore this value.
    group->SetAlpha(0.2f);

    Step(0.25f);
    // The step before used up the delay, so this one covers half the fade. Starting from 0.2 it
    // would read 0.1.
    Step(0.5f);

    EXPECT_NEAR(group->Alpha(), 0.5f, 1e-4f) << "halfway from 1, not from 0.2";
}

TEST_F(TargetTweenCasesTest, OvershootingEasingsOvershoot) {
    RectTransform& rect = RectOf(UIObject("Rect"));
    rect.SetAnchoredPosition(Vector2(0.0f));
    // Easing is set on the returned handle before any time passes, so it applies to the whole run.
    RectTransformTweenCases::DOAnchoredPosition(rect, Vector2(100.0f, 0.0f), 1.0f)->SetEasing(Ease::Type::BackOut);

    float furthest = 0.0f;
    for (int i = 0; i < 10; ++i) {
        Step(0.1f);
        // The peak lies in the middle of the run, so it is collected after every step; the last
        // position alone would hide it. BackOut is 1.375 at half time, which puts the rect near
        // 137.5.
        furthest = std::max(furthest, rect.AnchoredPosition().x);
    }

    EXPECT_GT(furthest, 101.0f);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 100.0f);
}

TEST_F(TargetTweenCasesTest, ThePropertyBlockCaseKeepsTheBlocksOtherPropertiesAndLeavesTheMaterialAlone) {
    auto material = std::make_shared<Engine::Material>(Color::White());
    auto* renderer = GameObject::Create("Mesh")->AddComponent<Engine::MeshRenderer>();
    renderer->SetMaterial(material);
    Engine::MaterialPropertyBlock block;
    // A property the tween does not animate, there to show that writing the colour does not
    // replace the whole block.
    block.SetFloat(GLOW_ID, 3.0f);

    RendererTweenCases::DOPropertyBlockColor(*renderer, Engine::Material::kColorId, block, Color::Black(), 1.0f);
    Step(1.0f);

    EXPECT_EQ(renderer->PropertyBlock().GetColor(Engine::Material::kColorId), Color::Black());
    EXPECT_FLOAT_EQ(renderer->PropertyBlock().GetFloat(GLOW_ID), 3.0f);
    // The material may be shared between renderers, so the colour has to stay an override in this
    // renderer's block.
    EXPECT_EQ(material->color, Color::White());
    // What the renderer draws with is the block's colour, ahead of the material's white.
    EXPECT_EQ(renderer->DrawColor(), Color::Black());
}

}  // namespace
}  // namespace Kelvane::Testing
