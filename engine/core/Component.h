#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace Engine {

class Collider2D;
class GameObject;
class Transform;

// The per-frame passes a component can take part in. Every component starts in each list;
// the base implementations take a component out of a list the first time they run, so only
// components that override a callback are visited from then on.
enum class CallbackList : uint8_t { Update = 0, FixedUpdate = 1, LateUpdate = 2, ApplicationFocus = 3 };
inline constexpr int kCallbackListCount = 4;

// Behaviour attached to a GameObject. Callbacks, per component in creation order:
// Awake (when first active), OnEnable, OnDisable, Start (before the first Update), Update,
// FixedUpdate (each physics step), LateUpdate, OnTriggerEnter2D, OnApplicationFocus, OnDestroy.
class Component : public Object {
public:
    Component();
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const;
    template <class T>
    T* GetComponent() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Starts a routine owned by this component: it runs to its first suspension now and is
    // resumed by the frame loop; it stops when this component is disabled or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Lower values run earlier within each pass; ties run in creation order.
    virtual int ExecutionOrder() const { return 0; }

    virtual void OnTriggerEnter2D(Collider2D& other) {}

    // Pass dispatch, called by the frame loop.
    static void RunPass(CallbackList list);
    static void RunPendingStarts();
    static void SendApplicationFocus(bool hasFocus);

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void FixedUpdate();
    virtual void LateUpdate();
    virtual void OnApplicationFocus(bool hasFocus);
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend struct ComponentAccess;
    void DestroyNow() override;

    // Activation bookkeeping, driven by GameObject.
    void Activate();
    void Deactivate();
    void RunAwake();
    void Register();
    void Unregister();

    GameObject* gameObject = nullptr;
    uint64_t creationSerial = 0;
    std::array<int32_t, kCallbackListCount> listIndex{};
    int executionOrder = 0;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool startQueued = false;
    bool onEnabledCalled = false;
    bool pendingConstruction = false;
};

}  // namespace Engine
