#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace Engine {
namespace {
GameObject* FindIn(GameObject& object, std::string_view name) {
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children())
        if (GameObject* found = FindIn(*child, name)) return found;
    return nullptr;
}
}  // namespace

Scene::~Scene() = default;

GameObject* Scene::Find(std::string_view objectName) const {
    for (const auto& root : roots)
        if (GameObject* found = FindIn(*root, objectName)) return found;
    return nullptr;
}

void Scene::DestroyAll() {
    // Destruction callbacks may create objects in this scene; those go too.
    while (!roots.empty()) Object::DestroyImmediate(roots.back().get());
}

}  // namespace Engine
