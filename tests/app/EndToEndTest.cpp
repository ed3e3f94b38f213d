#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "framework/core/KeyHash.h"
#include "framework/save/SaveFileFormat.h"
#include "tests/support/TempDirectory.h"

namespace Kelvane::Testing {
namespace {

using Engine::Testing::TempDirectory;

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

ProgramRun RunProgram(const std::string& arguments) {
    ProgramRun run;
    const std::string command = std::string(ROVER_BINARY) + " " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The JSON text the save file holds under a unique name; none when absent.
std::optional<nlohmann::json> SavedObject(const SaveFileData& save, std::string_view uniqueName) {
    const int32_t key = KeyHash::Of(uniqueName);
    for (const SaveFileData::Container& container : save.saveObjects)
        if (container.hash == key) return nlohmann::json::parse(container.json);
    return std::nullopt;
}

// The program as a player starts it: headless, the pilot plays level 1 to the finish and
// closes the complete page; what it leaves on disk is what the next start loads.
TEST(EndToEndTest, AFinishedFirstLevelLeavesLevelTwoAndTheCoinsInTheSave) {
    TempDirectory directory;
    const ProgramRun run = RunProgram("--headless --autoplay --levels 1-1 --seed 1 --data-dir " + directory.Path());
    ASSERT_EQ(run.exitCode, 0) << run.output;

    std::smatch line;
    const std::regex levelLine(R"(level 1: finished in [0-9.]+ s, coins ([0-9]+)\n)");
    ASSERT_TRUE(std::regex_search(run.output, line, levelLine)) << run.output;
    const int picked = std::stoi(line[1]);
    EXPECT_NE(run.output.find("autoplay: 1 levels, 1 finished, 0 crashed"), std::string::npos) << run.output;

    std::ifstream file(directory.File("save"), std::ios::binary);
    ASSERT_TRUE(file) << "no save file";
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const SaveFileFormat::DecodeResult decoded = SaveFileFormat::Decode(bytes);
    ASSERT_TRUE(decoded) << decoded.error;

    const std::optional<nlohmann::json> level = SavedObject(*decoded.data, "level_number");
    ASSERT_TRUE(level);
    EXPECT_EQ((*level)["value"], 2);
    // No coins to start with; the run's coins and the level reward of 25 stay.
    const std::optional<nlohmann::json> coins = SavedObject(*decoded.data, "currency:0");
    ASSERT_TRUE(coins);
    EXPECT_EQ((*coins)["amount"], picked + 25);
}

TEST(EndToEndTest, AMalformedContentFileStopsStartUpWithOneMessage) {
    TempDirectory content;
    // A copy of the real content with one level file broken.
    const std::string copy = "cp -r " ROVER_CONTENT_DIR "/. " + content.Path();
    ASSERT_EQ(std::system(copy.c_str()), 0);
    std::ofstream(content.File("levels/level_01.json")) << R"({"bodyPart": 7})";
    const std::string command = std::string(ROVER_BINARY) + " --headless --autoplay --content-dir " +
                                content.Path() + " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string errors;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe)) errors += buffer;
    const int status = pclose(pipe);
    EXPECT_NE(WEXITSTATUS(status), 0);
    EXPECT_NE(errors.find("levels/level_01.json"), std::string::npos) << errors;
    EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
}

}  // namespace
}  // namespace Kelvane::Testing
