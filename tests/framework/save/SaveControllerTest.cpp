/*
 * Drives SaveController through whole runs: Init loads or creates the save, tests change live save
 * objects, Save turns them into JSON and writes the file, and the file is read back. The first
 * argument of Save forces a write even when nothing is marked, and the second moves the write to
 * another thread. The controller is static, so its state lasts until it is unloaded, and Restart
 * stands for the next run of the game. After a threaded save, WaitForWrites must come before a
 * look at the file.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "SaveFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/runtime/PlayerLoop.h"
#include "framework/core/KeyHash.h"
#include "framework/core/TimeUtils.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveFileFormat.h"
#include "framework/save/SimpleFloatSave.h"
#include "framework/save/SimpleIntSave.h"
#include "framework/save/SimpleStringSave.h"

namespace Kelvane {
namespace {

using Engine::LogLevel;
namespace fs = std::filesystem;

constexpr std::string_view SAVED = "[Save Controller]: Game is saved!";

class SaveControllerTest : public Testing::SaveTest {
protected:
    // Dereferences the result, so Init must have run: before that, GetSaveObject returns null. It
    // asks again on each call, so after Restart it gives the new run's object and not a stale one.
    static SimpleIntSave& Level() { return *SaveController::GetSaveObject<SimpleIntSave>("level_number"); }

    // A file with the keys given, as an earlier run left it.
    void WriteContainers(std::vector<SaveFileData::Container> containers) const {
        SaveFileData data;
        data.saveObjects = std::move(containers);
        WriteSaveFile(data);
    }
    void WriteLevel(int value) const {
        // Containers are keyed by the hash of the name, not the name itself. A value of 12 is
        // stored as {"value":12}.
        WriteContainers({{KeyHash::Of("level_number"), R"({"value":)" + std::to_string(value) + "}", true}});
    }
    // Subscribe before Init, because the event is raised while Init loads the save.
    void CountLoadedEvents() {
        SaveController::OnSaveLoaded().Subscribe([this] { ++loadedEvents; });
    }

    int loadedEvents = 0;
};

TEST_F(SaveControllerTest, RequestsBeforeTheSaveIsLoadedFailWithAnError) {
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("level_number"), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Save controller has not been initialized"));
    EXPECT_FALSE(SaveController::IsSaveLoaded());
}

TEST_F(SaveControllerTest, FirstStartGivesDefaultsAndFocusLossSavesThemForTheNextRun) {
    SaveController::Init(0.0f, false, 0.0f);
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_EQ(Level().Value(), 0);

    Level().SetValue(7);
    // Setting a value does not mark the save as changed, so the mark has to be set separately.
    SaveController::MarkAsSaveIsRequired();
    Engine::PlayerLoop::SendApplicationFocus(false);
    SaveController::WaitForWrites();
    EXPECT_EQ(JsonInFile("level_number"), R"({"value":7})");

    Restart();
    EXPECT_EQ(Level().Value(), 7);
}

TEST_F(SaveControllerTest, GainingFocusDoesNotSave) {
    SaveController::Init(0.0f, false, 0.0f);
    // With the mark set, a missing file can only be due to the direction of the focus change and
    // not to a lack of changes.
    SaveController::MarkAsSaveIsRequired();
    Engine::PlayerLoop::SendApplicationFocus(true);
    SaveController::WaitForWrites();
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(SaveControllerTest, AKeyGivesTheSameLiveObjectAllRunAndNamesMapToTheirHash) {
    SaveController::Init(0.0f, false, 0.0f);
    SimpleIntSave* level = SaveController::GetSaveObject<SimpleIntSave>("level_number");
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("level_number"), level);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>(KeyHash::Of("level_number")), level);
    // Pins the hash of "audio" to a fixed number. Save files hold only hashes, so a change to the
    // hash function would cut existing files off from their keys, and this check would fail.
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>(1527888204),
              SaveController::GetSaveObject<SimpleIntSave>("audio"));
    EXPECT_NE(SaveController::GetSaveObject<SimpleIntSave>("audio"), level);
}

TEST_F(SaveControllerTest, SavingWithNothingMarkedWritesAndLogsNothingButAForcedSaveWrites) {
    SaveController::Init(0.0f, false, 0.0f);
    Level().SetValue(2);
    // Clears what Init logged, so the empty log further down speaks for the two saves alone.
    log.Clear();
    SaveController::Save(false, false);
    SaveController::Save(false, true);
    SaveController::WaitForWrites();
    EXPECT_FALSE(fs::exists(SavePath()));
    EXPECT_TRUE(log.Entries().empty());

    // A save without threads is finished when the call returns, so the file can be read without
    // waiting.
    SaveController::Save(true, false);
    EXPECT_EQ(JsonInFile("level_number"), R"({"value":2})");
    EXPECT_TRUE(log.Contains(LogLevel::Info, SAVED));
    EXPECT_FALSE(SaveController::IsSaveRequired());
}

TEST_F(SaveControllerTest, TheNewestOfManyThreadedSavesEndsUpInTheFile) {
    SaveController::Init(0.0f, false, 0.0f);
    // The saves are queued without waiting in between. Whichever writes are skipped or finish
    // late, the value 100 must be the one left on disk.
    for (int i = 1; i <= 100; ++i) {
        Level().SetValue(i);
        SaveController::MarkAsSaveIsRequired();
        SaveController::Save(false, true);
    }
    SaveController::WaitForWrites();
    EXPECT_EQ(JsonInFile("level_number"), R"({"value":100})");
}

TEST_F(SaveControllerTest, ASynchronousSaveIsNeverOverwrittenByAnEarlierThreadedOne) {
    SaveController::Init(0.0f, false, 0.0f);
    // Each round starts a threaded write of an even value and at once saves the next odd one
    // synchronously. With i = 3, the file must hold 7 even if the write of 6 is still pending.
    // Repeating it gives an ordering mistake more chances to show.
    for (int i = 0; i < 20; ++i) {
        Level().SetValue(2 * i);
        SaveController::Save(true, true);
        Level().SetValue(2 * i + 1);
        SaveController::Save(true, false);
        SaveController::WaitForWrites();
        ASSERT_EQ(JsonInFile("level_number"), R"({"value":)" + std::to_string(2 * i + 1) + "}");
    }
}

TEST_F(SaveControllerTest, KeysNotRequestedDuringARunKeepTheirJsonByteForByte) {
    // The odd spacing, the trailing zero in 0.50 and the escaped character would all be likely to
    // change if the text were parsed and written again, so they reveal any such round trip.
    const std::string untouched = R"({ "musicVolume" : 0.50 ,"legacy":[1, 2],"text":"\u00e9"})";
    WriteContainers({{KeyHash::Of("audio"), untouched, true}, {KeyHash::Of("level_number"), R"({"value":2})", true}});
    SaveController::Init(0.0f, false, 0.0f);
    Level().SetValue(3);
    SaveController::Save(true, false);
    SaveController::Save(true, true);
    SaveController::WaitForWrites();
    EXPECT_EQ(JsonInFile("audio"), untouched);
    EXPECT_EQ(JsonInFile("level_number"), R"({"value":3})");
}

TEST_F(SaveControllerTest, AContainerThatCannotBeReadGivesDefaultsForItsKeyOnly) {
    // The first container has a value of the wrong type, the second is cut off in the middle and
    // the third is sound.
    WriteContainers({{KeyHash::Of("level_number"), R"({"value":"five"})", true},
                     {KeyHash::Of("coins"), R"({"value":)", true},
                     {KeyHash::Of("audio"), R"({"value":4})", true}});
    SaveController::Init(0.0f, false, 0.0f);
    // Containers are parsed when their key is first requested, so loading alone reports nothing
    // about the bad ones.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);

    EXPECT_EQ(Level().Value(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, std::to_string(KeyHash::Of("level_number"))));
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("coins")->Value(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_EQ(SaveController::GetSaveObject<SimpleIntSave>("audio")->Value(), 4);

    SaveController::Save(true, false);
    // Once requested, the unreadable container is replaced by the default at the next save, and
    // its old text is gone from the file.
    EXPECT_EQ(JsonInFile("level_number"), R"({"value":0})");
    EXPECT_EQ(JsonInFile("audio"), R"({"value":4})");
}

TEST_F(SaveControllerTest, AKeyRequestedAsAnotherTypeGivesNothing) {
    SaveController::Init(0.0f, false, 0.0f);
    SaveController::GetSaveObject<SimpleIntSave>("level_number");
    // The object already live under this key is a SimpleIntSave. Asking for another type gives
    // null and an error, not a conversion, so callers must keep one type per key.
    EXPECT_EQ(SaveController::GetSaveObject<SimpleStringSave>("level_number"), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(SaveControllerTest, AnUndecodableFileStartsAFreshSaveThatTheNextSaveReplaces) {
    WriteBytes(SavePath(), {0x00, 0x01, 0x02, 0x03});
    CountLoadedEvents();
    SaveController::Init(0.0f, false, 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Save Controller]: "));
    // The event is raised even though decoding failed, so subscribers that wait for a save still
    // get to run.
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(Level().Value(), 0);

    Level().SetValue(4);
    SaveController::Save(true, false);
    EXPECT_EQ(JsonInFile("level_number"), R"({"value":4})");
}

TEST_F(SaveControllerTest, CleanStartIgnoresTheFileAndOverwritesItAtTheNextSave) {
    WriteLevel(12);
    CountLoadedEvents();
    SaveController::Init(0.0f, true, 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Save Controller]: Created clear save!"));
    // A clean start does not raise the loaded event, unlike a start from a file that cannot be
    // decoded.
    EXPECT_EQ(loadedEvents, 0);
    EXPECT_EQ(Level().Value(), 0);

    SaveController::Save(true, false);
    EXPECT_EQ(JsonInFile("level_number"), R"({"value":0})");
}

TEST_F(SaveControllerTest, LoadingRaisesTheEventOnceAndASecondInitIsIgnored) {
    WriteLevel(12);
    CountLoadedEvents();
    SaveController::Init(0.0f, false, 0.0f);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[Save Controller]: Save is loaded!"));
    SimpleIntSave* level = &Level();

    // Asks for a clean start on purpose: if this call were honoured, the value would fall back to
    // 0 and the live object would be replaced.
    SaveController::Init(0.0f, true, 0.0f);
    EXPECT_EQ(loadedEvents, 1);
    EXPECT_EQ(&Level(), level);
    EXPECT_EQ(level->Value(), 12);
}

TEST_F(SaveControllerTest, AutoSaveWritesEveryPeriodOfScaledTimeWhenSomethingChanged) {
    SaveController::Init(2.0f, false, 0.0f);
    SaveController::MarkAsSaveIsRequired();
    // The period is 2 seconds. Fifteen frames of 0.1 reach 1.5 seconds, too early for a save, and
    // the six after them reach 2.1.
    Engine::PlayerLoop::Advance(0.1f, 15);
    SaveController::WaitForWrites();
    EXPECT_FALSE(fs::exists(SavePath()));
    Engine::PlayerLoop::Advance(0.1f, 6);
    SaveController::WaitForWrites();
    EXPECT_TRUE(fs::exists(SavePath()));

    // With the file removed, its return is proof of a new write. The 25 frames cover 2.5 seconds,
    // more than a full period.
    fs::remove(SavePath());
    Engine::PlayerLoop::Advance(0.1f, 25);
    SaveController::WaitForWrites();
    EXPECT_FALSE(fs::exists(SavePath())) << "nothing was marked";

    // At time scale 0, fifty frames add no game time, so the auto save must not fire although a
    // change is marked.
    Engine::Time::SetTimeScale(0.0f);
    SaveController::MarkAsSaveIsRequired();
    Engine::PlayerLoop::Advance(0.1f, 50);
    SaveController::WaitForWrites();
    EXPECT_FALSE(fs::exists(SavePath())) << "no game time passed";
    Engine::Time::SetTimeScale(1.0f);
    Engine::PlayerLoop::Advance(0.1f, 25);
    SaveController::WaitForWrites();
    EXPECT_TRUE(fs::exists(SavePath()));
}

class SaveWriteFailureTest : public SaveControllerTest, public ::testing::WithParamInterface<bool> {};

// A failed write must keep the save marked as required, or later unforced saves would skip the
// data. The test blocks the path, saves, clears it and saves again.
TEST_P(SaveWriteFailureTest, IsLoggedNotReportedAsSavedAndRetriedByTheNextSave) {
    const bool useThreads = GetParam();
    SaveController::Init(0.0f, false, 0.0f);
    Level().SetValue(5);
    SaveController::MarkAsSaveIsRequired();
    fs::create_directory(SavePath());  // nothing can be renamed over it

    SaveController::Save(false, useThreads);
    // Needed for the threaded case: the log and the required mark can be checked only after the
    // write has ended.
    SaveController::WaitForWrites();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Save Controller]: The game could not be saved"));
    EXPECT_FALSE(log.Contains(LogLevel::Info, SAVED));
    EXPECT_TRUE(SaveController::IsSaveRequired());

    fs::remove(SavePath());
    log.Clear();
    // This save is not forced, so it writes only because the mark survived the failure.
    SaveController::Save(false, useThreads);
    SaveController::WaitForWrites();
    EXPECT_TRUE(log.Contains(LogLevel::Info, SAVED));
    EXPECT_EQ(JsonInFile("level_number"), R"({"value":5})");
    EXPECT_FALSE(SaveController::IsSaveRequired());
}

INSTANTIATE_TEST_SUITE_P(SyncAndThreaded, SaveWriteFailureTest, ::testing::Bool());

TEST_F(SaveControllerTest, AFailedWriteLeavesThePreviousFileWhole) {
    SaveController::Init(0.0f, false, 0.0f);
    Level().SetValue(1);
    SaveController::Save(true, false);
    const std::vector<uint8_t> before = ReadBytes(SavePath());

    // New data goes to a ".tmp" file beside the save and replaces the old file only when complete.
    // A directory with that name makes the first step fail.
    fs::create_directory(SavePath() + ".tmp");  // the new file cannot even be started
    Level().SetValue(2);
    SaveController::Save(true, false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Save Controller]: The game could not be saved"));
    EXPECT_EQ(ReadBytes(SavePath()), before);
}

TEST_F(SaveControllerTest, GameTimeAddsTheTimeBetweenFlushes) {
    SaveController::Init(0.0f, false, 10.0f);
    // Game time grows by the time since the last flush: 25 - 10 = 15. The save flushes at 25, so
    // the update to 30 adds 5 and gives 20.
    SaveController::UpdateTime(25.0f);
    EXPECT_FLOAT_EQ(SaveController::GameTime(), 15.0f);
    SaveController::Save(true, false);
    const std::optional<SaveFileData> file = ReadSaveFile();
    ASSERT_TRUE(file);
    EXPECT_FLOAT_EQ(file->gameTime, 15.0f);
    EXPECT_FLOAT_EQ(file->lastFlushTime, 25.0f);
    EXPECT_FLOAT_EQ(file->time, 25.0f);
    SaveController::UpdateTime(30.0f);
    EXPECT_FLOAT_EQ(SaveController::GameTime(), 20.0f);

    Restart();
    // The 5 seconds after the last save never reached the file, so the new run starts from 15.
    EXPECT_FLOAT_EQ(SaveController::GameTime(), 15.0f);
}

TEST_F(SaveControllerTest, OnlyTheRegularSaveStampsTheExitTime) {
    SaveController::Init(0.0f, false, 0.0f);
    // Microseconds times ten give units of 100 ns, the size of a tick, and the constant moves the
    // clock's epoch to the zero point of ticks.
    const int64_t before =
        std::chrono::duration_cast<std::chrono::microseconds>(TimeUtils::Now().time_since_epoch()).count() * 10 +
        621355968000000000;
    SaveController::Save(true, false);
    const SaveDateTime stamped = SaveController::LastExitTime();
    EXPECT_EQ(stamped.kind, SaveDateTime::Kind::Local);
    EXPECT_GE(stamped.ticks, before);
    // There are 10,000,000 ticks in a second, so the stamp may be up to one minute later than the
    // time taken before the save.
    EXPECT_LT(stamped.ticks, before + 60 * 10'000'000LL);
    EXPECT_EQ(ReadSaveFile()->lastExitTime, stamped);

    GlobalSave custom = SaveController::GetGlobalSave();
    SaveController::SaveCustom(custom);
    EXPECT_EQ(ReadSaveFile()->lastExitTime, stamped);
    SaveController::PresetsSave("preset");
    EXPECT_EQ(SaveController::LastExitTime(), stamped);
}

TEST_F(SaveControllerTest, PresetsSaveWritesTheFlushedSaveUnderAnotherName) {
    SaveController::Init(0.0f, false, 0.0f);
    Level().SetValue(8);
    SaveController::PresetsSave(directory.File("copy"));
    // A preset goes only to the name given and leaves the regular save file uncreated.
    EXPECT_FALSE(fs::exists(SavePath()));
    const std::vector<uint8_t> bytes = ReadBytes(directory.File("copy"));
    const SaveFileFormat::DecodeResult copy = SaveFileFormat::Decode(bytes);
    ASSERT_TRUE(copy) << copy.error;
    ASSERT_EQ(copy.data->saveObjects.size(), 1u);
    EXPECT_EQ(copy.data->saveObjects[0].json, R"({"value":8})");
}

TEST_F(SaveControllerTest, GetGlobalSaveReadsTheFileAfreshWithoutInstallingIt) {
    SaveController::Init(0.0f, false, 0.0f);
    Level().SetValue(3);
    SaveController::Save(true, true);
    Level().SetValue(9);

    // There is no WaitForWrites before this call, so the read itself must take the queued save
    // into account. It returns a separate save with the stored 3, while the live object keeps 9.
    GlobalSave fresh = SaveController::GetGlobalSave();
    EXPECT_EQ(fresh.GetSaveObject<SimpleIntSave>("level_number")->Value(), 3);
    EXPECT_EQ(Level().Value(), 9);
}

TEST_F(SaveControllerTest, SaveCustomWritesTheGivenSave) {
    SaveController::Init(0.0f, false, 0.0f);
    GlobalSave custom;
    // This save is built by hand, outside the controller, so it needs its own Init before objects
    // are requested from it.
    custom.Init(0.0f);
    custom.GetSaveObject<SimpleFloatSave>("volume")->SetValue(0.5f);
    SaveController::SaveCustom(custom);
    EXPECT_EQ(JsonInFile("volume"), R"({"value":0.5})");
}

TEST_F(SaveControllerTest, DeleteSaveFileAlsoKeepsAQueuedWriteFromRecreatingIt) {
    SaveController::Init(0.0f, false, 0.0f);
    SaveController::Save(true, false);
    ASSERT_TRUE(fs::exists(SavePath()));
    // Leaves a write pending when the file is deleted. Removing only the file would let that write
    // bring it back, so the deletion has to deal with the queue as well.
    SaveController::Save(true, true);
    SaveController::DeleteSaveFile();
    // Gives a surviving write time to finish, so that the check cannot pass just by being early.
    SaveController::WaitForWrites();
    EXPECT_FALSE(fs::exists(SavePath()));
}

TEST_F(SaveControllerTest, InitCreatesThePersistentCallbackObjectAndUnloadRemovesIt) {
    SaveController::Init(0.0f, false, 0.0f);
    EXPECT_NE(Engine::SceneManager::PersistentScene().Find("[SAVE CALLBACK RECIEVER]"), nullptr);
    SaveController::UnloadStatic();
    EXPECT_EQ(Engine::SceneManager::PersistentScene().Find("[SAVE CALLBACK RECIEVER]"), nullptr);
    EXPECT_FALSE(SaveController::IsSaveLoaded());
    EXPECT_TRUE(SaveController::OnSaveLoaded().Empty());
}

TEST_F(SaveControllerTest, InfoLogsEveryContainer) {
    WriteContainers({{KeyHash::Of("audio"), R"({"value":1})", true}});
    SaveController::Init(0.0f, false, 0.0f);
    Level().SetValue(6);
    SaveController::Info();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Hash: " + std::to_string(KeyHash::Of("audio"))));
    // The "audio" key was never requested in this run, so its container has JSON but no live
    // object.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Save Object: null"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, R"(Save Object: {"value":6})"));
}

}  // namespace
}  // namespace Kelvane
