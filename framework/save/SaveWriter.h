#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "framework/save/SaveFileData.h"

namespace Kelvane {

// Writes snapshots of the save to its file, one write at a time and never an older snapshot
// over a newer one. Background writes go to one worker thread; a snapshot still waiting when
// a newer one arrives is dropped unwritten. Every write replaces the file atomically and
// logs "[Save Controller]: Game is saved!" only once it succeeded.
class SaveWriter {
public:
    SaveWriter() = default;
    // Finishes the waiting write and joins the worker.
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    // Returns at once; the worker thread starts on first use.
    void WriteInBackground(SaveFileData snapshot, std::string path);
    // Writes on the calling thread once the write in progress is done; a waiting snapshot is
    // dropped, being older. False (logged) when the write failed.
    bool WriteNow(const SaveFileData& snapshot, const std::string& path);
    // Deletes the file once the write in progress is done; no older snapshot recreates it.
    bool DeleteFile(const std::string& path);
    // True once after a background write failed, unless a later write has succeeded since.
    bool TakeFailure();
    // Waits until no snapshot waits and no write runs.
    void Finish();
    // Finishes, then ends the worker thread (a later background write starts a new one).
    void Stop();

private:
    struct Job {
        SaveFileData snapshot;
        std::string path;
        uint64_t sequence = 0;
    };

    void Run();
    // Runs `action` on the file as its newest user: after the write in progress, with any
    // waiting snapshot dropped and every older one kept from the file.
    bool RunExclusive(const std::function<bool()>& action);
    // Background: skips a snapshot older than the file's last user.
    void WriteWaiting(const Job& job);
    // Encodes and writes; the caller holds fileMutex.
    bool WriteFile(const SaveFileData& snapshot, const std::string& path);

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::optional<Job> waiting;
    bool writing = false;
    bool stopping = false;
    uint64_t nextSequence = 1;
    std::thread worker;

    // Held for every change of the file.
    std::mutex fileMutex;
    uint64_t lastSequence = 0;

    std::atomic<bool> failed{false};
};

}  // namespace Kelvane
