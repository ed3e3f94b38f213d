#pragma once

#include <string>

namespace Demo {

// A small 3D scene that exercises the renderer: 50 spinning meshes under one light, a
// particle fountain, a trail, a sprite and a 2D overlay. Registered as the scene "Demo".
void RegisterDemoScene();
// Adds the demo's overlay pass (a few 2D quads) to the renderer.
void AddDemoOverlay();
// What happened in the scene so far, as a few lines of text.
std::string Summary();

}  // namespace Demo
