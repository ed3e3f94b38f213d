/*
 * Brings up SDL video, a window and an OpenGL ES context in that order, and takes them down in
 * reverse. Open gives up at the first stage that fails and releases what it had acquired, so a
 * failed call leaves the window closed. The size queries and SwapBuffers depend on the window
 * handle and do nothing useful without it: sizes are then zero.
 */
#include "engine/runtime/Window.h"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>

#include <string>

#include "engine/core/Log.h"

namespace Engine {

bool Window::Open(const WindowSettings& settings) {
    Close();
    // SDL picks its video driver during initialisation, so the hint has to come first. Override
    // priority makes it win over the environment variable.
    if (settings.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("[Runtime]: no video: ") + SDL_GetError());
        // Close resets the hint only once videoStarted is set, so this path does it itself.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        return false;
    }
    videoStarted = true;
    // These attributes apply to windows and contexts created afterwards, so they must precede
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (!settings.offscreen) flags |= SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                              settings.height, flags);
    if (!window) {
        Log::Error(std::string("[Runtime]: no window: ") + SDL_GetError());
        Close();
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        Log::Error(std::string("[Runtime]: no OpenGL ES 3.0 context: ") + SDL_GetError());
        Close();
        return false;
    }
    // Needs the current context that SDL_GL_CreateContext has just set. Epoxy reports version 3.0
    // as 30.
    if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
        Log::Error("[Runtime]: the context is not OpenGL ES 3.0 or later (version " +
                   std::to_string(epoxy_gl_version()) + ")");
        Close();
        return false;
    }
    // Missing vsync is only logged; the window still opens.
    if (settings.vsync && !settings.offscreen && SDL_GL_SetSwapInterval(1) != 0)
        Log::Info(std::string("[Runtime]: no vsync: ") + SDL_GetError());
    if (!settings.vsync || settings.offscreen) SDL_GL_SetSwapInterval(0);
    return true;
}

// Can be called repeatedly or after a partial Open, since each stage is checked and then cleared.
// The context goes before its window, and both before the video subsystem.
void Window::Close() {
    if (context) SDL_GL_DeleteContext(context);
    context = nullptr;
    if (window) SDL_DestroyWindow(window);
    window = nullptr;
    if (videoStarted) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
    videoStarted = false;
}

void Window::SwapBuffers() {
    if (window) SDL_GL_SwapWindow(window);
}

Vector2Int Window::DrawableSize() const {
    Vector2Int size(0);
    if (window) SDL_GL_GetDrawableSize(window, &size.x, &size.y);
    return size;
}

Vector2Int Window::Size() const {
    Vector2Int size(0);
    if (window) SDL_GetWindowSize(window, &size.x, &size.y);
    return size;
}

}  // namespace Engine
