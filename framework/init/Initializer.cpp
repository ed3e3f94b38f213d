/*
 * Keeps one registered Initializer and gives static access to its object, node and settings, each
 * null while none is registered. Init registers it and keeps its object across scene loads;
 * InitModules hands it to the settings, which start the modules.
 */
#include "framework/init/Initializer.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace Kelvane {

Engine::Handle<Initializer> Initializer::initializer;

void Initializer::Init() {
    // The first one registered stays; a later Init changes nothing.
    if (initializer) return;
    initializer = this;
    Engine::SceneManager::DontDestroyOnLoad(&GetGameObject());
}

void Initializer::InitModules() { initSettings.Init(*this); }

Engine::GameObject* Initializer::HostObject() {
    Initializer* registered = initializer.Get();
    return registered ? &registered->GetGameObject() : nullptr;
}

Engine::Transform* Initializer::HostNode() {
    Initializer* registered = initializer.Get();
    return registered ? &registered->GetTransform() : nullptr;
}

ProjectInitSettings* Initializer::InitSettings() {
    Initializer* registered = initializer.Get();
    return registered ? &registered->initSettings : nullptr;
}

// Clears only the registration, so that a later Init can register again.
void Initializer::UnloadStatic() { initializer.Reset(); }

}  // namespace Kelvane
