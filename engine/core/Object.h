#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace Engine {

class GameObject;

// Identity of a live object: a slot in the object table plus the generation the slot had
// when the object took it. A destroyed object's slot moves to the next generation, so old
// ids stop resolving instead of pointing at whatever reuses the slot.
struct ObjectId {
    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;
    friend constexpr bool operator==(const ObjectId&, const ObjectId&) = default;
};

// Base of every engine object that can be destroyed while others still refer to it
// (game objects and components).
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return id; }
    int32_t GetInstanceID() const { return static_cast<int32_t>(id.index); }

    // Destruction is deferred to the end of the frame; the object stays usable until then.
    static void Destroy(Object* object);
    // Destroys now, with the disable and destruction callbacks. Not for use inside the
    // callbacks of the object being destroyed.
    static void DestroyImmediate(Object* object);
    // The object the id names, or nullptr once it is destroyed. Inline: every handle read
    // goes through it, and pools scan lists of handles on each request.
    static Object* Resolve(ObjectId id) {
        if (id.index >= slots.size()) return nullptr;
        const Slot& slot = slots[id.index];
        return slot.generation == id.generation ? slot.object : nullptr;
    }

    bool IsPendingDestroy() const { return pendingDestroy; }

private:
    friend class GameObject;
    friend class Component;
    friend void ProcessPendingDestroys();
    virtual void DestroyNow() = 0;

    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    // Slots are reused through the free list; generations only grow.
    static std::vector<Slot> slots;

    ObjectId id;
    bool pendingDestroy = false;
};

// A weak reference: reads as null once its target is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    // Qualified, so a component with an `Id` of its own still yields its object id.
    Handle(T* object) : id(object ? object->Object::Id() : ObjectId{}) {}
    template <class U>
    Handle(const Handle<U>& other) : id(other.Id()) {
        static_assert(std::is_convertible_v<U*, T*>);
    }

    T* Get() const { return static_cast<T*>(Object::Resolve(id)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ObjectId Id() const { return id; }
    void Reset() { id = ObjectId{}; }

    friend bool operator==(const Handle& a, const Handle& b) { return a.id == b.id; }

private:
    ObjectId id;
};

// Runs the deferred destructions queued by Object::Destroy; the frame loop calls it last.
void ProcessPendingDestroys();

}  // namespace Engine
