/*
 * Lists enabled lights in the order they were enabled; Main returns the first, so disabling it
 * promotes the next, or gives null when none remain.
 */
#include "engine/render/Light.h"

#include <vector>

#include "engine/core/Transform.h"

namespace Engine {
namespace {

std::vector<Light*>& Registry() {
    static auto* lights = new std::vector<Light*>;
    return *lights;
}

}  // namespace

Vector3 Light::Direction() const { return GetTransform().Forward(); }
Light* Light::Main() { return Registry().empty() ? nullptr : Registry().front(); }
void Light::OnEnable() { Registry().push_back(this); }
void Light::OnDisable() { std::erase(Registry(), this); }

}  // namespace Engine
