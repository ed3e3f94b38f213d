#pragma once

#include "engine/core/Component.h"
#include "game/flow/Item.h"

namespace Kelvane {

// Names the kind of a prop on its authored object, for the level authoring tools.
class SavableItem : public Engine::Component {
public:
    Kelvane::Item item = Kelvane::Item::Shelf;

    Kelvane::Item Item() const { return item; }
};

}  // namespace Kelvane
