/*
 * Registers kinds of flying icons, each with its own pool, and runs bursts of them. SpawnCurrency
 * looks a kind up by hash, stores an Animation in activeClouds and plays it. Each element then
 * passes through Play (scatter), Gather (fly to the target) and OnElementArrived (sound, pulse,
 * back to the pool). The last arrival removes the Animation from the list and so deletes it;
 * Unload and Clear end bursts early. The registry and the list are static, so all instances share
 * them.
 */
#include "game/world/FloatingCloud.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "framework/core/KeyHash.h"
#include "framework/economy/Currency.h"
#include "framework/economy/CurrencyController.h"
#include "framework/feedback/AudioController.h"
#include "framework/pool/Pool.h"
#include "framework/pool/PoolCopies.h"
#include "framework/pool/PoolManager.h"
#include "framework/tween/Ease.h"
#include "framework/tween/GraphicTweenCases.h"
#include "framework/tween/RectTransformTweenCases.h"
#include "framework/tween/TransformTweenCases.h"
#include "framework/tween/Tween.h"
#include "framework/tween/TweenCase.h"
#include "framework/tween/TweenExtensions.h"

namespace Kelvane {

// A burst holds its own share of the Data, so its kind stays valid for it even after the entry has
// left the map.
std::unordered_map<int32_t, std::shared_ptr<FloatingCloud::Data>> FloatingCloud::floatingCloudLink;
// Owns the running bursts. Their tween callbacks hold a bare this, so an entry may go only once
// its tweens are finished or killed.
std::vector<std::unique_ptr<FloatingCloud::Animation>> FloatingCloud::activeClouds;

namespace {

constexpr std::string_view POOL_PREFIX = "FloatingCloud_";
const Engine::Vector2 CURRENCY_ELEMENT_SIZE{100.0f, 100.0f};

constexpr float FADE_IN_DURATION = 0.2f;
constexpr float SCATTER_MIN_DURATION = 0.6f;
constexpr float SCATTER_MAX_DURATION = 0.8f;
constexpr float HANG_DURATION = 0.1f;
constexpr float FLY_DURATION = 0.5f;
constexpr float ARRIVED_SCALE = 0.3f;
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_UP_DURATION = 0.15f;
constexpr float PULSE_DOWN_DURATION = 0.1f;

void Play(const std::shared_ptr<Engine::AudioClip>& clip) {
    if (clip) AudioController::PlaySound(clip, 1.0f, 1.0f, 0.0f);
}

void Run(SimpleCallback& callback) {
    // Taken out first: the callback may start another burst or stop this one.
    SimpleCallback pending = std::move(callback);
    // Moving from a callback need not leave it empty. Clearing it by hand makes a second Run on
    // the same callback do nothing.
    callback = nullptr;
    if (pending) pending();
}

}  // namespace

FloatingCloud::Animation::Animation(std::shared_ptr<Data> data, Engine::RectTransform& rectTransform,
                                    Engine::RectTransform& targetTransform, int32_t elementsAmount,
                                    SimpleCallback onCurrencyHittedTarget)
    : floatingCloudData(std::move(data)),
      rectTransform(&rectTransform),
      targetTransform(&targetTransform),
      elementsAmount(elementsAmount),
      onCurrencyHittedTarget(std::move(onCurrencyHittedTarget)) {
    Engine::GameObject* fake =
        Engine::GameObject::Create<Engine::RectTransform>("Fake Target", targetTransform.Parent());
    Engine::Transform& node = fake->GetTransform();
    node.SetPosition(targetTransform.Position());
    node.SetLocalScale(targetTransform.LocalScale());
    node.SetLocalRotation(targetTransform.LocalRotation());
    fakeTargetTransform = fake;
}

void FloatingCloud::Animation::Play() {
    // Tweens started from here to EndTweenCaseCollection are gathered in one collection, so that
    // Clear can kill them together.
    tweenCaseCollection = Tween::BeginTweenCaseCollection();
    Kelvane::Play(floatingCloudData->appearAudioClip);

    const Engine::Vector3 start = rectTransform->Position();
    Engine::Transform* fake = &fakeTargetTransform->GetTransform();
    const float radius = floatingCloudData->cloudRadius;
    elementsList.reserve(static_cast<size_t>(elementsAmount));
    for (int32_t i = 0; i < elementsAmount; ++i) {
        Engine::GameObject* object = floatingCloudData->pool->GetPooledObject();
        auto* element = object ? dynamic_cast<Engine::RectTransform*>(&object->GetTransform()) : nullptr;
        // A skipped element never enters elementsList, so the list can be shorter than
        // elementsAmount. The end of the burst is therefore measured against the list.
        if (!element) continue;
        element->SetParent(fake);
        element->SetPosition(start);
        element->SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        // A reused element may still have the scale of 0.3 at which its last flight ended.
        element->SetLocalScale(Engine::Vector3(1.0f));
        const Engine::Handle<Engine::RectTransform> handle(element);
        elementsList.push_back(handle);

        if (auto* image = object->GetComponent<Engine::Image>()) {
            // Starts fully transparent, since the fade only raises the alpha to 1.
            image->SetColor(Engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
            GraphicTweenCases::DOFade(*image, 1.0f, FADE_IN_DURATION, 0.0f, true);
        }
        // With a radius of 200, a random point of (0.5, -0.5) moves the element by (100, -100)
        // from its start.
        const Engine::Vector2 scattered = element->AnchoredPosition() + Engine::Random::InsideUnitCircle() * radius;
        const float duration = Engine::Random::Range(SCATTER_MIN_DURATION, SCATTER_MAX_DURATION);
        // The random duration spreads the arrivals: with 0.1 s of hang and 0.5 s of flight added,
        // elements land between about 1.2 and 1.4 s after the start.
        RectTransformTweenCases::DOAnchoredPosition(*element, scattered, duration, 0.0f, true)
            ->SetEasing(Ease::Type::CubicOut)
            ->OnComplete([this, handle] { Gather(handle); });
    }
    Tween::EndTweenCaseCollection();
}

// Started after the collection was closed, so these join it by hand.
void FloatingCloud::Animation::Gather(const Engine::Handle<Engine::RectTransform>& element) {
    Engine::RectTransform* node = element.Get();
    if (!node) return;
    // Shrinking and moving share the same delay and duration, so they end together; only the move
    // reports the arrival.
    tweenCaseCollection->AddTween(TransformTweenCases::DOScale(*node, ARRIVED_SCALE, FLY_DURATION, HANG_DURATION, true)
                                      ->SetEasing(Ease::Type::ExpoIn));
    // The element is a child of the fake target, so local zero is the target's place.
    tweenCaseCollection->AddTween(
        TransformTweenCases::DOLocalMove(*node, Engine::Vector3(0.0f), FLY_DURATION, HANG_DURATION, true)
            ->SetEasing(Ease::Type::SineIn)
            ->OnComplete([this, element] { OnElementArrived(element); }));
}

void FloatingCloud::Animation::OnElementArrived(const Engine::Handle<Engine::RectTransform>& element) {
    // Taken into a local because the last arrival deletes this animation further down, after which
    // no member may be touched. From the second arrival on it is empty, so the Run at the end does
    // nothing.
    SimpleCallback firstArrival = std::move(onCurrencyHittedTarget);
    onCurrencyHittedTarget = nullptr;
    Kelvane::Play(floatingCloudData->collectAudioClip);
    if (Engine::RectTransform* target = targetTransform.Get()) {
        // The previous pulse stops where it is; the new one ends at the rest scale as well.
        TweenExtensions::KillActive(pulseCase);
        pulseCase = TransformTweenCases::DOPushScale(*target, PULSE_SCALE, 1.0f, PULSE_UP_DURATION, PULSE_DOWN_DURATION,
                                                     Ease::Type::Linear, Ease::Type::Linear, 0.0f, true);
    }
    // The element has to leave the fake target before that is destroyed, or it would be destroyed
    // along with it.
    if (Engine::RectTransform* node = element.Get()) ReturnToPool(*node);
    ++arrivedAmount;
    // With three elements in the list, the third arrival makes the count 3 and ends the burst.
    if (arrivedAmount >= elementsList.size()) {
        Engine::Object::Destroy(fakeTargetTransform.Get());
        // Last: this animation is deleted here.
        OnAnimationFinished(*this);
    }
    Run(firstArrival);
}

void FloatingCloud::Animation::ReturnToPool(Engine::RectTransform& element) const {
    element.SetParent(PoolCopies::ReturnParent(floatingCloudData->pool->ObjectsContainer()));
    element.GetGameObject().SetActive(false);
}

void FloatingCloud::Animation::Clear() {
    // The tweens go first, so that none still moves an element already handed back to the pool.
    TweenExtensions::KillActive(tweenCaseCollection);
    if (Engine::GameObject* fake = fakeTargetTransform.Get()) {
        // Elements still in flight go back before their parent is destroyed with them on it.
        for (const Engine::Handle<Engine::RectTransform>& handle : elementsList) {
            Engine::RectTransform* element = handle.Get();
            // An element that has arrived is back in the pool and may already be flying in another
            // burst. The parent check leaves it alone.
            if (element && element->Parent() == &fake->GetTransform()) ReturnToPool(*element);
        }
        Engine::Object::Destroy(fake);
    }
    Run(onCurrencyHittedTarget);
}

void FloatingCloud::Init() {
    // Passed by value, so the pool is set on the registered copy and the authored entry stays as
    // it was.
    for (Data& floatingCloudCase : floatingCloudCases) RegisterCase(floatingCloudCase);
    for (const Currency& currency : CurrencyController::Currencies()) {
        const Currency::FloatingCloudCase& cloud = currency.FloatingCloud();
        if (!cloud.addToCloud) continue;
        const std::string name = CurrencyTypeName(currency.CurrencyType());
        // A currency's own template wins; otherwise its icon is made into a 100 by 100 element.
        FloatingCloudSettings settings = cloud.specialProtoform.IsValid()
                                             ? FloatingCloudSettings(name, cloud.specialProtoform)
                                             : FloatingCloudSettings(name, currency.Icon(), CURRENCY_ELEMENT_SIZE);
        settings.SetAudio(cloud.appearAudioClip, cloud.collectAudioClip);
        RegisterCase(settings);
    }
}

void FloatingCloud::RegisterCase(const FloatingCloudSettings& floatingCloudSettings) {
    Data data;
    data.name = floatingCloudSettings.Name();
    data.protoform = floatingCloudSettings.Protoform();
    data.cloudRadius = floatingCloudSettings.CloudRadius();
    data.appearAudioClip = floatingCloudSettings.AppearAudioClip();
    data.collectAudioClip = floatingCloudSettings.CollectAudioClip();
    RegisterCase(std::move(data));
}

void FloatingCloud::RegisterCase(Data floatingCloudCase) {
    const int32_t key = KeyHash::Of(floatingCloudCase.name);
    // The first registration stays. A currency named like an authored kind is refused, and so
    // would be a different name with the same hash.
    if (floatingCloudLink.contains(key)) {
        Engine::Log::Error("Cloud " + floatingCloudCase.name + " already registered!");
        return;
    }
    // The pool is made while the name and template are still here; the next statement moves the
    // whole struct away.
    floatingCloudCase.pool =
        std::make_shared<Pool>(floatingCloudCase.protoform, std::string(POOL_PREFIX) + floatingCloudCase.name);
    floatingCloudLink.emplace(key, std::make_shared<Data>(std::move(floatingCloudCase)));
}

void FloatingCloud::SpawnCurrency(std::string_view key, Engine::RectTransform& rectTransform,
                                  Engine::RectTransform& targetTransform, int32_t elementsAmount, std::string_view text,
                                  SimpleCallback onCurrencyHittedTarget) {
    SpawnCurrency(KeyHash::Of(key), rectTransform, targetTransform, elementsAmount, text,
                  std::move(onCurrencyHittedTarget));
}

void FloatingCloud::SpawnCurrency(int32_t hash, Engine::RectTransform& rectTransform,
                                  Engine::RectTransform& targetTransform, int32_t elementsAmount, std::string_view,
                                  SimpleCallback onCurrencyHittedTarget) {
    const auto found = floatingCloudLink.find(hash);
    if (found == floatingCloudLink.end()) {
        Engine::Log::Error("Cloud with hash " + std::to_string(hash) + " isn't registered!");
        // The callback runs even on failure, since callers credit the reward in it.
        Run(onCurrencyHittedTarget);
        return;
    }
    // Nothing would ever arrive.
    if (elementsAmount <= 0) {
        Run(onCurrencyHittedTarget);
        return;
    }
    auto animation = std::make_unique<Animation>(found->second, rectTransform, targetTransform, elementsAmount,
                                                 std::move(onCurrencyHittedTarget));
    // The list holds pointers, so this reference stays valid when the vector grows.
    Animation& burst = *animation;
    activeClouds.push_back(std::move(animation));
    burst.Play();
    if (!burst.ElementsList().empty()) return;
    // The pool gave no element: the burst is over before it began.
    std::unique_ptr<Animation> finished = std::move(activeClouds.back());
    activeClouds.pop_back();
    // The burst has already left the list, so its callback may start another one; the local keeps
    // it alive until Clear returns.
    finished->Clear();
}

void FloatingCloud::OnAnimationFinished(Animation& animation) {
    // Erasing the owning pointer deletes the animation, so the caller must not use it afterwards.
    std::erase_if(activeClouds, [&animation](const std::unique_ptr<Animation>& a) { return a.get() == &animation; });
}

void FloatingCloud::Unload() {
    // Moved out first: a callback run by Clear may start a new burst.
    std::vector<std::unique_ptr<Animation>> running = std::move(activeClouds);
    activeClouds.clear();
    for (const std::unique_ptr<Animation>& animation : running) animation->Clear();
}

void FloatingCloud::Clear() {
    // Has to come before the pools are destroyed, because stopping a burst hands its elements back
    // to them.
    Unload();
    for (auto& [key, data] : floatingCloudLink) PoolManager::DestroyPool(data->pool.get());
    floatingCloudLink.clear();
}

// The pointer is only lent: do not keep it past Clear, which empties the registry.
const FloatingCloud::Data* FloatingCloud::GetCase(int32_t hash) {
    const auto found = floatingCloudLink.find(hash);
    return found == floatingCloudLink.end() ? nullptr : found->second.get();
}

}  // namespace Kelvane
