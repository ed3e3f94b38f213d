#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/SimpleCallback.h"
#include "framework/tween/TweenHandle.h"

namespace Kelvane {

class TweenCase;

// A group of cases that reports once when all of them have completed. A member killed without
// completing keeps the group from ever reporting. Each member's completion callback holds the
// group, so it lives while a member runs or a caller keeps it.
class TweenCaseCollection : public std::enable_shared_from_this<TweenCaseCollection> {
public:
    // Collections are always shared: their members' callbacks keep them alive.
    static std::shared_ptr<TweenCaseCollection> Create();

    void AddTween(TweenCaseHandle tweenCase);
    // True when every member has completed (also those already removed by the engine).
    bool IsComplete() const;
    void Complete();
    void Kill();
    void OnComplete(SimpleCallback callback);

    const std::vector<TweenCaseHandle>& TweenCases() const { return tweenCases; }

    Engine::Event<> tweensCompleted;

private:
    TweenCaseCollection() = default;
    void OnTweenCaseComplete(size_t index);

    std::vector<TweenCaseHandle> tweenCases;
    // Members whose completion ran; their handles read as null once the engine removed them.
    std::vector<bool> completedCases;
    // Reported at most once, also when Complete() marks every member before any of them steps.
    bool reported = false;
};

// Adds the case to the collection, creating the collection when there is none.
std::shared_ptr<TweenCaseCollection> operator+(std::shared_ptr<TweenCaseCollection> collection,
                                               TweenCaseHandle tweenCase);

}  // namespace Kelvane
