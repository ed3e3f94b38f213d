/*
 * Walks the loaded shared objects and pins those whose path contains "/dri/".
 */
#include "tests/support/GlDriverPin.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>

namespace Engine::Testing {

void PinGlDriver() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "/dri/"))
                dlopen(info->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
            // Zero continues the walk to the next object.
            return 0;
        },
        nullptr);
}

}  // namespace Engine::Testing
