#pragma once

#include <string>
#include <typeinfo>

namespace Kelvane {

// The plain name of a type as log messages show it: "Transform", not "Engine::Transform"
// or a mangled symbol.
class TypeName {
public:
    static std::string Of(const std::type_info& type);
    template <class T>
    static std::string Of() {
        return Of(typeid(T));
    }
};

}  // namespace Kelvane
