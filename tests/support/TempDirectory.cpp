/*
 * Ties a uniquely named directory on disk to the lifetime of an object.
 */
#include "tests/support/TempDirectory.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace Engine::Testing {

TempDirectory::TempDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rover-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path = pattern;
}

TempDirectory::~TempDirectory() {
    std::error_code ec;
    // Reports failure through ec instead of throwing from the destructor.
    std::filesystem::remove_all(path, ec);
}

}  // namespace Engine::Testing
