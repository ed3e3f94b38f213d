#pragma once

#include <cstddef>
#include <type_traits>

#include "framework/tween/TweenCaseRegistry.h"

namespace Kelvane {

// A weak reference to a tween case: reads as null once the engine has removed the case (at
// the end of the pass in which it completed, was killed or lost its target).
template <class T>
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(std::nullptr_t) {}
    TweenHandle(T* tweenCase) : id(tweenCase ? tweenCase->Id() : TweenCaseId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> TweenHandle(const TweenHandle<U>& other) : id(other.Id()) {}

    T* Get() const { return static_cast<T*>(TweenCaseRegistry::Resolve(id)); }
    // Only on a handle known to be live (just returned by a builder, or checked).
    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    TweenCaseId Id() const { return id; }
    void Reset() { id = TweenCaseId{}; }

    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a.id == b.id; }

private:
    TweenCaseId id;
};

class TweenCase;
using TweenCaseHandle = TweenHandle<TweenCase>;

}  // namespace Kelvane
