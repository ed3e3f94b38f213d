/*
 * Turns an overlay's canvas on and off and reads its shown state back from that canvas; without
 * one the panel counts as inactive and SetState does nothing.
 */
#include "framework/ui/BaseOverlayPanel.h"

namespace Kelvane {

void BaseOverlayPanel::Awake() { canvas = GetComponent<Engine::Canvas>(); }

bool BaseOverlayPanel::IsActive() const {
    const Engine::Canvas* own = canvas.Get();
    return own && own->Enabled();
}

void BaseOverlayPanel::SetState(bool state) {
    if (Engine::Canvas* own = canvas.Get()) own->SetEnabled(state);
}

void BaseOverlayPanel::SetLoadingState(bool state) {
    if (Engine::GameObject* indicator = loadingObject.Get()) indicator->SetActive(state);
}

}  // namespace Kelvane
