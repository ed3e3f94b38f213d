#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace Engine {

struct WindowSettings {
    std::string title = "Rover";
    int width = 540;
    int height = 960;
    // SDL's offscreen video driver: a GL ES context with no display at all.
    bool offscreen = false;
    bool vsync = true;
};

// An SDL2 window with a current OpenGL ES 3.0 context (resizable and high-DPI aware when
// on screen). Owns the SDL video subsystem while open.
class Window {
public:
    Window() = default;
    ~Window() { Close(); }
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with the reason logged, when no window or no GL ES 3 context can be had.
    bool Open(const WindowSettings& settings);
    void Close();
    bool IsOpen() const { return window != nullptr; }

    void SwapBuffers();
    // In pixels; larger than Size() on high-density screens.
    Vector2Int DrawableSize() const;
    // In window points.
    Vector2Int Size() const;
    SDL_Window* Handle() const { return window; }

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool videoStarted = false;
};

}  // namespace Engine
