#pragma once

#include <string>

namespace Engine {

// Where the program keeps files that outlive a run (the save file, preferences).
class Paths {
public:
    // The persistent data directory: the one set with SetPersistentDataPath (the
    // `--data-dir` option), else the platform's per-user data directory. Created on first use.
    static const std::string& PersistentDataPath();
    static void SetPersistentDataPath(std::string directory);
    // Joins a file name onto the persistent data directory.
    static std::string InPersistentData(const std::string& fileName);
};

// Writes files so that a crash or a kill at any moment leaves either the old or the new
// content whole: write a temporary file beside the target, flush it to the disk, rename it
// over the target, then flush the directory.
class AtomicFile {
public:
    // False (with `error` set) when any step failed; the target is then untouched.
    static bool Write(const std::string& path, const void* data, size_t size, std::string* error = nullptr);
    // The whole file, or false when it cannot be read.
    static bool Read(const std::string& path, std::string& out);
};

}  // namespace Engine
