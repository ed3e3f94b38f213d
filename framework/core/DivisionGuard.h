#pragma once

#include <initializer_list>

namespace Kelvane {

// The duo types refuse to divide by zero; the refusal is logged and the caller keeps its value.
class DivisionGuard {
public:
    // True, after logging an error, when any divisor is zero.
    static bool HasZero(std::initializer_list<double> divisors);
};

}  // namespace Kelvane
