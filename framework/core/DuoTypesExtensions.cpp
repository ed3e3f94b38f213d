/*
 * Draws random numbers from the range types; the integer pair (1, 3) yields 1 or 2.
 */
#include "framework/core/DuoTypesExtensions.h"

#include "engine/core/Random.h"

namespace Kelvane {

int32_t DuoTypesExtensions::Range(const DuoInt& duo) { return Engine::Random::Range(duo.firstValue, duo.secondValue); }

float DuoTypesExtensions::Range(const DuoFloat& duo) { return duo.Random(); }

}  // namespace Kelvane
