/*
 * Passes save writes to a worker thread while letting callers write or delete on their own thread.
 * One mutex guards the single waiting slot and the sequence counter, fileMutex guards the file and
 * lastSequence, and neither is taken while the other is held. Sequence numbers settle which
 * request is newer, whichever thread reaches the file first.
 */
#include "framework/save/SaveWriter.h"

#include "engine/core/Log.h"
#include "framework/save/Serializer.h"

namespace Kelvane {

SaveWriter::~SaveWriter() { Stop(); }

void SaveWriter::WriteInBackground(SaveFileData snapshot, std::string path) {
    std::lock_guard lock(mutex);
    waiting = Job{std::move(snapshot), std::move(path), nextSequence++};
    if (!worker.joinable()) {
        // Stop leaves this flag raised, and a new worker would then quit as soon as the slot was
        // empty.
        stopping = false;
        worker = std::thread([this] { Run(); });
    }
    wake.notify_one();
}

bool SaveWriter::WriteNow(const SaveFileData& snapshot, const std::string& path) {
    return RunExclusive([&] {
        const bool written = WriteFile(snapshot, path);
        if (written) failed = false;
        return written;
    });
}

bool SaveWriter::DeleteFile(const std::string& path) {
    return RunExclusive([&] { return Serializer::DeleteFileAtPath(path); });
}

bool SaveWriter::TakeFailure() { return failed.exchange(false); }

void SaveWriter::Finish() {
    std::unique_lock lock(mutex);
    idle.wait(lock, [this] { return !waiting && !writing; });
}

void SaveWriter::Stop() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        wake.notify_one();
    }
    // Joined outside the lock, because Run needs the mutex to finish.
    if (worker.joinable()) worker.join();
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return waiting || stopping; });
        // Stopping counts only once the slot is empty, so the last waiting snapshot is still
        // written.
        if (!waiting) break;
        const Job job = std::move(*waiting);
        waiting.reset();
        // Set before unlocking, so Finish can't see an empty slot and no write while this job is
        // on its way to the file.
        writing = true;
        lock.unlock();
        WriteWaiting(job);
        lock.lock();
        writing = false;
        idle.notify_all();
    }
}

bool SaveWriter::RunExclusive(const std::function<bool()>& action) {
    uint64_t sequence = 0;
    {
        std::lock_guard lock(mutex);
        sequence = nextSequence++;
        waiting.reset();
        // Emptying the slot may be all that Finish was waiting for.
        idle.notify_all();
    }
    std::lock_guard file(fileMutex);
    // Marked first, so a snapshot the worker took out before this call stays off the file.
    lastSequence = sequence;
    return action();
}

void SaveWriter::WriteWaiting(const Job& job) {
    std::lock_guard file(fileMutex);
    // If the worker holds job 5 while WriteNow takes number 6 and gets the file first, job 5 is
    // skipped here, as 5 < 6.
    if (job.sequence < lastSequence) return;
    lastSequence = job.sequence;
    failed = !WriteFile(job.snapshot, job.path);
}

bool SaveWriter::WriteFile(const SaveFileData& snapshot, const std::string& path) {
    std::string error;
    if (!Serializer::SerializeAtPath(snapshot, path, error)) {
        Engine::Log::Error("[Save Controller]: The game could not be saved: " + error);
        return false;
    }
    Engine::Log::Info("[Save Controller]: Game is saved!");
    return true;
}

}  // namespace Kelvane
