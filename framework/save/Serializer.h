#pragma once

#include <string>
#include <string_view>

#include "framework/save/SaveFileData.h"

namespace Kelvane {

// Reads and writes save files in the persistent data directory.
class Serializer {
public:
    // Takes the persistent data directory from the platform.
    static void Init();
    // Read lazily when Init has not run.
    static const std::string& GetPersistentDataPath();
    // The file name joined onto the persistent data directory; an absolute name is kept.
    static std::string PathAtPDP(std::string_view fileName);

    // Encodes the save and replaces the file atomically (a crash leaves the old file or the
    // new one, whole). False with `error` set when the write failed; the file is then as it
    // was.
    static bool Serialize(const SaveFileData& data, std::string_view fileName, std::string& error);
    static bool SerializeAtPath(const SaveFileData& data, const std::string& path, std::string& error);
    // The save in the file, or an empty one: a missing file is silent unless asked to warn, a
    // file that cannot be read or decoded logs an error.
    static SaveFileData Deserialize(std::string_view fileName, bool logIfFileNotExists);

    static bool FileExistsAtPDP(std::string_view fileName);
    static bool DeleteFileAtPDP(std::string_view fileName);
    static bool FileExistsAtPath(const std::string& absolutePath);
    // False when there was no such file or it could not be deleted.
    static bool DeleteFileAtPath(const std::string& absolutePath);

private:
    static std::string persistentDataPath;
};

}  // namespace Kelvane
