/*
 * Describes one kind of cloud, whichever way its element is given. A ready template is stored as
 * it is, while a sprite is first turned into a registered template, so users of Protoform need not
 * tell the two apart.
 */
#include "game/world/FloatingCloudSettings.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Kelvane {

namespace {

// Element templates live in the shared registry, so their keys carry a prefix of their own.
constexpr std::string_view TEMPLATE_PREFIX = "FloatingCloud Element ";

}  // namespace

FloatingCloudSettings::FloatingCloudSettings(std::string name, Engine::Template protoform)
    : name(std::move(name)), protoform(std::move(protoform)) {}

FloatingCloudSettings::FloatingCloudSettings(std::string name, std::shared_ptr<const Engine::Sprite> sprite,
                                             Engine::Vector2 size)
    : name(std::move(name)), sprite(std::move(sprite)) {
    // The parameter was moved from in the initialiser list, so the member has to be read here.
    const std::string key = std::string(TEMPLATE_PREFIX) + this->name;
    // The builder can run after this object is gone, so it captures copies of the name, sprite and
    // size instead of this.
    Engine::Template::Register(key, [elementName = this->name, icon = this->sprite, size](Engine::GameObject& root) {
        root.SetName(elementName);
        auto& rect = root.UseTransform<Engine::RectTransform>();
        rect.SetSizeDelta(size);
        auto* image = root.AddComponent<Engine::Image>();
        image->SetSprite(icon);
        // Flying icons must not catch clicks meant for the UI beneath them.
        image->SetRaycastTarget(false);
    });
    protoform = Engine::Template::Find(key);
}

void FloatingCloudSettings::SetAudio(std::shared_ptr<Engine::AudioClip> appear,
                                     std::shared_ptr<Engine::AudioClip> collect) {
    appearAudioClip = std::move(appear);
    collectAudioClip = std::move(collect);
}

}  // namespace Kelvane
