/*
 * Runs the game from the command line, either for a player or with an autopilot that plays a range
 * of levels and prints results. Options are checked first, then the engine, the save location, the
 * content and the game scene are set up in that order, and the main loop runs. Afterwards the save
 * is written, the autopilot's results are totalled and the scenes are torn down. The exit code is
 * 2 for bad options and 1 for a failed start or an autoplay run that did not finish its levels.
 */
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "app/Autopilot.h"
#include "app/GameStartup.h"
#include "content/records/GameContent.h"
#include "content/scenes/GameScene.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/CommandLine.h"

namespace {

// The headless autopilot's frame: five physics steps, the most one frame may take.
constexpr float kAutoplayFrameTime = 0.1f;

// The default last of 0 marks that no range was given; ParseLevels accepts only numbers from 1 up,
// so a parsed range cannot look like it.
struct LevelRange {
    int32_t first = 1;
    int32_t last = 0;
};

// "A-B" or "A", with 1 <= A <= B.
bool ParseLevels(std::string_view text, LevelRange& range) {
    // Without a dash the first part is the whole text and serves as both ends, so "7" means 7 to
    // 7.
    const size_t dash = text.find('-');
    const std::string_view first = text.substr(0, dash);
    const std::string_view last = dash == std::string_view::npos ? first : text.substr(dash + 1);
    // The number must use up its whole part, which rejects "3x", an empty part and a value too
    // large for the type. In "1-2-3" the second part is "2-3", which stops at its dash and fails.
    // The range may be half written on failure, so the caller must not use it then.
    const auto parse = [](std::string_view part, int32_t& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        return error == std::errc() && end == part.data() + part.size() && value >= 1;
    };
    return parse(first, range.first) && parse(last, range.last) && range.first <= range.last;
}

// A fresh directory for an autoplay run without --data-dir, so the player's save is untouched.
std::string TemporaryDataDirectory() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::temp_directory_path(error) / "rover-autoplay-XXXXXX";
    // mkdtemp replaces the trailing X characters in place, so it needs a writable copy; an empty
    // result tells the caller that no directory was made.
    std::string pattern = path.string();
    if (!mkdtemp(pattern.data())) return {};
    return pattern;
}

}  // namespace

int main(int argc, char** argv) {
    Engine::CommandLine options;
    options.AddFlag("autoplay", "play the levels with the built-in pilot, one result line per level");
    options.AddOption("levels", "A-B", "with --autoplay: the level numbers to play (default: every authored level)");
    options.AddOption("content-dir", "DIR", "the authored content (default: " ROVER_CONTENT_DIR ")");
    if (!options.Parse(argc, argv)) {
        Engine::Log::Error("[Runtime]: " + options.Error());
        std::fputs(options.Usage(argv[0]).c_str(), stderr);
        return 2;
    }
    if (options.Help()) {
        std::fputs(options.Usage(argv[0]).c_str(), stdout);
        return 0;
    }
    const bool autoplay = options.Has("autoplay");
    LevelRange range;
    if (options.Has("levels") && !ParseLevels(options.Value("levels"), range)) {
        Engine::Log::Error("[Runtime]: --levels expects A-B with 1 <= A <= B, got \"" +
                           std::string(options.Value("levels")) + "\"");
        return 2;
    }

    Engine::ApplicationSettings settings;
    // Chosen before the application is constructed, since the settings are passed to its
    // constructor. With a display, autoplay keeps the default frame timing.
    if (autoplay && options.Headless()) settings.fixedFrameTime = kAutoplayFrameTime;
    Engine::Application app(options, settings);
    if (!app.Initialize()) return 1;
    if (autoplay && options.DataDir().empty()) {
        const std::string directory = TemporaryDataDirectory();
        if (directory.empty()) {
            Engine::Log::Error("[Runtime]: no temporary directory for the autoplay's save");
            return 1;
        }
        // Set before GameStartup::Start, which brings up the save module.
        Engine::Paths::SetPersistentDataPath(directory);
    }

    const std::string contentDirectory =
        options.Has("content-dir") ? std::string(options.Value("content-dir")) : std::string(ROVER_CONTENT_DIR);
    std::string error;
    std::shared_ptr<const Kelvane::GameContent> content = Kelvane::GameStartup::Start(contentDirectory, error);
    if (!content) {
        // An empty error means the cause has been logged already.
        if (!error.empty()) Engine::Log::Error("[Content]: " + error);
        return 1;
    }
    // The scene must be registered under its name before it can be loaded by that name.
    Kelvane::GameScene::Register(content);
    Engine::SceneManager::LoadScene("Game");

    Kelvane::Autopilot* pilot = nullptr;
    if (autoplay) {
        Engine::GameObject* object = Engine::GameObject::Create("Autopilot");
        // The pilot has to outlive scene loads: it plays several levels, and its results are read
        // after the loop ends.
        Engine::SceneManager::DontDestroyOnLoad(object);
        pilot = object->AddComponent<Kelvane::Autopilot>();
        pilot->firstLevel = range.first;
        // Without a range the pilot plays from level 1 to the number of authored levels.
        pilot->lastLevel = range.last ? range.last : content->levels->LevelsAmount();
        pilot->seed = options.Seed().value_or(1);
        pilot->onLevelPlayed = [](const Kelvane::Autopilot::LevelResult& result) {
            std::printf("level %d: %s in %.1f s, coins %d\n", result.level, result.finished ? "finished" : "crashed",
                        result.seconds, result.coins);
            // Flushed so that each line appears when its level ends, even when the output goes to
            // a pipe or a file.
            std::fflush(stdout);
        };
        pilot->onFinished = [] { Engine::Application::Quit(); };
    }

    // Both clocks start after loading, so the speed factor covers the main loop alone: 120
    // simulated seconds in 4 real ones print as 30 x.
    const auto wallStart = std::chrono::steady_clock::now();
    const float simulatedStart = Engine::Time::UnscaledTime();
    int result = app.Run();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
    const double simulated = Engine::Time::UnscaledTime() - simulatedStart;
    Kelvane::GameStartup::SaveNow();

    if (pilot) {
        int finished = 0;
        for (const Kelvane::Autopilot::LevelResult& level : pilot->Results()) finished += level.finished ? 1 : 0;
        const int played = static_cast<int>(pilot->Results().size());
        std::printf("autoplay: %d levels, %d finished, %d crashed, simulated %.1f s in %.2f s (%.0f x real time)\n",
                    played, finished, played - finished, simulated, wall, wall > 0.0 ? simulated / wall : 0.0);
        // Levels 3 to 5 make 5 - 3 + 1 = 3. The run succeeds only if the pilot is done, played
        // that many and finished each one; an error code from the loop itself is kept.
        const int expected = pilot->lastLevel - pilot->firstLevel + 1;
        if (result == 0 && (!pilot->IsDone() || played != expected || finished != played)) result = 1;
    }
    // The scenes go before the statics that their components' clean-up touches.
    Engine::SceneManager::Reset();
    return result;
}
