#pragma once

namespace Engine::Testing {

// Keeps the loaded GL driver modules (Mesa's "dri" libraries) mapped until the process
// ends. Mesa leaves a buffer behind when its driver is unloaded with the last context,
// which the leak checker of sanitizer builds reports; with the module kept, the buffer
// stays reachable from the driver's own data. Call it while a context exists.
void PinGlDriver();

}  // namespace Engine::Testing
