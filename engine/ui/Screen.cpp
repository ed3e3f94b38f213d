/*
 * Answers the UI's questions about the screen from the display's size and one state shared by the
 * whole file, which holds a density override and a simulated safe area. Setters only write that
 * state, and getters work out their result on each call, so nothing has to be refreshed after a
 * change.
 */
#include "engine/ui/Screen.h"

#include <charconv>

#include "engine/render/Display.h"

namespace Engine {
namespace {

struct State {
    bool simulated = false;
    float top = 0.0f;
    float bottom = 0.0f;
    float dpi = 0.0f;  // 0: derived from the display
};

State state;

bool ParseNumber(std::string_view text, float& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, out);
    // The whole text must be used up, so "12px" fails. The sign test also turns away NaN, which
    // compares false.
    return result.ec == std::errc() && result.ptr == end && out >= 0.0f;
}

}  // namespace

int Screen::Width() { return Display::Width(); }
int Screen::Height() { return Display::Height(); }

ScreenOrientation Screen::Orientation() {
    return Width() > Height() ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
}

// Setting zero or a negative density brings back the derived one.
float Screen::Dpi() { return state.dpi > 0.0f ? state.dpi : 160.0f * Display::PixelsPerPoint(); }
void Screen::SetDpi(float dpi) { state.dpi = dpi; }

Rect Screen::SafeArea() {
    const float w = static_cast<float>(Width()), h = static_cast<float>(Height());
    if (!state.simulated) return {0.0f, 0.0f, w, h};
    const float bottom = state.bottom < h ? state.bottom : h;
    // With a height of 1000 and "80,150" this leaves 770 pixels starting at 150.
    const float height = h - bottom - state.top;
    return {0.0f, bottom, w, height > 0.0f ? height : 0.0f};
}

void Screen::SimulateSafeArea(float top, float bottom) {
    state.simulated = true;
    state.top = top > 0.0f ? top : 0.0f;
    state.bottom = bottom > 0.0f ? bottom : 0.0f;
}

void Screen::ClearSafeAreaSimulation() {
    state.simulated = false;
    state.top = state.bottom = 0.0f;
}

bool Screen::ParseSafeAreaOption(std::string_view value) {
    const size_t comma = value.find(',');
    if (comma == std::string_view::npos) return false;
    float top = 0.0f, bottom = 0.0f;
    // Both halves are parsed before anything is applied, so "80,x" leaves an earlier simulation
    // alone. A second comma ends up in the second half and fails there.
    if (!ParseNumber(value.substr(0, comma), top) || !ParseNumber(value.substr(comma + 1), bottom)) return false;
    SimulateSafeArea(top, bottom);
    return true;
}

void Screen::Reset() { state = State{}; }

}  // namespace Engine
