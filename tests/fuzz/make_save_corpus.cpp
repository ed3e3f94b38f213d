/*
 * Encodes saves of 0, 1, 2, 5 and 9 objects and writes each to its own file in the directory given
 * as the argument, for the fuzzer to start from. A wrong argument count or a failed write ends the
 * run with exit code 1.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "framework/save/SaveFileFormat.h"

// Writes a few real encoded saves as the fuzzer's starting corpus.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 1;
    }
    const std::filesystem::path directory = argv[1];
    std::filesystem::create_directories(directory);

    const std::vector<std::string> texts = {
        R"({"value":12})",
        R"({"musicVolume":1.0,"soundVolume":0.5,"isMusicActive":true})",
        R"({"value":true})",
        R"({"selectedSkins":[12345,-678]})",
        "{}",
        std::string(R"({"text":")") + std::string(200, 'w') + R"("})",
    };
    const int sizes[] = {0, 1, 2, 5, 9};
    for (const int size : sizes) {
        Kelvane::SaveFileData data;
        for (int i = 0; i < size; ++i) {
            // The first values step by 7919 from -30, so they begin negative and stay distinct:
            // -30, 7889, 15808. At nine objects the index passes the six texts and wraps, so the
            // seventh object reuses the first text.
            data.saveObjects.push_back({i * 7919 - 30, texts[static_cast<std::size_t>(i) % texts.size()], i % 2 == 0});
        }
        data.gameTime = 12.5f * static_cast<float>(size);
        data.lastExitTime = {638396640000000000 + size, Kelvane::SaveDateTime::Kind::Local};
        data.lastFlushTime = 3.0f;
        data.time = 4.0f;
        const std::vector<uint8_t> bytes = Kelvane::SaveFileFormat::Encode(data);
        std::ofstream file(directory / ("save_" + std::to_string(size)), std::ios::binary);
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!file) {
            std::fprintf(stderr, "cannot write the corpus in %s\n", argv[1]);
            return 1;
        }
    }
    return 0;
}
