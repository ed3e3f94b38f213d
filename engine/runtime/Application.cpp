/*
 * Runs the program's main loop in one of three modes: a window, an offscreen screenshot, or
 * headless without a renderer. Initialize must succeed before Run; it opens what the mode needs
 * and registers input and render work as player-loop hooks. Run then polls events, steps the
 * player loop, presents the frame and paces it until a quit, a close event or the frame limit.
 * StepFrame gathers costs into warm-up and steady totals, which Summarise averages at the end. The
 * current application and the quit request are file-wide state, used by the static functions.
 */
#include "engine/runtime/Application.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIRenderer.h"
#include "engine/core/Time.h"
#include "engine/render/ForwardRenderer.h"
#include "engine/runtime/AllocationStats.h"
#include "engine/runtime/PlayerLoop.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

// Early frames are totalled separately so that start-up work does not distort the steady averages.
constexpr int kWarmupFrames = 120;
// A longer real frame (a breakpoint, a dragged window) is taken as this much.
constexpr float kLongestFrame = 0.25f;

Application* current = nullptr;
bool quitRequested = false;

double Milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

// The frame limit depends on the mode, so mode has to be declared first in the class. Without an
// explicit count a screenshot run lasts 1 frame, and 0 means no limit. A screenshot path takes
// priority over the headless option.
Application::Application(const CommandLine& options, ApplicationSettings applicationSettings)
    : mode(!options.ScreenshotPath().empty() ? Mode::Screenshot
                                             : (options.Headless() ? Mode::Headless : Mode::Windowed)),
      settings(std::move(applicationSettings)),
      screenshotPath(options.ScreenshotPath()),
      printStats(options.Stats()),
      frameLimit(options.Frames().value_or(mode == Mode::Screenshot ? 1 : 0)),
      seed(options.Seed()),
      safeArea(options.Value("safe-area")) {
    if (!options.DataDir().empty()) Paths::SetPersistentDataPath(std::string(options.DataDir()));
    // Only windowed mode falls back to headless; a screenshot run still tries to open its
    // offscreen window.
    if (mode == Mode::Windowed && !DisplayAvailable()) {
        Log::Info("[Runtime]: no display; running headless");
        mode = Mode::Headless;
    }
}

Application::~Application() {
    // The render hook captures this and uses the renderer, so the hooks go before either
    // disappears. An id of 0 means the hook was not added.
    if (renderHook != 0) PlayerLoop::RemoveHook(renderHook);
    if (inputHook != 0) PlayerLoop::RemoveHook(inputHook);
    // The renderer goes while the window, and the GL context it draws with, still exist.
    renderer.reset();
    window.Close();
    // A newer application may have taken over the pointer, and it must be left alone.
    if (current == this) current = nullptr;
}

bool Application::Initialize() {
    current = this;
    quitRequested = false;
    if (seed) Random::InitState(*seed);
    // Without a window, time moves by the step passed in and not by the real clock, so runs do not
    // depend on machine speed.
    Time::UseManualClock(mode != Mode::Windowed);
    if (!safeArea.empty() && !Screen::ParseSafeAreaOption(safeArea)) {
        Log::Error("[Runtime]: option '--safe-area' needs two whole numbers of pixels, TOP,BOTTOM, not '" + safeArea +
                   "'");
        return false;
    }
    // Injected pointer events (tests, the autopilot) go through the same path as real ones.
    inputHook = PlayerLoop::AddHook(PlayerLoop::Hook::Input, [] {
        Input::BeginFrame();
        EventSystem::ProcessFrame();
    });
    Input::SetMousePresent(mode == Mode::Windowed);
    // Headless mode keeps the input hook but gets no window, renderer or render hook.
    if (mode == Mode::Headless) return true;

    WindowSettings ws;
    ws.title = settings.title;
    ws.width = settings.width;
    ws.height = settings.height;
    ws.offscreen = mode == Mode::Screenshot;
    ws.vsync = settings.vsync;
    if (!window.Open(ws)) return false;
    UpdateDisplaySize();

    renderer = std::make_unique<ForwardRenderer>();
    if (!renderer->IsValid()) {
        renderer.reset();
        window.Close();
        return false;
    }
    UIRenderer::Install();
    // Timed inside the hook, so that StepFrame can separate rendering from the rest of the step.
    // This is CPU time in Render(); the GPU may finish later.
    renderHook = PlayerLoop::AddHook(PlayerLoop::Hook::Render, [this] {
        const Clock::time_point start = Clock::now();
        renderer->Render();
        renderMilliseconds = Milliseconds(Clock::now() - start);
    });
    return true;
}

int Application::AddEventListener(EventListener listener) {
    // Ids come from a counter and not from positions, so removing one listener leaves the others'
    // ids valid.
    const int id = nextListener++;
    listeners.emplace_back(id, std::move(listener));
    return id;
}

void Application::RemoveEventListener(int id) {
    std::erase_if(listeners, [id](const auto& l) { return l.first == id; });
}

void Application::Quit() { quitRequested = true; }
// False when there is no current application, and true before Initialize has created a renderer.
bool Application::IsHeadless() { return current && !current->renderer; }

bool Application::DisplayAvailable() {
#if defined(__linux__) && !defined(__ANDROID__)
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 && *x11) || (wayland && *wayland);
#else
    return true;
#endif
}

void Application::UpdateDisplaySize() {
    const Vector2Int drawable = window.DrawableSize(), points = window.Size();
    // Pixels per window point: a 2880-pixel drawable in a 1440-point window gives 2. A zero-width
    // window falls back to 1 to avoid the division.
    Display::SetSize(drawable.x, drawable.y,
                     points.x > 0 ? static_cast<float>(drawable.x) / static_cast<float>(points.x) : 1.0f);
}

void Application::PollEvents() {
    if (!window.IsOpen()) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // Only clears the flag: events still queued are delivered before Run sees it.
        if (event.type == SDL_QUIT) running = false;
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    PlayerLoop::SendApplicationFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    PlayerLoop::SendApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    UpdateDisplaySize();
                    break;
                default:
                    break;
            }
        }
        Input::HandleSdlEvent(event);
        for (size_t i = 0; i < listeners.size(); ++i) listeners[i].second(event);
    }
}

void Application::StepFrame(float dt) {
    const uint64_t allocationsBefore = AllocationStats::Count();
    // Reset first, because without a render hook nothing else would overwrite the previous value.
    renderMilliseconds = 0.0;
    const Clock::time_point start = Clock::now();
    PlayerLoop::Step(dt);
    const double total = Milliseconds(Clock::now() - start);
    const uint64_t allocations = AllocationStats::Count() - allocationsBefore;

    // Reads the count before it is incremented, so exactly warmupFrames frames land in the warm-up
    // totals.
    Totals& t = warmup.frames < warmupFrames ? warmup : steady;
    ++t.frames;
    if (renderer) {
        t.drawCalls += renderer->Stats().drawCalls;
        t.triangles += renderer->Stats().triangles;
    }
    t.allocations += static_cast<double>(allocations);
    t.renderMilliseconds += renderMilliseconds;
    // Everything in the step outside Render() counts as update: 5 ms in total with 2 ms of
    // rendering leaves 3 ms.
    t.updateMilliseconds += total - renderMilliseconds;
}

int Application::Run() {
    running = true;
    warmup = {};
    steady = {};
    // Short runs split in half so that both totals get frames: a limit of 100 gives 50 warm-up
    // frames, while 240 or no limit gives 120. A limit of 1 gives none, so its single frame counts
    // as steady.
    warmupFrames = frameLimit > 0 && frameLimit < 2 * kWarmupFrames ? frameLimit / 2 : kWarmupFrames;
    int frame = 0;
    Clock::time_point last = Clock::now();
    while (running && !quitRequested && (frameLimit == 0 || frame < frameLimit)) {
        const Clock::time_point frameStart = Clock::now();
        PollEvents();
        // A close request ends the loop before another frame is stepped.
        if (!running) break;
        if (mode == Mode::Windowed) {
            // Measured from frame start to frame start, so swap and delay time are included. The
            // cap keeps a long pause from becoming one huge step.
            const float dt = std::min(std::chrono::duration<float>(frameStart - last).count(), kLongestFrame);
            last = frameStart;
            StepFrame(dt);
        } else {
            StepFrame(settings.fixedFrameTime);
        }
        ++frame;
        const bool lastFrame = frameLimit > 0 && frame == frameLimit;
        // Read back before the swap, since GL leaves the back buffer undefined afterwards. A
        // failed screenshot still produces the statistics, then returns exit code 1.
        if (mode == Mode::Screenshot && lastFrame && !WriteScreenshot()) {
            Summarise();
            return 1;
        }
        if (window.IsOpen()) window.SwapBuffers();
        if (mode == Mode::Windowed && settings.frameCap > 0) {
            const double budget = 1000.0 / settings.frameCap;
            const double spent = Milliseconds(Clock::now() - frameStart);
            // The delay is cut to whole milliseconds: a cap of 60 allows 16.67 ms, so a frame that
            // took 10 ms waits 6. Time blocked in the swap already counts as spent.
            if (spent < budget) SDL_Delay(static_cast<Uint32>(budget - spent));
        }
    }
    Summarise();
    return 0;
}

bool Application::WriteScreenshot() {
    const int w = Display::Width(), h = Display::Height();
    std::vector<Color32> pixels;
    if (!renderer || !renderer->ReadPixels(0, 0, w, h, pixels)) {
        Log::Error("[Runtime]: could not read the frame back for the screenshot");
        return false;
    }
    // GL rows run bottom-up, PNG rows top-down; a screenshot of the screen is opaque.
    std::vector<Color32> image(pixels.size());
    // With h = 3, output rows 0, 1, 2 come from GL rows 2, 1, 0.
    for (int y = 0; y < h; ++y)
        std::copy_n(&pixels[static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w)], w,
                    &image[static_cast<size_t>(y) * static_cast<size_t>(w)]);
    for (Color32& c : image) c.a = 255;
    // The surface borrows the image's memory without copying it, so the vector must outlive the
    // surface. A row is w * 4 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(image.data(), w, h, 32, w * 4, SDL_PIXELFORMAT_RGBA32);
    const bool ok = surface && IMG_SavePNG(surface, screenshotPath.c_str()) == 0;
    if (!ok) Log::Error("[Runtime]: could not write the screenshot '" + screenshotPath + "': " + SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

void Application::Summarise() {
    // A run that ends during warm-up has no steady frames, so the warm-up totals are reported
    // instead.
    const Totals& s = steady.frames > 0 ? steady : warmup;
    // At least 1, so a run that stepped no frame yields zeros and not a division by zero.
    const double n = std::max(s.frames, 1);
    statistics.frames = warmup.frames + steady.frames;
    statistics.steadyFrames = s.frames;
    statistics.drawCalls = s.drawCalls / n;
    statistics.triangles = s.triangles / n;
    statistics.allocations = s.allocations / n;
    statistics.allocationsFirst = warmup.allocations / std::max(warmup.frames, 1);
    statistics.updateMilliseconds = s.updateMilliseconds / n;
    statistics.renderMilliseconds = s.renderMilliseconds / n;
    statistics.allocationsCounted = AllocationStats::IsCounting();
    // The statistics are filled in either way; the option only controls printing.
    if (!printStats) return;
    const RunStatistics& r = statistics;
    std::printf("stats: %d frames, averages over the last %d:\n", r.frames, r.steadyFrames);
    std::printf("  draw calls   %.1f\n", r.drawCalls);
    std::printf("  triangles    %.1f\n", r.triangles);
    // Multiplying the average by the frame count restores the total for those frames.
    if (r.allocationsCounted)
        std::printf("  allocations  %.2f (%.0f in those frames; %.2f per warm-up frame)\n", r.allocations,
                    r.allocations * r.steadyFrames, r.allocationsFirst);
    else
        std::printf("  allocations  not counted in this build\n");
    std::printf("  update       %.3f ms\n", r.updateMilliseconds);
    std::printf("  render       %.3f ms\n", r.renderMilliseconds);
    std::fflush(stdout);
}

}  // namespace Engine
