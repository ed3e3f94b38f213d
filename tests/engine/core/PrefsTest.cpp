/*
 * Exercises saved preferences and the file writer against a temporary directory. Preferences are
 * shared static state, so the fixture points them at a fresh directory and unloads them around
 * each test. Within a test, unloading after a save forces the next read to come from disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "tests/support/TempDirectory.h"

namespace Engine {
namespace {

class PrefsTest : public ::testing::Test {
protected:
    Testing::TempDirectory dir;
    void SetUp() override {
        Paths::SetPersistentDataPath(dir.Path());
        Prefs::Unload();
    }
    // Runs before the dir member is destroyed, so nothing loaded from this directory stays in
    // memory for the next test.
    void TearDown() override { Prefs::Unload(); }
};

TEST_F(PrefsTest, ValuesSurviveASaveAndAReload) {
    Prefs::SetInt("FIRST_LAUNCH", 1);
    Prefs::SetFloat("volume", 0.25f);
    Prefs::SetString("user_local_id_v1", "abc");
    ASSERT_TRUE(Prefs::Save());
    Prefs::Unload();
    EXPECT_EQ(Prefs::GetInt("FIRST_LAUNCH"), 1);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(Prefs::GetString("user_local_id_v1"), "abc");
    EXPECT_EQ(Prefs::GetInt("missing", 7), 7);
    EXPECT_EQ(Prefs::GetInt("user_local_id_v1", 3), 3) << "a value of another type reads as the default";
    Prefs::DeleteKey("volume");
    EXPECT_FALSE(Prefs::HasKey("volume"));
}

TEST_F(PrefsTest, ADamagedFileIsReportedAndReplaced) {
    // The object is never closed, so the readable value 1 must not be used. The temporary stream
    // closes at the end of this statement, before the first read loads the file.
    std::ofstream(dir.File("prefs.json")) << "{\"FIRST_LAUNCH\": 1,";
    LogCapture log;
    EXPECT_EQ(Prefs::GetInt("FIRST_LAUNCH", 5), 5);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "damaged"));
    Prefs::SetInt("FIRST_LAUNCH", 2);
    ASSERT_TRUE(Prefs::Save());
    Prefs::Unload();
    EXPECT_EQ(Prefs::GetInt("FIRST_LAUNCH"), 2);
}

TEST(AtomicFileTest, AFailedWriteLeavesTheTargetAlone) {
    Testing::TempDirectory dir;
    const std::string target = dir.File("save");
    ASSERT_TRUE(AtomicFile::Write(target, "old", 3));
    std::string error;
    // The parent directories don't exist, which makes this write fail.
    EXPECT_FALSE(AtomicFile::Write(dir.File("no/such/dir/save"), "x", 1, &error));
    EXPECT_FALSE(error.empty());
    std::string text;
    ASSERT_TRUE(AtomicFile::Read(target, text));
    EXPECT_EQ(text, "old");
    EXPECT_FALSE(std::filesystem::exists(target + ".tmp"));
}

}  // namespace
}  // namespace Engine
