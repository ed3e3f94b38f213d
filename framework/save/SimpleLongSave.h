/*
 * Saves one signed 64-bit integer through SimpleValueSave, zero when new.
 */
#pragma once

#include <cstdint>

#include "framework/save/SimpleValueSave.h"

namespace Kelvane {

class SimpleLongSave final : public SimpleValueSave<int64_t> {};

}  // namespace Kelvane
