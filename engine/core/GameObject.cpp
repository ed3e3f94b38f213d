/*
 * Keeps the object tree: who owns whom, which objects are active, and in what order components
 * wake and die. A parent or a scene holds each object by unique_ptr, so moving or destroying one
 * starts by detaching it from that owner. Activity is cached per object and pushed down the tree,
 * which triggers the components' Activate and Deactivate. Structural changes raise
 * hierarchyVersion, so cached views of the tree can tell they are stale.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace Engine {
namespace {

struct Construction {
    int depth = 0;
    // Handles, so a component destroyed before the scope closes is skipped.
    std::vector<Handle<Component>> built;
};

Construction& C() {
    static Construction* construction = new Construction;
    return *construction;
}

}  // namespace

GameObject::ConstructionScope::ConstructionScope() { ++C().depth; }

GameObject::ConstructionScope::~ConstructionScope() {
    if (--C().depth > 0) return;
    std::vector<Handle<Component>> built;
    // Taken out first, because an Awake below may open a scope of its own, which then needs an
    // empty list.
    built.swap(C().built);
    // All flags are cleared before the first Awake. Otherwise an Awake that enables or activates a
    // later sibling would have no effect, as Activate returns while the flag is set.
    for (Handle<Component>& h : built)
        if (Component* c = h.Get()) c->pendingConstruction = false;
    for (Handle<Component>& h : built) {
        Component* c = h.Get();
        if (c && c->gameObject->ActiveInHierarchy()) c->Activate();
    }
}

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() {
    // Read by transforms that mark the poses below them stale while the tree comes down.
    destroying = true;
    NotifyDestroyed();
    // Children first, then components, so no component sees a half-destroyed subtree.
    children.clear();
    components.clear();
}

// The transform is added directly instead of through Attach, so it takes slot 0 and joins no pass
// list. Under an inactive parent the new object starts inactive in the hierarchy although its own
// flag is true.
GameObject* GameObject::Create(std::string name, Transform* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    auto transform = std::make_unique<Transform>();
    transform->gameObject = raw;
    raw->transform = transform.get();
    raw->components.push_back(std::move(transform));
    if (parent) {
        GameObject& p = parent->GetGameObject();
        raw->parent = &p;
        raw->activeInHierarchy = p.activeInHierarchy;
        p.children.push_back(std::move(object));
    } else {
        Scene& scene = SceneManager::ActiveScene();
        raw->scene = &scene;
        scene.roots.push_back(std::move(object));
    }
    ++hierarchyVersion;
    return raw;
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> replacement) {
    // The children's world poses now hang from another transform.
    ++hierarchyVersion;
    replacement->gameObject = this;
    replacement->SetLocalPosition(transform->LocalPosition());
    replacement->SetLocalRotation(transform->LocalRotation());
    replacement->SetLocalScale(transform->LocalScale());
    for (std::unique_ptr<Component>& c : components)
        if (c.get() == transform) {
            // Repointed before the assignment below frees the old transform. The new one takes
            // over the same slot, so the transform stays at index 0.
            transform = replacement.get();
            c = std::move(replacement);
            return;
        }
}

Component* GameObject::GetComponentAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= components.size()) return nullptr;
    return components[static_cast<size_t>(index)].get();
}

void GameObject::SetLayer(int value) {
    if (value < 0 || value > 31) {
        Log::Error("Layer " + std::to_string(value) + " is outside 0..31");
        return;
    }
    layer = value;
}

// Only roots store their scene, so this climbs to the top of the tree.
Scene* GameObject::GetScene() const {
    const GameObject* o = this;
    while (o->parent) o = o->parent;
    return o->scene;
}

void GameObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    UpdateActiveInHierarchy(parent ? parent->activeInHierarchy : true);
    // Told after the callbacks have run, and only about this object's own flag; a change in an
    // ancestor isn't reported.
    if (activationListener) activationListener->OnActiveSelfChanged(listenerTag, value);
}

void GameObject::NotifyDestroyed() {
    if (!activationListener) return;
    ActivationListener* listener = activationListener;
    // Cleared before the call, so the listener hears of the destruction once although both
    // RunDestroyCallbacks and the destructor come through here.
    activationListener = nullptr;
    listener->OnDestroyed(listenerTag);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && activeSelf;
    // Stops at objects whose state stays the same. When a parent turns on, a child with its own
    // flag off computes false as before, and its whole subtree is left alone.
    if (now == activeInHierarchy) return;
    activeInHierarchy = now;
    ++hierarchyVersion;
    // Callbacks may add components or children: index, and re-read the sizes. Slot 0 is
    // the transform, which has no callbacks.
    for (size_t i = 1; i < components.size(); ++i) {
        if (now)
            components[i]->Activate();
        else
            components[i]->Deactivate();
    }
    for (size_t i = 0; i < children.size(); ++i) children[i]->UpdateActiveInHierarchy(now);
}

// The owner is set before Register and Activate, since callbacks use it. Components of inactive
// objects are registered too; the passes skip them until they are active and started.
void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject = this;
    components.push_back(std::move(component));
    raw->Register();
    if (C().depth > 0) {
        raw->pendingConstruction = true;
        C().built.emplace_back(raw);
        return;
    }
    if (activeInHierarchy) raw->Activate();
}

void GameObject::RemoveComponent(Component* component) {
    auto it = std::find_if(components.begin(), components.end(),
                           [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
    if (it != components.end()) components.erase(it);
}

void GameObject::SendTriggerEnter2D(Collider2D& other) {
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->awoken && c->IsActiveAndEnabled()) c->OnTriggerEnter2D(other);
    }
}

// Runs the callbacks for the whole subtree, parents before children, without freeing anything
// itself. All components of an object are disabled before the first OnDestroy, so none of them
// sees a sibling still enabled.
void GameObject::RunDestroyCallbacks() {
    destroying = true;
    NotifyDestroyed();
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        c->Deactivate();
        c->StopAllRoutines();
    }
    for (size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i].get();
        if (c->awoken) c->OnDestroy();
        c->Unregister();
    }
    for (size_t i = 0; i < children.size(); ++i) children[i]->RunDestroyCallbacks();
}

void GameObject::DestroyNow() {
    // Stops a second destruction requested from one of the callbacks.
    if (destroying) return;
    RunDestroyCallbacks();
    // Leaving this scope frees the object and its subtree, so it has to be the last step.
    std::unique_ptr<GameObject> self = DetachFromOwner();
}

// Needs an object its parent or scene really holds, as the search result is used unchecked.
// Ownership moves out before the erase, which would otherwise delete the object; the caller must
// keep the result.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    std::vector<std::unique_ptr<GameObject>>& owner = parent ? parent->children : scene->roots;
    auto it = std::find_if(owner.begin(), owner.end(),
                           [this](const std::unique_ptr<GameObject>& o) { return o.get() == this; });
    std::unique_ptr<GameObject> self = std::move(*it);
    owner.erase(it);
    parent = nullptr;
    scene = nullptr;
    ++hierarchyVersion;
    return self;
}

void GameObject::Reattach(GameObject* newParent, Scene* newScene, int siblingIndex) {
    std::unique_ptr<GameObject> self = DetachFromOwner();
    std::vector<std::unique_ptr<GameObject>>& owner = newParent ? newParent->children : newScene->roots;
    // The index counts siblings after the removal: moving A in [A, B, C] to 2 gives [B, C, A].
    // Negative values append and large ones are clamped to the end.
    const size_t at = siblingIndex < 0 ? owner.size() : std::min(static_cast<size_t>(siblingIndex), owner.size());
    owner.insert(owner.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
    parent = newParent;
    scene = newParent ? nullptr : newScene;
    // A root counts as having an active parent. Callbacks fire only if the move changes the
    // effective state.
    UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy : true);
}

}  // namespace Engine
