#include <cstdio>
#include <string>

#include "app/DemoPage.h"
#include "app/DemoScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/CommandLine.h"

namespace {

// A headless demo run with no --frames stops after this many.
constexpr int kHeadlessDemoFrames = 600;

}  // namespace

int main(int argc, char** argv) {
    Engine::CommandLine options;
    if (!options.Parse(argc, argv)) {
        Engine::Log::Error("[Runtime]: " + options.Error());
        std::fputs(options.Usage(argv[0]).c_str(), stderr);
        return 2;
    }
    if (options.Help()) {
        std::fputs(options.Usage(argv[0]).c_str(), stdout);
        return 0;
    }

    Demo::RegisterDemoScene();
    Engine::Application app(options);
    if (!app.Initialize()) return 1;
    if (app.GetMode() == Engine::Application::Mode::Headless && !options.Frames())
        app.SetFrameLimit(kHeadlessDemoFrames);
    Engine::SceneManager::LoadScene("Demo");
    Demo::AddDemoOverlay();
    Demo::BuildDemoPage();
    const int result = app.Run();
    if (app.GetMode() == Engine::Application::Mode::Headless) std::fputs(Demo::Summary().c_str(), stdout);
    return result;
}
