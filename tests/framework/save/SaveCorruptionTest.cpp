#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "SaveFixture.h"
#include "framework/core/KeyHash.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveFileFormat.h"
#include "framework/save/SimpleIntSave.h"
#include "framework/save/SimpleStringSave.h"

namespace Kelvane {
namespace {

using Engine::LogLevel;

// Damaged save files, loaded through SaveController::Init as a start of the game would.
class SaveCorruptionTest : public Testing::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        SaveController::Init(0.0f, false, 0.0f);
        SaveController::GetSaveObject<SimpleIntSave>("level_number")->SetValue(42);
        SaveController::GetSaveObject<SimpleStringSave>("Skin Controller Save")->SetValue("wall_blue");
        SaveController::GetSaveObject<SimpleIntSave>("currency:0")->SetValue(1250);
        SaveController::Save(true, false);
        original = ReadBytes(SavePath());
        ASSERT_TRUE(SaveFileFormat::Decode(original));
        SaveController::UnloadStatic();
    }

    // Loads `bytes` as the save file; returns the level number the game then sees.
    int LoadDamaged(const std::vector<uint8_t>& bytes) {
        WriteBytes(SavePath(), bytes);
        log.Clear();
        SaveController::UnloadStatic();
        SaveController::Init(0.0f, false, 0.0f);
        return SaveController::GetSaveObject<SimpleIntSave>("level_number")->Value();
    }

    // The damaged load is replaced by a whole file at the next save.
    void ExpectTheNextSaveRepairsTheFile() {
        SaveController::Save(true, false);
        ASSERT_TRUE(ReadSaveFile()) << "a save after a damaged load must write a decodable file";
    }

    std::vector<uint8_t> original;
};

TEST_F(SaveCorruptionTest, AFileCutShortAtAnyByteStartsAFreshSaveWithAnError) {
    for (std::size_t size = 0; size < original.size(); ++size) {
        SCOPED_TRACE("cut to " + std::to_string(size) + " bytes");
        const std::vector<uint8_t> cut(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(size));
        ASSERT_EQ(LoadDamaged(cut), 0);
        ASSERT_TRUE(log.Contains(LogLevel::Error, "[Save Controller]: ")) << "the damage must be reported";
        ASSERT_EQ(SaveController::GetSaveObject<SimpleIntSave>("currency:0")->Value(), 0);
        ExpectTheNextSaveRepairsTheFile();
    }
}

TEST_F(SaveCorruptionTest, AFileWithAnyByteFlippedLoadsWhatIsIntactAndReportsTheRest) {
    int rejectedFiles = 0;
    for (std::size_t at = 0; at < original.size(); ++at) {
        SCOPED_TRACE("byte " + std::to_string(at) + " flipped");
        std::vector<uint8_t> flipped = original;
        flipped[at] ^= 0xFF;
        const int level = LoadDamaged(flipped);
        const SaveFileFormat::DecodeResult decoded = SaveFileFormat::Decode(flipped);
        if (!decoded) {
            // Undecodable: a fresh save, with an error.
            ++rejectedFiles;
            ASSERT_EQ(level, 0);
            ASSERT_EQ(SaveController::GetSaveObject<SimpleIntSave>("currency:0")->Value(), 0);
            ASSERT_TRUE(log.Contains(LogLevel::Error, "[Save Controller]: "));
        } else {
            // The flip hit a value the format cannot check (a number, a key, a text): each key
            // holds its saved value, or its default with an error when its text broke.
            const bool levelIntact = level == 42;
            ASSERT_TRUE(levelIntact || level == 0);
            ASSERT_TRUE(levelIntact || log.Count(LogLevel::Error) > 0 ||
                        decoded.data->saveObjects[0].hash != KeyHash::Of("level_number"));
        }
        ExpectTheNextSaveRepairsTheFile();
    }
    EXPECT_GT(rejectedFiles, 0);
}

}  // namespace
}  // namespace Kelvane
