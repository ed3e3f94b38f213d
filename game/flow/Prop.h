#pragma once

#include "engine/core/Math.h"
#include "engine/core/Template.h"
#include "game/flow/Item.h"

namespace Kelvane {

// One kind of prop of the level database; its pool is "Prop_" followed by the kind's name.
class Prop {
public:
    Item type = Item::Shelf;
    Engine::Template propObject;
    // No run-time reader.
    Engine::Vector3 spawnPosition{0.0f};

    Prop() = default;
    Prop(Item kind, Engine::Template object) : type(kind), propObject(std::move(object)) {}
    explicit Prop(Item kind) : type(kind) {}

    Item Type() const { return type; }
    const Engine::Template& PropObject() const { return propObject; }
};

}  // namespace Kelvane
