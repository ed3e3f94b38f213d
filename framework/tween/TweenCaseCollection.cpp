/*
 * Groups tween cases and reports once when all of them have completed. AddTween hooks a callback
 * into each member, which marks that member's flag and then checks the whole group. The handles
 * and flags are parallel arrays that only grow, so the index captured by a callback stays valid.
 */
#include "framework/tween/TweenCaseCollection.h"

#include <utility>

#include "framework/tween/TweenCase.h"

namespace Kelvane {

std::shared_ptr<TweenCaseCollection> TweenCaseCollection::Create() {
    return std::shared_ptr<TweenCaseCollection>(new TweenCaseCollection());
}

void TweenCaseCollection::AddTween(TweenCaseHandle tweenCase) {
    TweenCase* member = tweenCase.Get();
    if (!member) return;
    const size_t index = tweenCases.size();
    tweenCases.push_back(tweenCase);
    completedCases.push_back(false);
    // Capturing self keeps the collection alive while a member can still call back, even if the
    // caller has dropped its pointer.
    member->OnComplete([self = shared_from_this(), index] { self->OnTweenCaseComplete(index); });
}

bool TweenCaseCollection::IsComplete() const {
    for (size_t i = 0; i < tweenCases.size(); ++i) {
        // The flag comes first because a finished member is deleted and its handle turns null. A
        // null handle without the flag means the member went away without completing, which keeps
        // the group incomplete. An empty collection counts as complete.
        if (completedCases[i]) continue;
        const TweenCase* member = tweenCases[i].Get();
        if (!member || !member->IsCompleted()) return false;
    }
    return true;
}

void TweenCaseCollection::Complete() {
    for (const TweenCaseHandle& handle : tweenCases)
        if (TweenCase* member = handle.Get()) member->Complete();
}

void TweenCaseCollection::Kill() {
    for (const TweenCaseHandle& handle : tweenCases) {
        TweenCase* member = handle.Get();
        if (member && !member->IsKilling()) member->Kill();
    }
}

void TweenCaseCollection::OnComplete(SimpleCallback callback) { tweensCompleted.Subscribe(std::move(callback)); }

void TweenCaseCollection::OnTweenCaseComplete(size_t index) {
    completedCases[index] = true;
    // If two members are completed together, the first callback already finds both IsCompleted and
    // reports; the second stops at this flag.
    if (reported || !IsComplete()) return;
    reported = true;
    tweensCompleted.Invoke();
}

std::shared_ptr<TweenCaseCollection> operator+(std::shared_ptr<TweenCaseCollection> collection,
                                               TweenCaseHandle tweenCase) {
    // Lets a chain start from a null pointer: null + a + b creates one collection and adds both
    // cases to it.
    if (!collection) collection = TweenCaseCollection::Create();
    collection->AddTween(tweenCase);
    return collection;
}

}  // namespace Kelvane
