#pragma once

#include <string>

namespace Kelvane {

// How a module type is offered in the module list's editor: its menu path, whether it is a
// core module and its place among the others.
struct RegisterModuleAttribute {
    RegisterModuleAttribute(std::string path, bool core, int order) : path(std::move(path)), core(core), order(order) {}

    std::string path;
    bool core = false;
    int order = 0;
};

}  // namespace Kelvane
