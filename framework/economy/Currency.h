#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Template.h"
#include "framework/economy/CurrencyData.h"
#include "framework/economy/CurrencyRewardPreviewSettings.h"
#include "framework/economy/CurrencyType.h"
#include "framework/save/ISaveObject.h"

namespace Engine {
class AudioClip;
class Sprite;
}  // namespace Engine

namespace Kelvane {

// One currency as authored in the currency database, with its live balance once the
// controller has started. Balances are changed through CurrencyController only, which raises
// OnCurrencyChanged after every change.
class Currency {
public:
    // The balance record, one save object per currency.
    class Save final : public ISaveObject {
    public:
        // The balance was never given its starting value.
        static constexpr int32_t NOT_INITIALISED = -1;

        int32_t Amount() const { return amount; }
        void SetAmount(int32_t value) { amount = value; }

        void Flush() override {}
        void Fields(SaveFields& fields) override { fields("amount", amount); }

    private:
        int32_t amount = NOT_INITIALISED;
    };

    // Settings of the flying-coins effect for this currency.
    class FloatingCloudCase {
    public:
        // Registers this currency with the effect.
        bool addToCloud = false;
        float radius = 200.0f;
        // The flying element; an invalid template means the effect's default element.
        Engine::Template specialProtoform;
        std::shared_ptr<Engine::AudioClip> appearAudioClip;
        std::shared_ptr<Engine::AudioClip> collectAudioClip;
    };

    Kelvane::CurrencyType currencyType = Kelvane::CurrencyType::Coins;
    // The balance of the very first start, before any save exists.
    int32_t defaultAmount = 0;
    // Drawn by code, so set by the content that draws it rather than read from the file.
    std::shared_ptr<const Engine::Sprite> icon;
    CurrencyData data;
    FloatingCloudCase floatingCloud;
    std::shared_ptr<CurrencyRewardPreviewSettings> previewSettings;
    Engine::Event<Currency&, int32_t> OnCurrencyChanged;

    Kelvane::CurrencyType CurrencyType() const { return currencyType; }
    int32_t DefaultAmount() const { return defaultAmount; }
    const std::shared_ptr<const Engine::Sprite>& Icon() const { return icon; }
    const CurrencyData& Data() const { return data; }
    const FloatingCloudCase& FloatingCloud() const { return floatingCloud; }
    const std::shared_ptr<CurrencyRewardPreviewSettings>& PreviewSettings() const { return previewSettings; }

    // The balance; 0 while no balance record is set.
    int32_t Amount() const { return save ? save->Amount() : 0; }
    // Writes the number only: nothing is raised and the save is not marked.
    void SetAmount(int32_t value) {
        if (save) save->SetAmount(value);
    }
    std::string AmountFormatted() const;

    void Init();
    void SetSave(Save* value) { save = value; }
    void InvokeChangeEvent(int32_t difference) { OnCurrencyChanged.Invoke(*this, difference); }

private:
    // Owned by the save, which keeps its objects for the whole run.
    Save* save = nullptr;
};

}  // namespace Kelvane
