#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Display.h"
#include "engine/runtime/CommandLine.h"
#include "engine/runtime/Window.h"

union SDL_Event;

namespace Engine {

class ForwardRenderer;

struct ApplicationSettings {
    std::string title = "Rover";
    int width = Display::kDefaultWidth;
    int height = Display::kDefaultHeight;
    bool vsync = true;
    // Frames per second at most in a window (0: no cap); vsync usually holds it already.
    int frameCap = 60;
    // The manual clock's step in headless and screenshot runs.
    float fixedFrameTime = 1.0f / 60.0f;
};

// The program's run: a window with a GL ES context and the forward renderer, an offscreen
// context for --screenshot, or nothing at all for --headless (the manual clock then steps
// frames as fast as they run). It drives PlayerLoop frame by frame, forwards window focus
// changes as application focus, keeps Display in step with the drawable size, and with
// --stats prints per-frame averages when the run ends.
class Application {
public:
    enum class Mode { Windowed, Headless, Screenshot };
    using EventListener = std::function<void(const SDL_Event& event)>;

    // --headless and --screenshot pick the mode; --seed seeds Random.
    explicit Application(const CommandLine& options, ApplicationSettings settings = {});
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Opens what the mode needs. False (logged) when the window or renderer cannot be made.
    bool Initialize();
    // Runs frames until Quit(), the window closes, or the frame limit; then writes the
    // screenshot and prints the statistics asked for. Returns the process exit code.
    int Run();

    Mode GetMode() const { return mode; }
    // Null when headless (or before Initialize).
    ForwardRenderer* Renderer() const { return renderer.get(); }
    // Stop after this many frames (0: no limit). --frames sets it; a screenshot run
    // defaults to 1.
    void SetFrameLimit(int frames) { frameLimit = frames; }

    // Called with every SDL event before the frame it starts (input handling).
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

    // Ends the running application after the current frame.
    static void Quit();
    // True while the running application has no renderer (headless).
    static bool IsHeadless();
    // Whether a display can be opened (on Linux: DISPLAY or WAYLAND_DISPLAY is set).
    static bool DisplayAvailable();

    // Figures of the last Run. The steady state starts after a warm-up of 120 frames (half
    // the run when its frame limit is under 240), which load, upload, compile shaders and
    // let effects reach their full particle counts.
    struct RunStatistics {
        int frames = 0;
        int steadyFrames = 0;
        double drawCalls = 0.0;
        double triangles = 0.0;
        double allocations = 0.0;       // per steady frame
        double allocationsFirst = 0.0;  // per frame before the steady state
        double updateMilliseconds = 0.0;
        double renderMilliseconds = 0.0;
        bool allocationsCounted = false;
    };
    const RunStatistics& Statistics() const { return statistics; }

private:
    struct Totals {
        int frames = 0;
        double drawCalls = 0.0, triangles = 0.0, allocations = 0.0, updateMilliseconds = 0.0, renderMilliseconds = 0.0;
    };
    void UpdateDisplaySize();
    void PollEvents();
    void StepFrame(float dt);
    bool WriteScreenshot();
    void Summarise();

    Mode mode;
    ApplicationSettings settings;
    std::string screenshotPath;
    bool printStats;
    int frameLimit = 0;
    std::optional<uint32_t> seed;

    Window window;
    std::unique_ptr<ForwardRenderer> renderer;
    std::string safeArea;
    int renderHook = 0;
    int inputHook = 0;
    double renderMilliseconds = 0.0;
    std::vector<std::pair<int, EventListener>> listeners;
    int nextListener = 1;
    bool running = false;

    int warmupFrames = 0;
    Totals warmup;
    Totals steady;
    RunStatistics statistics;
};

}  // namespace Engine
