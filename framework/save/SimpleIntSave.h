/*
 * Saves one signed 32-bit integer through SimpleValueSave, zero when new.
 */
#pragma once

#include <cstdint>

#include "framework/save/SimpleValueSave.h"

namespace Kelvane {

class SimpleIntSave final : public SimpleValueSave<int32_t> {};

}  // namespace Kelvane
