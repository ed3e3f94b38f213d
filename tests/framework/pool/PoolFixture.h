#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "framework/pool/PoolExtensions.h"
#include "framework/pool/PoolManager.h"
#include "tests/support/EngineTest.h"

namespace Kelvane::Testing {

// Counts its callbacks across all instances, so tests can tell which ran.
struct Callbacks {
    int awake = 0;
    int enable = 0;
    int disable = 0;
    int destroy = 0;
};

class Marker : public Engine::Component {
public:
    static Callbacks& Counts() {
        static Callbacks counts;
        return counts;
    }

protected:
    void Awake() override { ++Counts().awake; }
    void OnEnable() override { ++Counts().enable; }
    void OnDisable() override { ++Counts().disable; }
    void OnDestroy() override { ++Counts().destroy; }
};

class OtherMarker : public Engine::Component {};

// Registers three templates: "Coin" (a Marker and a child), "Gem" (an OtherMarker) and "Bare"
// (nothing but its transform); the registry and the engine are clean around each test.
class PoolFixture : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Marker::Counts() = {};
        Engine::Template::Register("Coin", [](Engine::GameObject& root) {
            root.AddComponent<Marker>();
            Engine::GameObject::Create("Shine", &root.GetTransform());
        });
        Engine::Template::Register("Gem", [](Engine::GameObject& root) { root.AddComponent<OtherMarker>(); });
        Engine::Template::Register("Bare", [](Engine::GameObject&) {});
        coin = Engine::Template::Find("Coin");
        gem = Engine::Template::Find("Gem");
        bare = Engine::Template::Find("Bare");
    }

    void TearDown() override {
        PoolExtensions::UnloadStatic();
        PoolManager::UnloadStatic();
        EngineTest::TearDown();
    }

    static Engine::Transform* NewContainer(const std::string& name) {
        return &Engine::GameObject::Create(name)->GetTransform();
    }

    // Runs the end-of-frame destruction pass.
    static void EndFrame() { Engine::ProcessPendingDestroys(); }

    int Errors() const { return log.Count(Engine::LogLevel::Error); }

    Engine::LogCapture log;
    Engine::Template coin;
    Engine::Template gem;
    Engine::Template bare;
};

}  // namespace Kelvane::Testing
