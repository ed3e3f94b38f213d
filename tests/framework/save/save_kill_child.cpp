// Changes the saved level number and saves, forever, mixing synchronous and threaded saves,
// until it is killed. Each value is announced on stdout (a native int32) before it is saved,
// the first one being the value it loaded.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <random>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "framework/save/SaveController.h"
#include "framework/save/SimpleIntSave.h"

namespace {

bool Announce(int32_t value) { return ::write(STDOUT_FILENO, &value, sizeof(value)) == sizeof(value); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DATA_DIRECTORY\n", argv[0]);
        return 2;
    }
    Engine::Paths::SetPersistentDataPath(argv[1]);
    Engine::Log::SetMinimumLevel(Engine::LogLevel::Warning);
    Kelvane::SaveController::Init(0.0f, false, 0.0f);
    Kelvane::SimpleIntSave* level = Kelvane::SaveController::GetSaveObject<Kelvane::SimpleIntSave>("level_number");
    int32_t value = level->Value();
    if (!Announce(value)) return 1;

    std::minstd_rand random(static_cast<unsigned>(::getpid()));
    for (;;) {
        level->SetValue(++value);
        if (!Announce(value)) return 1;
        Kelvane::SaveController::MarkAsSaveIsRequired();
        Kelvane::SaveController::Save(false, random() % 2 == 0);
    }
}
