/*
 * Scans the divisors in order and stops at the first zero, so one call logs at most one error.
 */
#include "framework/core/DivisionGuard.h"

#include "engine/core/Log.h"

namespace Kelvane {

bool DivisionGuard::HasZero(std::initializer_list<double> divisors) {
    for (double divisor : divisors) {
        if (divisor == 0.0) {
            Engine::Log::Error("Attempted to divide by zero.");
            return true;
        }
    }
    return false;
}

}  // namespace Kelvane
