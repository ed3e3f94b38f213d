#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/SimpleCallback.h"
#include "framework/tween/TweenCaseCollection.h"
#include "framework/tween/TweenHandle.h"
#include "framework/ui/ICurrencyCloud.h"
#include "game/world/FloatingCloudSettings.h"

namespace Engine {
class AudioClip;
class GameObject;
}  // namespace Engine

namespace Kelvane {

class Pool;

// The flying currency effect: a burst of small currency icons springs out where a reward is
// shown, hangs for a moment and flies into the balance counter, which pulses once per icon.
// Kinds are registered by the hash of their name (one per currency, named after the currency
// type); every burst runs in unscaled time, so it also plays while the game is paused.
//
// A burst's arrival callback is how screens credit a reward, so it always runs exactly once:
// at the first arrival, at once when there is nothing to fly (an unregistered kind, no
// elements), or when Unload stops the burst before any element arrived.
class FloatingCloud final : public ICurrencyCloud {
public:
    // One cloud kind.
    struct Data {
        std::string name;
        Engine::Template protoform;
        std::shared_ptr<Engine::AudioClip> appearAudioClip;
        std::shared_ptr<Engine::AudioClip> collectAudioClip;
        float cloudRadius = FloatingCloudSettings::DEFAULT_RADIUS;
        // The elements, a pool named "FloatingCloud_" + name; made by RegisterCase.
        std::shared_ptr<Pool> pool;
    };

    // One running burst.
    class Animation {
    public:
        Animation(std::shared_ptr<Data> data, Engine::RectTransform& rectTransform,
                  Engine::RectTransform& targetTransform, int32_t elementsAmount,
                  SimpleCallback onCurrencyHittedTarget);
        Animation(const Animation&) = delete;
        Animation& operator=(const Animation&) = delete;

        void Play();
        // Stops the burst: its tweens are killed, the elements still in flight go back to the
        // pool, the fake target is destroyed, and the arrival callback runs if it has not yet.
        void Clear();

        Engine::GameObject* FakeTargetTransform() const { return fakeTargetTransform.Get(); }
        const std::vector<Engine::Handle<Engine::RectTransform>>& ElementsList() const { return elementsList; }

    private:
        void Gather(const Engine::Handle<Engine::RectTransform>& element);
        void OnElementArrived(const Engine::Handle<Engine::RectTransform>& element);
        void ReturnToPool(Engine::RectTransform& element) const;

        std::shared_ptr<Data> floatingCloudData;
        Engine::Handle<Engine::RectTransform> rectTransform;
        Engine::Handle<Engine::RectTransform> targetTransform;
        int32_t elementsAmount;
        std::vector<Engine::Handle<Engine::RectTransform>> elementsList;
        SimpleCallback onCurrencyHittedTarget;
        Engine::Handle<Engine::GameObject> fakeTargetTransform;
        std::shared_ptr<TweenCaseCollection> tweenCaseCollection;
        size_t arrivedAmount = 0;
        TweenCaseHandle pulseCase;
    };

    // Authored kinds, registered by Init before the currencies' kinds.
    std::vector<Data> floatingCloudCases;

    // Registers the authored kinds, then one kind per currency that asks for it.
    void Init() override;
    // Unload, then every kind's pool destroyed and the registry emptied.
    void Clear() override;

    static void RegisterCase(const FloatingCloudSettings& floatingCloudSettings);
    static void RegisterCase(Data floatingCloudCase);

    // `text` is not shown.
    static void SpawnCurrency(std::string_view key, Engine::RectTransform& rectTransform,
                              Engine::RectTransform& targetTransform, int32_t elementsAmount, std::string_view text,
                              SimpleCallback onCurrencyHittedTarget);
    static void SpawnCurrency(int32_t hash, Engine::RectTransform& rectTransform,
                              Engine::RectTransform& targetTransform, int32_t elementsAmount, std::string_view text,
                              SimpleCallback onCurrencyHittedTarget);
    // Forgets a finished burst.
    static void OnAnimationFinished(Animation& animation);
    // Stops every running burst.
    static void Unload();

    // The registered kind of that hash, or null.
    static const Data* GetCase(int32_t hash);
    static const std::vector<std::unique_ptr<Animation>>& ActiveClouds() { return activeClouds; }

private:
    static std::unordered_map<int32_t, std::shared_ptr<Data>> floatingCloudLink;
    static std::vector<std::unique_ptr<Animation>> activeClouds;
};

}  // namespace Kelvane
