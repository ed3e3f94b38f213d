#pragma once

#include "framework/pool/TemplatePool.h"

namespace Kelvane {

// Copies of one template, handed out as their T component. Init fails when the template
// builds no T.
template <class T>
class PoolGeneric final : public TemplatePool<T> {
public:
    using TemplatePool<T>::TemplatePool;

    // As GetPooledObject, but the copy's T.
    T* GetPooledComponent() { return this->GetPooledCopy(); }
};

}  // namespace Kelvane
