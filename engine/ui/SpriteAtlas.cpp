/*
 * Keeps sprites in a list searched by exact name, along with one shared default atlas.
 */
#include "engine/ui/SpriteAtlas.h"

namespace Engine {
namespace {

std::shared_ptr<SpriteAtlas>& DefaultAtlas() {
    // Allocated once and never freed, so it stays usable while other static objects are destroyed
    // at exit.
    static auto* atlas = new std::shared_ptr<SpriteAtlas>;
    return *atlas;
}

}  // namespace

void SpriteAtlas::Add(std::string name, std::shared_ptr<Sprite> sprite) {
    // Replacing in place keeps names unique.
    for (auto& entry : sprites)
        if (entry.first == name) {
            entry.second = std::move(sprite);
            return;
        }
    sprites.emplace_back(std::move(name), std::move(sprite));
}

// The atlas keeps ownership of the result, and null means the name is unknown.
const Sprite* SpriteAtlas::Find(std::string_view name) const {
    for (const auto& entry : sprites)
        if (entry.first == name) return entry.second.get();
    return nullptr;
}

const std::shared_ptr<SpriteAtlas>& SpriteAtlas::Default() { return DefaultAtlas(); }
void SpriteAtlas::SetDefault(std::shared_ptr<SpriteAtlas> atlas) { DefaultAtlas() = std::move(atlas); }

}  // namespace Engine
