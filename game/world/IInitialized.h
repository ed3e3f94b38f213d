#pragma once

namespace Kelvane {

// A prop that the level builder resets each time it places it.
class IInitialized {
public:
    virtual void Init() = 0;

protected:
    ~IInitialized() = default;
};

}  // namespace Kelvane
