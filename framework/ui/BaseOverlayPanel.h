#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "framework/ui/IOverlayPanel.h"

namespace Kelvane {

// An overlay panel on its own canvas: active while the canvas is on.
class BaseOverlayPanel : public Engine::Component, public IOverlayPanel {
public:
    // Optional busy indicator.
    Engine::Handle<Engine::GameObject> loadingObject;

    bool IsActive() const override;
    void SetState(bool state) override;
    void SetLoadingState(bool state) override;

    Engine::Canvas* Canvas() const { return canvas.Get(); }

protected:
    void Awake() override;

private:
    Engine::Handle<Engine::Canvas> canvas;
};

}  // namespace Kelvane
