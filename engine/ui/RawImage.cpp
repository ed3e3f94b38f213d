/*
 * Adds one textured rectangle covering the object's current rectangle to the mesh.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/RectTransform.h"

namespace Engine {

void RawImage::PopulateMesh(UIMeshBuilder& mesh) {
    mesh.AddRect(texture.get(), GetRectTransform().GetRect(), uvRect, DrawColor());
}

}  // namespace Engine
