/*
 * Exercises presets as files on disk: a preset lies in a tab folder, and its id is the whole text
 * of a neighbouring file with ".meta" appended to the name. MakePreset writes either file
 * directly, so tests can set up states such as an id without its preset. Lookups by id then search
 * the tab folders, and the removal tests also watch the SaveDataMofied flag.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "SaveFixture.h"
#include "framework/save/SaveController.h"
#include "framework/save/SavePresets.h"

namespace Kelvane {
namespace {

using Engine::LogLevel;
namespace fs = std::filesystem;

class SavePresetsTest : public Testing::SaveTest {
protected:
    // A preset file (unless `withFile` is false) and, unless `id` is null, its id file.
    void MakePreset(const std::string& name, const std::string& tab, const char* id, bool withFile = true) const {
        // Opening an output stream does not create folders, so the tab folder has to come first.
        fs::create_directories(SavePresets::GetDirectoryPath(tab));
        if (withFile) std::ofstream(SavePresets::GetPresetPath(name, tab)) << "preset";
        // A null id writes no file, while an empty one writes an empty file; binary mode keeps the
        // "abc\\n" case byte for byte.
        if (id) std::ofstream(SavePresets::GetPresetPath(name, tab) + ".meta", std::ios::binary) << id;
    }
    std::string Text(const std::string& path) const {
        const std::vector<uint8_t> bytes = ReadBytes(path);
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(SavePresetsTest, PathsLieUnderThePresetsFolderOfTheDataDirectory) {
    const fs::path root = directory.Path();
    EXPECT_EQ(SavePresets::GetSavePath(), (root / "save").string());
    EXPECT_EQ(SavePresets::GetDirectoryPath(), (root / "SavePresets").string());
    EXPECT_EQ(SavePresets::GetDirectoryPath("Levels"), (root / "SavePresets" / "Levels").string());
    EXPECT_EQ(SavePresets::GetPresetPath("Level 001", "Levels"),
              (root / "SavePresets" / "Levels" / "Level 001").string());
    EXPECT_EQ(SavePresets::GetFileName(SavePresets::GetPresetPath("Level 001", "Levels")), "Level 001");
    EXPECT_EQ(SavePresets::GetDirectoryName(SavePresets::GetPresetPath("Level 001", "Levels")),
              SavePresets::GetDirectoryPath("Levels"));
}

TEST_F(SavePresetsTest, SetIdWritesTheIdAsTheWholeFileReplacingAnEarlierOne) {
    MakePreset("a", "Custom", nullptr);
    SavePresets::SetId("a", "Custom", "first-id");
    // Shorter than the first id (4 bytes against 8), so leftovers of the old text would show; it
    // also carries a non-ASCII character.
    SavePresets::SetId("a", "Custom", "id\xC3\xA9");
    EXPECT_EQ(Text(SavePresets::GetPresetPath("a", "Custom") + ".meta"), "id\xC3\xA9");
    EXPECT_EQ(SavePresets::GetPresetPathById("id\xC3\xA9"), SavePresets::GetPresetPath("a", "Custom"));
}

TEST_F(SavePresetsTest, SetIdWithoutTheTabFolderLogsAnError) {
    // SetId does not create the folder itself, so the failed write has to be reported in the log.
    SavePresets::SetId("a", "Missing", "x");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Save Presets]: "));
}

// One lookup: the text in the id file, the id asked for, and whether the preset's path or an empty
// string is expected.
struct IdMatchCase {
    const char* stored;
    const char* asked;
    bool matches;
};

class SavePresetsIdMatchTest : public SavePresetsTest, public ::testing::WithParamInterface<IdMatchCase> {};

TEST_P(SavePresetsIdMatchTest, OnlyTheExactTextMatches) {
    MakePreset("p", "Levels", GetParam().stored);
    EXPECT_EQ(SavePresets::GetPresetPathById(GetParam().asked),
              GetParam().matches ? SavePresets::GetPresetPath("p", "Levels") : "");
}

INSTANTIATE_TEST_SUITE_P(Ids, SavePresetsIdMatchTest,
                         ::testing::Values(IdMatchCase{"abc", "abc", true}, IdMatchCase{"abc\n", "abc", false},
                                           IdMatchCase{"abc", "ABC", false}, IdMatchCase{" abc", "abc", false},
                                           IdMatchCase{"abc", "ab", false}, IdMatchCase{"", "", true}));

TEST_F(SavePresetsTest, OnlyTheTrailingMetaIsTakenOffTheFoundPath) {
    // The id file is tab.meta/p.meta.old.meta, so cutting at the first ".meta", or removing each
    // one, would give a wrong path.
    MakePreset("p.meta.old", "tab.meta", "id-1");
    EXPECT_EQ(SavePresets::GetPresetPathById("id-1"), SavePresets::GetPresetPath("p.meta.old", "tab.meta"));
}

TEST_F(SavePresetsTest, IdFilesOutsideTabFoldersAndInDeeperFoldersAreNotMatched) {
    // One id file lies a level above the tab folders' content and one a level below; only files
    // directly inside a tab folder count.
    fs::create_directories(SavePresets::GetDirectoryPath("Tab") + "/deeper");
    std::ofstream(SavePresets::GetDirectoryPath() + "/top.meta") << "id-1";
    std::ofstream(SavePresets::GetDirectoryPath("Tab") + "/deeper/low.meta") << "id-1";
    EXPECT_EQ(SavePresets::GetPresetPathById("id-1"), "");
}

TEST_F(SavePresetsTest, WithoutAPresetsFolderEveryIdIsUnknown) {
    EXPECT_EQ(SavePresets::GetPresetPathById("x"), "");
    EXPECT_FALSE(SavePresets::IsSaveExistById("x"));
    SavePresets::RemoveSaveById("x");
    // Removing an unknown id must leave the flag down, unlike RemoveSave by name.
    EXPECT_FALSE(SavePresets::SaveDataMofied());
}

TEST_F(SavePresetsTest, AnIdWhosePresetWasDeletedByHandIsCleanedUp) {
    // Only the id file is made, as if the preset itself had been deleted.
    MakePreset("gone", "Levels", "id-9", false);
    const std::string meta = SavePresets::GetPresetPath("gone", "Levels") + ".meta";
    EXPECT_FALSE(SavePresets::IsSaveExistById("id-9"));
    // The existence query has a side effect: it deletes an id file whose preset is gone. The
    // second query then finds no id at all and gives the same answer.
    EXPECT_FALSE(fs::exists(meta));
    EXPECT_FALSE(SavePresets::IsSaveExistById("id-9"));
}

TEST_F(SavePresetsTest, ExistenceByNameAndById) {
    MakePreset("here", "Levels", "id-2");
    EXPECT_TRUE(SavePresets::IsSaveExist("here", "Levels"));
    EXPECT_FALSE(SavePresets::IsSaveExist("elsewhere", "Levels"));
    EXPECT_TRUE(SavePresets::IsSaveExistById("id-2"));
}

TEST_F(SavePresetsTest, RemoveSaveDeletesWhatIsThereAndAlwaysRaisesTheFlag) {
    MakePreset("no-id", "Custom", nullptr);
    // This preset has no id file, and its absence must not stop the removal.
    SavePresets::RemoveSave("no-id", "Custom");
    EXPECT_FALSE(fs::exists(SavePresets::GetPresetPath("no-id", "Custom")));
    EXPECT_TRUE(SavePresets::SaveDataMofied());

    // Resets the flag, so the next expectation shows that removing a preset that never existed
    // raises it too.
    SavePresets::UnloadStatic();
    SavePresets::RemoveSave("never-made", "Custom");
    EXPECT_TRUE(SavePresets::SaveDataMofied());
}

TEST_F(SavePresetsTest, RemoveSaveByIdDeletesBothFilesOnlyForAKnownId) {
    MakePreset("p", "Custom", "id-3");
    // An unknown id touches neither the flag nor the files of other presets.
    SavePresets::RemoveSaveById("other");
    EXPECT_FALSE(SavePresets::SaveDataMofied());
    EXPECT_TRUE(fs::exists(SavePresets::GetPresetPath("p", "Custom")));

    SavePresets::RemoveSaveById("id-3");
    EXPECT_TRUE(SavePresets::SaveDataMofied());
    EXPECT_FALSE(fs::exists(SavePresets::GetPresetPath("p", "Custom")));
    EXPECT_FALSE(fs::exists(SavePresets::GetPresetPath("p", "Custom") + ".meta"));
}

TEST_F(SavePresetsTest, LoadingAnUnknownIdLogsTheErrorAndAKnownOneChangesNothing) {
    MakePreset("p", "Custom", "known");
    SavePresets::LoadSaveById("known");
    // SetUp must log nothing either, since the whole captured log is compared here and the later
    // count of one relies on it.
    EXPECT_TRUE(log.Entries().empty());
    SavePresets::LoadSaveById("nope");
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].level, LogLevel::Error);
    // The message is matched byte for byte, including the U+FFFD character (EF BF BD) and the
    // double space. The escape ends before the t, which is not a hex digit.
    EXPECT_EQ(log.Entries()[0].message, "[Save Presets]: Preset with id nope doesn\xEF\xBF\xBDt  exist!");
}

TEST_F(SavePresetsTest, CreatingAndLoadingPresetsLeaveTheDiskUntouched) {
    // Starts without a save file, so any file or folder found afterwards would come from the calls
    // below.
    SaveController::Init(0.0f, false, 0.0f);
    SavePresets::CreateSave("Level 001", "Levels", "1");
    SavePresets::CreateSavePreset("Level 001", "Levels");
    SavePresets::LoadSave("Level 001", "Levels");
    SavePresets::LoadSaveFromPath(SavePresets::GetPresetPath("Level 001", "Levels"));
    EXPECT_FALSE(fs::exists(SavePresets::GetDirectoryPath()));
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(SavePresetsTest, APresetWrittenWithPresetsSaveIsFoundByItsId) {
    SaveController::Init(0.0f, false, 0.0f);
    fs::create_directories(SavePresets::GetDirectoryPath("Levels"));
    // The preset must be on disk before the query by id, which would otherwise delete the id file
    // and answer false.
    SaveController::PresetsSave(SavePresets::GetPresetPath("Level 001", "Levels"));
    SavePresets::SetId("Level 001", "Levels", "L1");
    EXPECT_TRUE(SavePresets::IsSaveExistById("L1"));
    EXPECT_EQ(SavePresets::GetPresetPathById("L1"), SavePresets::GetPresetPath("Level 001", "Levels"));
}

}  // namespace
}  // namespace Kelvane
