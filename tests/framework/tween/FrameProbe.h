/*
 * Exposes three engine callbacks as assignable hooks, so a test can act at a chosen point of the
 * frame, ordered by the execution order given at construction.
 */
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace Kelvane::Testing {

// Runs test code from a component's per-frame, physics-step and after-update callbacks.
class FrameProbe : public Engine::Component {
public:
    explicit FrameProbe(int executionOrder = 0) : executionOrder(executionOrder) {}

    int ExecutionOrder() const override { return executionOrder; }

    std::function<void()> onUpdate;
    std::function<void()> onFixedUpdate;
    std::function<void()> onLateUpdate;

protected:
    void Update() override {
        // Calling an empty std::function throws, so hooks left unset are skipped.
        if (onUpdate) onUpdate();
    }
    void FixedUpdate() override {
        if (onFixedUpdate) onFixedUpdate();
    }
    void LateUpdate() override {
        if (onLateUpdate) onLateUpdate();
    }

private:
    int executionOrder;
};

}  // namespace Kelvane::Testing
