#pragma once

#include "engine/core/GameObject.h"
#include "framework/pool/TemplatePool.h"

namespace Kelvane {

extern template class TemplatePool<Engine::GameObject>;

// Copies of one template, handed out as scene objects.
class Pool final : public TemplatePool<Engine::GameObject> {
public:
    using TemplatePool::TemplatePool;
};

}  // namespace Kelvane
