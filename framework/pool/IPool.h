#pragma once

#include <string>

namespace Engine {
class GameObject;
}

namespace Kelvane {

// What every pool kind offers the registry and its callers.
class IPool {
public:
    virtual ~IPool() = default;

    virtual const std::string& Name() const = 0;
    virtual void Init() = 0;
    // An active copy, or nullptr when the pool can't give one.
    virtual Engine::GameObject* GetPooledObject() = 0;
    virtual void CreatePoolObjects(int count) = 0;
    virtual void ReturnToPoolEverything(bool resetParent) = 0;
    virtual void Clear() = 0;
};

}  // namespace Kelvane
