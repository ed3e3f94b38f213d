/*
 * Holds one process-wide screen size that the getters read and SetSize replaces.
 */
#include "engine/render/Display.h"

namespace Engine {
namespace {

struct State {
    int width = Display::kDefaultWidth;
    int height = Display::kDefaultHeight;
    float pixelsPerPoint = 1.0f;
};

State state;

}  // namespace

int Display::Width() { return state.width; }
int Display::Height() { return state.height; }
float Display::PixelsPerPoint() { return state.pixelsPerPoint; }

void Display::SetSize(int width, int height, float pixelsPerPoint) {
    // A zero or negative size becomes 1, so code that divides by width or height never divides by
    // zero.
    state.width = width > 0 ? width : 1;
    state.height = height > 0 ? height : 1;
    state.pixelsPerPoint = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
}

void Display::Reset() { state = State{}; }

}  // namespace Engine
