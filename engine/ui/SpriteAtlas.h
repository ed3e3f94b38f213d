#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {

// Named sprites for inline icons in texts: "<sprite name=Coins>" draws the sprite registered
// as "Coins". Sprites meant to appear together should share one texture, so a line of text
// and its icons stay two draw calls at most.
class SpriteAtlas {
public:
    // Adds or replaces the sprite of that name.
    void Add(std::string name, std::shared_ptr<Sprite> sprite);
    const Sprite* Find(std::string_view name) const;
    int Count() const { return static_cast<int>(sprites.size()); }

    // The atlas texts use when none is set on them; empty until set.
    static const std::shared_ptr<SpriteAtlas>& Default();
    static void SetDefault(std::shared_ptr<SpriteAtlas> atlas);

private:
    std::vector<std::pair<std::string, std::shared_ptr<Sprite>>> sprites;
};

}  // namespace Engine
