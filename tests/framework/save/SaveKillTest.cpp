/*
 * Kills a saving process 200 times and checks that the save file stays whole and never goes back.
 * Each round starts a child on the same directory, reads the value it loaded from a pipe, lets it
 * run for a random time and kills it. The values it announced before dying give the upper bound
 * for what the file may hold, and the previous round's file gives the lower one.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "SaveFixture.h"
#include "framework/core/KeyHash.h"
#include "framework/save/SaveFileFormat.h"

extern char** environ;

namespace Kelvane {
namespace {

// A child process that saves in a loop, killed at a random moment.
class KilledChild {
public:
    explicit KilledChild(const std::string& dataDirectory) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        // argv needs mutable char pointers, so both strings are local copies that outlive the
        // spawn call.
        std::string program = SAVE_KILL_CHILD_PATH;
        std::string directory = dataDirectory;
        char* argv[] = {program.data(), directory.data(), nullptr};
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        // With the parent's write end closed, the pipe reaches end of file once the child is dead;
        // otherwise the read loop in KillAndReadLast would block forever.
        readEnd = fds[0];
    }
    ~KilledChild() {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        if (readEnd >= 0) ::close(readEnd);
    }

    bool Started() const { return pid > 0 && readEnd >= 0; }

    // The value the child loaded; false when it died before telling.
    bool ReadLoaded(int32_t& value) { return ::read(readEnd, &value, sizeof(value)) == sizeof(value); }

    // Kills it and returns the last value it announced (`loaded` when it set none).
    int32_t KillAndReadLast(int32_t loaded) {
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // The child is reaped and its pid may be reused, so the destructor must not signal it
        // again.
        pid = -1;
        // Values still buffered in the pipe survive the child, so they are drained after its
        // death.
        int32_t last = loaded;
        int32_t value = 0;
        while (::read(readEnd, &value, sizeof(value)) == sizeof(value)) last = value;
        return last;
    }

private:
    pid_t pid = -1;
    int readEnd = -1;
};

class SaveKillTest : public Testing::SaveTest {
protected:
    // The level number the file holds, 0 without a file; fails the test when it does not decode.
    int32_t LevelInFile() {
        if (!std::filesystem::exists(SavePath())) return 0;
        const std::vector<uint8_t> bytes = ReadBytes(SavePath());
        const SaveFileFormat::DecodeResult decoded = SaveFileFormat::Decode(bytes);
        EXPECT_TRUE(decoded) << decoded.error;
        // Levels in this test start at 0 and grow, so -1 also fails the caller's lower bound and
        // ends the test.
        if (!decoded) return -1;
        for (const SaveFileData::Container& container : decoded.data->saveObjects) {
            if (container.hash != KeyHash::Of("level_number")) continue;
            const std::string prefix = R"({"value":)";
            EXPECT_EQ(container.json.substr(0, prefix.size()), prefix);
            // stoi stops at the closing brace: {"value":12} leaves "12}" after the 9-character
            // prefix, which gives 12.
            return std::stoi(container.json.substr(prefix.size()));
        }
        ADD_FAILURE() << "the level number is missing from the file";
        return -1;
    }
};

TEST_F(SaveKillTest, AKillAtAnyMomentLeavesTheOldOrANewerWholeFile) {
    constexpr int KILLS = 200;
    std::mt19937 random(20240101);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    int32_t previous = 0;
    bool fileWritten = false;
    for (int kill = 0; kill < KILLS; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        KilledChild child(directory.Path());
        ASSERT_TRUE(child.Started());
        int32_t loaded = 0;
        ASSERT_TRUE(child.ReadLoaded(loaded));
        ASSERT_EQ(loaded, previous) << "the restarted process must load what the file holds";

        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        const int32_t lastSet = child.KillAndReadLast(loaded);

        ASSERT_TRUE(!fileWritten || std::filesystem::exists(SavePath())) << "the file vanished";
        const int32_t inFile = LevelInFile();
        ASSERT_GE(inFile, previous);
        // The child announces a value before saving it, so the file cannot be ahead of the pipe.
        // If it loaded 40 and announced up to 45, anything from 40 to 45 is right.
        ASSERT_LE(inFile, lastSet);
        fileWritten = fileWritten || std::filesystem::exists(SavePath());
        previous = inFile;
    }
    // If no save ever landed, every round would pass with 0, so some progress is required.
    EXPECT_GT(previous, 0) << "the children never managed to save";
}

}  // namespace
}  // namespace Kelvane
