#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "framework/save/SaveFileData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempDirectory.h"

namespace Kelvane::Testing {

// A clean engine and save controller over a fresh persistent data directory, with the log
// captured.
class SaveTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::string SavePath() const { return directory.File("save"); }
    // The save file decoded; nothing when it is missing or does not decode.
    std::optional<SaveFileData> ReadSaveFile() const;
    std::vector<uint8_t> ReadBytes(const std::string& path) const;
    void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) const;
    void WriteSaveFile(const SaveFileData& data) const;
    // The JSON text the save file holds for the key; nothing when the key is not there.
    std::optional<std::string> JsonInFile(std::string_view uniqueName) const;
    // A new run of the program on the same directory: every write finished, the save
    // unloaded and loaded again.
    void Restart(float autoSaveDelay = 0.0f, bool clearSave = false);

    Engine::Testing::TempDirectory directory;
    Engine::LogCapture log;
};

}  // namespace Kelvane::Testing
