#include <cstdlib>

// Mesa's EGL driver leaks a small buffer when it is unloaded; its frames can only be
// matched by module name with the slow unwinder.
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libEGL_mesa.so\n"; }

namespace {

// llvmpipe registers the unwind tables of the code it compiles while allocating, and the
// slow unwinder then deadlocks inside libgcc; softpipe compiles nothing. Set before main,
// so the program behaves the same run by hand or by ctest.
const bool kSoftpipe = setenv("GALLIUM_DRIVER", "softpipe", 0) == 0;

}  // namespace
