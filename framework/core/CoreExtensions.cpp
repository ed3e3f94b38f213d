/*
 * Resets a node's local transform, and rewrites a graphic's alpha by reading its colour, replacing
 * that one channel and writing the whole colour back.
 */
#include "framework/core/CoreExtensions.h"

#include "engine/core/Transform.h"
#include "engine/ui/Graphic.h"

namespace Kelvane {

void CoreExtensions::ResetLocal(Engine::Transform& node) {
    node.SetLocalPosition(Engine::Vector3(0.0f));
    node.SetLocalRotation(Engine::Quat::Identity());
    node.SetLocalScale(Engine::Vector3(1.0f));
}

void CoreExtensions::SetAlpha(Engine::Graphic& graphic, float alpha) {
    graphic.SetColor(SetAlpha(graphic.GetColor(), alpha));
}

}  // namespace Kelvane
