/*
 * Keeps one process-wide ambient colour in a file-local variable, so a change lasts until the next
 * set or reset.
 */
#include "engine/render/RenderSettings.h"

namespace Engine {
namespace {

constexpr Color kDefaultAmbient{0.35f, 0.35f, 0.4f, 1.0f};
Color ambient = kDefaultAmbient;

}  // namespace

Color RenderSettings::AmbientLight() { return ambient; }
void RenderSettings::SetAmbientLight(Color color) { ambient = color; }
void RenderSettings::Reset() { ambient = kDefaultAmbient; }

}  // namespace Engine
