#include "framework/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Kelvane {

std::string TypeName::Of(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces of the outer name only; template arguments keep theirs.
    const size_t arguments = name.find('<');
    const size_t scope = name.rfind("::", arguments);
    if (scope != std::string::npos) name.erase(0, scope + 2);
    return name;
}

}  // namespace Kelvane
