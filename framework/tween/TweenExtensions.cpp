#include "framework/tween/TweenExtensions.h"

#include "framework/tween/TweenCase.h"

namespace Kelvane {

bool TweenExtensions::ExistsAndActive(const TweenCaseHandle& tweenCase) {
    const TweenCase* present = tweenCase.Get();
    return present && present->IsActive;
}

bool TweenExtensions::KillActive(const TweenCaseHandle& tweenCase) {
    TweenCase* present = tweenCase.Get();
    if (!present || !present->IsActive) return false;
    if (!present->IsKilling()) present->Kill();
    return true;
}

void TweenExtensions::KillActive(std::span<const TweenCaseHandle> tweenCases) {
    for (const TweenCaseHandle& handle : tweenCases) {
        TweenCase* present = handle.Get();
        if (present && present->IsActive && !present->IsKilling()) present->Kill();
    }
}

bool TweenExtensions::KillActive(const std::shared_ptr<TweenCaseCollection>& collection) {
    if (!collection || collection->IsComplete()) return false;
    collection->Kill();
    return true;
}

bool TweenExtensions::CompleteActive(const TweenCaseHandle& tweenCase) {
    TweenCase* present = tweenCase.Get();
    if (!present || present->IsCompleted()) return false;
    present->Complete();
    return true;
}

void TweenExtensions::CompleteActive(std::span<const TweenCaseHandle> tweenCases) {
    for (const TweenCaseHandle& handle : tweenCases) {
        TweenCase* present = handle.Get();
        if (present && present->IsActive) present->Complete();
    }
}

}  // namespace Kelvane
