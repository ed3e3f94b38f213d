/*
 * File locations and whole-file access for data that outlives a run. The directory is chosen on
 * demand, from a configured path or the environment, and created before it is handed out. Writing
 * goes through a temporary file that replaces the target only after its content has been flushed,
 * and each failing step before that removes the temporary file.
 */
#include "engine/core/Paths.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace Engine {
namespace {

std::string& Configured() {
    // Allocated once and not freed, so the path can still be read while other static objects are
    // being destroyed.
    static std::string* path = new std::string;
    return *path;
}

std::string PlatformDataDirectory() {
    // A variable that is set but empty counts as unset. With neither variable usable, the result
    // is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/rover";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/rover";
    return "rover-data";
}

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        // A write may accept only part of the data: if 4096 of 10000 bytes are taken, the next
        // round starts at offset 4096 with 5904 left.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void SetError(std::string* error, const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
}

}  // namespace

const std::string& Paths::PersistentDataPath() {
    std::string& path = Configured();
    if (path.empty()) path = PlatformDataDirectory();
    std::error_code ec;
    std::filesystem::create_directories(path, ec);
    // A failure is only logged; the path is still returned, and opening a file in it then reports
    // its own error.
    if (ec) Log::Error("Cannot create the data directory '" + path + "': " + ec.message());
    return path;
}

void Paths::SetPersistentDataPath(std::string directory) { Configured() = std::move(directory); }

std::string Paths::InPersistentData(const std::string& fileName) { return PersistentDataPath() + "/" + fileName; }

bool AtomicFile::Write(const std::string& path, const void* data, size_t size, std::string* error) {
    const std::string temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, "cannot create " + temporary);
        return false;
    }
    const bool written = WriteAll(fd, static_cast<const char*>(data), size) && ::fsync(fd) == 0;
    // The message is built before close, which could overwrite errno.
    if (!written) SetError(error, "cannot write " + temporary);
    if (::close(fd) != 0 && written) {
        SetError(error, "cannot close " + temporary);
        ::unlink(temporary.c_str());
        return false;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        SetError(error, "cannot replace " + path);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself must reach the disk too.
    const std::string directory = std::filesystem::path(path).parent_path().string();
    const int dirFd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failing to open the directory does not fail the call, since the target already holds the new
    // content.
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool AtomicFile::Read(const std::string& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    // On this failure the caller's string keeps its old content.
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    out = std::move(buffer).str();
    return true;
}

}  // namespace Engine
