#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Engine {

class GameObject;
class Scene;

// Progress of an asynchronous load: a value from 0 to 1 and a done flag.
class AsyncOperation {
public:
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    Event<> completed;

private:
    friend class SceneManager;
    float progress = 0.0f;
    bool done = false;
};

using SceneBuilder = std::function<void(Scene& scene)>;

// Scenes are builder functions registered by name. Loading one destroys the active scene's
// objects (not those marked to survive loads) and runs the builder into a fresh scene.
class SceneManager {
public:
    static void RegisterScene(std::string name, SceneBuilder builder);
    static bool HasScene(std::string_view name);

    // The scene new objects go to. There is always one (an empty "Main" at start-up).
    static Scene& ActiveScene();
    // Holds the objects marked to survive loads.
    static Scene& PersistentScene();

    static bool LoadScene(std::string_view name);
    // Starts a load that completes over the next frames; nullptr for an unknown name.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name);
    // Advances pending asynchronous loads; the frame loop calls it once per frame.
    static void ProcessPendingLoads();

    // Moves a root object (or the root of the given object's tree) to the persistent scene.
    static void DontDestroyOnLoad(GameObject* object);

    // Destroys every scene's objects and forgets the registrations (tests, shutdown).
    static void Reset();
};

}  // namespace Engine
