#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Kelvane {

// Culture-independent number texts for the small shared types.
class InvariantText {
public:
    // The number with exactly one decimal ("0.0" pattern) and a point as separator. The value
    // is first reduced to its type's significant digits (7 for float, 15 for double), then
    // rounded half away from zero, so 0.45f gives "0.5" although its binary value lies below.
    static std::string OneDecimal(float value);
    static std::string OneDecimal(double value);
    // The parts separated by ", " between the two brackets, e.g. "(1.5, 2.0)".
    static std::string List(char open, std::initializer_list<std::string_view> parts, char close);
};

}  // namespace Kelvane
