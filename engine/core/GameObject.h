#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine {

class Scene;
class Transform;

// Told when an object's own active flag changes and when the object is destroyed. Pools
// use it to know their free copies without walking the copies in use. `tag` is whatever
// the listener registered with.
class ActivationListener {
public:
    virtual void OnActiveSelfChanged(uint32_t tag, bool activeSelf) = 0;
    virtual void OnDestroyed(uint32_t tag) = 0;

protected:
    ~ActivationListener() = default;
};

// A node of the scene: name, tag, layer, active flag, a Transform and components.
// A GameObject owns its components and its children; a scene owns its root objects.
class GameObject final : public Object {
public:
    // Creates an active object under `parent`, or as a root of the active scene.
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    // The same with a transform of a derived kind (a UI object gets a RectTransform).
    template <class TransformType>
    static GameObject* Create(std::string name, Transform* parent = nullptr) {
        GameObject* object = Create(std::move(name), parent);
        object->UseTransform<TransformType>();
        return object;
    }
    ~GameObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    bool CompareTag(std::string_view value) const { return tag == value; }
    int Layer() const { return layer; }
    void SetLayer(int value);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);
    // One listener per object; nullptr removes it. The listener must outlive the object or
    // remove itself first.
    void SetActivationListener(ActivationListener* listener, uint32_t tag = 0) {
        activationListener = listener;
        listenerTag = tag;
    }

    Transform& GetTransform() const { return *transform; }
    // Makes the transform a TransformType, keeping the local pose, unless it is one already.
    // For fresh objects (template roots): handles to the replaced transform read as null.
    template <class TransformType>
    TransformType& UseTransform() {
        if (auto* existing = dynamic_cast<TransformType*>(transform)) return *existing;
        auto replacement = std::make_unique<TransformType>();
        TransformType& result = *replacement;
        ReplaceTransform(std::move(replacement));
        return result;
    }
    Scene* GetScene() const;

    // Adds a component. On an active object outside template construction, its Awake and
    // OnEnable run before this returns.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // The first component that is a T (or derives from T, or implements T).
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (T* p = As<T>(c.get())) return p;
        return nullptr;
    }
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components)
            if (T* p = As<T>(c.get())) out.push_back(p);
    }
    // Searches this object first, then its children depth-first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return nullptr;
        if (T* p = GetComponent<T>()) return p;
        for (const auto& child : children)
            if (T* p = child->GetComponentInChildren<T>(includeInactive)) return p;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        GetComponents(out);
        for (const auto& child : children) child->GetComponentsInChildren(out, includeInactive);
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent)
            if (T* p = o->GetComponent<T>()) return p;
        return nullptr;
    }
    int ComponentCount() const { return static_cast<int>(components.size()); }
    // Components in creation order (index 0 is the transform); nullptr when out of range.
    Component* GetComponentAt(int index) const;

    GameObject* ParentObject() const { return parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return children; }

    // Grows whenever an object is created, destroyed, re-parented, changes its active state in
    // the hierarchy or gets a new transform, so systems that cache a view of the tree (UI
    // layout, world poses) know it is stale.
    // Inline: every transform's world pose query reads it.
    static uint64_t HierarchyVersion() { return hierarchyVersion; }

    // Delivers a trigger contact to every enabled component of this object.
    void SendTriggerEnter2D(Collider2D& other);

    // While a scope is open, new components are not awoken; closing the outermost scope
    // runs Awake and OnEnable for them in creation order. Templates build inside one, so
    // every component of a fresh tree sees its siblings from Awake on.
    class ConstructionScope {
    public:
        ConstructionScope();
        ~ConstructionScope();
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
    };

private:
    // A final component type is matched by its exact type, which is much cheaper than a cast
    // that has to search the class tree; lookups run every frame in the UI and the physics.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else
            return dynamic_cast<T*>(c);
    }
    friend class Component;
    friend class Scene;
    friend class SceneManager;
    friend class Transform;
    explicit GameObject(std::string name);

    void Attach(std::unique_ptr<Component> component);
    void ReplaceTransform(std::unique_ptr<Transform> replacement);
    void DestroyNow() override;
    void RunDestroyCallbacks();
    void NotifyDestroyed();
    void UpdateActiveInHierarchy(bool parentActive);
    void RemoveComponent(Component* component);
    // Moves this object (owned by its current parent or scene) under `newParent`, or to
    // the roots of `scene` when newParent is null.
    void Reattach(GameObject* newParent, Scene* scene, int siblingIndex = -1);
    std::unique_ptr<GameObject> DetachFromOwner();

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = true;
    bool destroying = false;
    Transform* transform = nullptr;
    ActivationListener* activationListener = nullptr;
    uint32_t listenerTag = 0;
    GameObject* parent = nullptr;
    Scene* scene = nullptr;  // set on roots only
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;

    static inline uint64_t hierarchyVersion = 1;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject->GetComponent<T>();
}

}  // namespace Engine
