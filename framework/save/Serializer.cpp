/*
 * Carries saves between SaveFileData and files, leaving the byte layout to SaveFileFormat and the
 * disk access to AtomicFile. Calls that take a file name resolve it through PathAtPDP, while the
 * AtPath calls use the path as given. Deserialize reports trouble only in the log, so its caller
 * can't tell a missing or damaged file from an empty save by the result.
 */
#include "framework/save/Serializer.h"

#include <filesystem>
#include <span>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "framework/save/SaveFileFormat.h"

namespace Kelvane {

std::string Serializer::persistentDataPath;

void Serializer::Init() { persistentDataPath = Engine::Paths::PersistentDataPath(); }

const std::string& Serializer::GetPersistentDataPath() {
    // An empty string means "not read yet", so an empty answer from the platform would be asked
    // for again on the next call.
    if (persistentDataPath.empty()) Init();
    return persistentDataPath;
}

std::string Serializer::PathAtPDP(std::string_view fileName) {
    return (std::filesystem::path(GetPersistentDataPath()) / fileName).string();
}

bool Serializer::Serialize(const SaveFileData& data, std::string_view fileName, std::string& error) {
    return SerializeAtPath(data, PathAtPDP(fileName), error);
}

bool Serializer::SerializeAtPath(const SaveFileData& data, const std::string& path, std::string& error) {
    const std::vector<uint8_t> bytes = SaveFileFormat::Encode(data);
    return Engine::AtomicFile::Write(path, bytes.data(), bytes.size(), &error);
}

SaveFileData Serializer::Deserialize(std::string_view fileName, bool logIfFileNotExists) {
    const std::string path = PathAtPDP(fileName);
    std::error_code ec;
    // The error code keeps this from throwing; a path that can't be queried is treated as missing.
    if (!std::filesystem::exists(path, ec)) {
        if (logIfFileNotExists) Engine::Log::Warning("File at path : \"" + path + "\" does not exist.");
        return {};
    }
    std::string text;
    if (!Engine::AtomicFile::Read(path, text)) {
        Engine::Log::Error("[Save Controller]: Cannot read " + path);
        return {};
    }
    // The span only views the bytes in text, which must therefore outlive the decoding.
    SaveFileFormat::DecodeResult result =
        SaveFileFormat::Decode(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    if (!result) {
        Engine::Log::Error("[Save Controller]: " + path + ": " + result.error);
        return {};
    }
    // Reached only after the check above, so data is present and can be moved out instead of
    // copied.
    return std::move(*result.data);
}

bool Serializer::FileExistsAtPDP(std::string_view fileName) { return FileExistsAtPath(PathAtPDP(fileName)); }

bool Serializer::DeleteFileAtPDP(std::string_view fileName) { return DeleteFileAtPath(PathAtPDP(fileName)); }

bool Serializer::FileExistsAtPath(const std::string& absolutePath) {
    std::error_code ec;
    // A directory with this name counts as no file.
    return std::filesystem::is_regular_file(absolutePath, ec);
}

bool Serializer::DeleteFileAtPath(const std::string& absolutePath) {
    std::error_code ec;
    // std::filesystem::remove also deletes an empty directory; one with content stays and gives
    // false.
    return std::filesystem::remove(absolutePath, ec);
}

}  // namespace Kelvane
