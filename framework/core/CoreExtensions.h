#pragma once

#include <iterator>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "framework/core/TypeName.h"

namespace Engine {
class Graphic;
class Transform;
}  // namespace Engine

namespace Kelvane {

// Small helpers on engine objects, vectors and colours shared by the framework and the game.
class CoreExtensions {
public:
    // Local position zero, local rotation identity, local scale one.
    static void ResetLocal(Engine::Transform& node);

    // Copies of the vector with one component replaced.
    static Engine::Vector2 SetX(Engine::Vector2 vector, float x) { return {x, vector.y}; }
    static Engine::Vector2 SetY(Engine::Vector2 vector, float y) { return {vector.x, y}; }
    static Engine::Vector3 SetZ(Engine::Vector3 vector, float z) { return {vector.x, vector.y, z}; }
    static Engine::Vector3 ToVector3(float value) { return {value, value, value}; }

    // A copy of the colour with another alpha; the integer form takes 0..255.
    static Engine::Color SetAlpha(Engine::Color colour, float alpha) { return {colour.r, colour.g, colour.b, alpha}; }
    static Engine::Color SetAlpha(Engine::Color colour, int alpha) {
        return SetAlpha(colour, static_cast<float>(alpha) / 255.0f);
    }
    // Replaces the alpha of a UI graphic's colour, keeping its other channels.
    static void SetAlpha(Engine::Graphic& graphic, float alpha);

    // Looks up the object's T once so callers can keep it; a missing one is an authoring error.
    template <class T>
    static bool CacheComponent(const Engine::GameObject& object, T*& component) {
        component = object.GetComponent<T>();
        if (component) return true;
        Engine::Log::Error(object.Name() + " doesn't have " + TypeName::Of<T>() + " script added to it");
        return false;
    }

    // The object's T, added first when it has none.
    template <class T>
    static T* GetOrSetComponent(Engine::GameObject& object) {
        if (T* component = object.GetComponent<T>()) return component;
        return object.AddComponent<T>();
    }

    // True for a missing (null) or empty array or list.
    template <class Collection>
    static bool IsNullOrEmpty(const Collection* collection) {
        return !collection || std::empty(*collection);
    }
};

}  // namespace Kelvane
