/*
 * Keeps the known module types in one shared list, searched from the front by exact name, which
 * the reading of authored module lists consults to find factories and dependencies.
 */
#include "framework/init/ModuleRegistry.h"

namespace Kelvane {
namespace {

// Built on first use, so a registration made during static initialization finds it ready.
std::vector<ModuleRegistry::Registration>& Entries() {
    static std::vector<ModuleRegistry::Registration> entries;
    return entries;
}

}  // namespace

void ModuleRegistry::Register(Registration registration) {
    for (Registration& existing : Entries()) {
        if (existing.moduleName == registration.moduleName) {
            existing = std::move(registration);
            return;
        }
    }
    Entries().push_back(std::move(registration));
}

// The pointer refers into the vector, so a later Register or UnloadStatic can invalidate it.
const ModuleRegistry::Registration* ModuleRegistry::Find(std::string_view moduleName) {
    for (const Registration& registration : Entries())
        if (registration.moduleName == moduleName) return &registration;
    return nullptr;
}

const std::vector<ModuleRegistry::Registration>& ModuleRegistry::Registrations() { return Entries(); }

void ModuleRegistry::UnloadStatic() { Entries().clear(); }

}  // namespace Kelvane
