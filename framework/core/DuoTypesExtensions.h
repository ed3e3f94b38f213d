#pragma once

#include <cstdint>

#include "framework/core/DuoFloat.h"
#include "framework/core/DuoInt.h"

namespace Kelvane {

class DuoTypesExtensions {
public:
    // Uniform from first up to but not including second (DuoInt::Random includes second).
    static int32_t Range(const DuoInt& duo);
    // As DuoFloat::Random: both ends included.
    static float Range(const DuoFloat& duo);
};

}  // namespace Kelvane
