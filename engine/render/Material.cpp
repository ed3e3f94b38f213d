/*
 * Sends the _Color id to the color field and other colour ids to the extra block.
 */
#include "engine/render/Material.h"

namespace Engine {

void Material::SetColor(int32_t id, Color value) {
    if (id == kColorId)
        color = value;
    else
        extra.SetColor(id, value);
}

Color Material::GetColor(int32_t id) const { return id == kColorId ? color : extra.GetColor(id); }

// _MainTex counts as present even while mainTexture is null.
bool Material::HasProperty(int32_t id) const {
    return id == kColorId || id == kMainTextureId || extra.HasColor(id) || extra.HasFloat(id);
}

}  // namespace Engine
