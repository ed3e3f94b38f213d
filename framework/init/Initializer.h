#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/init/ProjectInitSettings.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Kelvane {

// The one persistent start-up object of the run: it holds the project's start-up settings,
// survives every scene load and carries the components of services that need per-frame
// callbacks.
class Initializer final : public Engine::Component {
public:
    // Registers this initializer and keeps its object across scene loads. When one is
    // registered already, this does nothing and leaves that one in charge.
    void Init();
    // Starts every module of the settings in list order.
    void InitModules();

    // The registered initializer and its object and node; null before Init.
    static Initializer* Instance() { return initializer.Get(); }
    static Engine::GameObject* HostObject();
    static Engine::Transform* HostNode();
    static ProjectInitSettings* InitSettings();

    // Forgets the registered initializer (tests).
    static void UnloadStatic();

    ProjectInitSettings initSettings;

private:
    static Engine::Handle<Initializer> initializer;
};

}  // namespace Kelvane
