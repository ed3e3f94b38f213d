/*
 * Gives save tests a fresh state and a view of the disk. SetUp points the persistent data path at
 * the test's temporary directory and drops static save state, so a test can plant a file with
 * WriteSaveFile before it loads anything. The reading helpers decode the file itself rather than
 * ask the controller, and Restart runs the controller again over the same directory.
 */
#include "SaveFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Paths.h"
#include "framework/core/KeyHash.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveFileFormat.h"
#include "framework/save/SavePresets.h"
#include "framework/save/Serializer.h"

namespace Kelvane::Testing {

void SaveTest::SetUp() {
    EngineTest::SetUp();
    Engine::Paths::SetPersistentDataPath(directory.Path());
    Serializer::Init();
    SaveController::UnloadStatic();
    SavePresets::UnloadStatic();
}

void SaveTest::TearDown() {
    // Unloaded while `directory` still exists: the fixture's members are destroyed after TearDown
    // returns.
    SaveController::UnloadStatic();
    EngineTest::TearDown();
}

std::optional<SaveFileData> SaveTest::ReadSaveFile() const {
    if (!std::filesystem::is_regular_file(SavePath())) return std::nullopt;
    const std::vector<uint8_t> bytes = ReadBytes(SavePath());
    return SaveFileFormat::Decode(bytes).data;
}

std::vector<uint8_t> SaveTest::ReadBytes(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators keep whitespace bytes; a file that cannot be opened gives an empty
    // vector.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void SaveTest::WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) const {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void SaveTest::WriteSaveFile(const SaveFileData& data) const { WriteBytes(SavePath(), SaveFileFormat::Encode(data)); }

std::optional<std::string> SaveTest::JsonInFile(std::string_view uniqueName) const {
    const std::optional<SaveFileData> data = ReadSaveFile();
    if (!data) return std::nullopt;
    for (const SaveFileData::Container& container : data->saveObjects)
        if (container.hash == KeyHash::Of(uniqueName)) return container.json;
    return std::nullopt;
}

void SaveTest::Restart(float autoSaveDelay, bool clearSave) {
    SaveController::UnloadStatic();
    SaveController::Init(autoSaveDelay, clearSave, 0.0f);
}

}  // namespace Kelvane::Testing
