/*
 * Switches between scenes made by registered builder functions, with the active scene, the
 * persistent scene and the load queue held in one state block. Direct and queued loads both end in
 * LoadScene, which empties the active scene, puts a new one in its place and runs the builder on
 * it. ProcessPendingLoads works through the queue in request order. Objects in the persistent
 * scene outlast a load because LoadScene empties the active scene alone.
 */
#include "engine/core/SceneManager.h"

#include <map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

struct PendingLoad {
    std::string name;
    std::shared_ptr<AsyncOperation> operation;
    int framesWaited = 0;
};

struct State {
    std::map<std::string, SceneBuilder, std::less<>> builders;
    std::unique_ptr<Scene> active = std::make_unique<Scene>("Main");
    std::unique_ptr<Scene> persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    std::vector<PendingLoad> pending;
};

// Never destroyed: objects alive at exit are not torn down during static destruction.
State& S() {
    static State* state = new State;
    return *state;
}

}  // namespace

void SceneManager::RegisterScene(std::string name, SceneBuilder builder) { S().builders[std::move(name)] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) { return S().builders.find(name) != S().builders.end(); }

Scene& SceneManager::ActiveScene() { return *S().active; }
Scene& SceneManager::PersistentScene() { return *S().persistent; }

bool SceneManager::LoadScene(std::string_view name) {
    auto it = S().builders.find(name);
    if (it == S().builders.end()) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return false;
    }
    // The old scene is still active here, so objects that destruction callbacks add to it are
    // caught by the loop in DestroyAll.
    S().active->DestroyAll();
    S().active = std::make_unique<Scene>(std::string(name));
    // Stamped before the builder runs, so TimeSinceLevelLoad already reads 0 inside it.
    Time::MarkLevelLoaded();
    // Copy: the builder may register scenes itself.
    SceneBuilder builder = it->second;
    builder(*S().active);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("Scene '" + std::string(name) + "' is not registered");
        return nullptr;
    }
    auto operation = std::make_shared<AsyncOperation>();
    S().pending.push_back({std::string(name), operation, 0});
    return operation;
}

void SceneManager::ProcessPendingLoads() {
    if (S().pending.empty()) return;
    // One load at a time: a frame in which it reports halfway, then the frame that builds it.
    PendingLoad& load = S().pending.front();
    // Each load takes two calls. With two queued, calls 1 and 2 serve the first, calls 3 and 4 the
    // second.
    if (load.framesWaited++ == 0) {
        load.operation->progress = 0.5f;
        return;
    }
    // Taken out of the queue before loading, because a builder or listener may queue another load
    // and the vector's growth would invalidate the reference.
    PendingLoad done = std::move(load);
    S().pending.erase(S().pending.begin());
    LoadScene(done.name);
    done.operation->progress = 1.0f;
    done.operation->done = true;
    // Invoked last, so listeners see the operation as done.
    done.operation->completed.Invoke();
}

void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object;
    while (root->ParentObject()) root = root->ParentObject();
    if (root->GetScene() == S().persistent.get()) return;
    root->Reattach(nullptr, S().persistent.get());
}

void SceneManager::Reset() {
    S().pending.clear();
    S().active->DestroyAll();
    S().persistent->DestroyAll();
    S().active = std::make_unique<Scene>("Main");
    S().builders.clear();
}

}  // namespace Engine
