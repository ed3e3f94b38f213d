#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/init/InitModule.h"
#include "framework/init/Initializer.h"
#include "framework/init/ModuleSettingsReader.h"
#include "tests/support/EngineTest.h"

namespace Kelvane::Testing {

// A module that records its start in a shared journal; its settings cover every kind of
// field the reader knows.
class RecordingModule final : public InitModule {
public:
    enum class Rate : int32_t { Slow = 30, Fast = 60 };
    struct Item {
        std::string name;
        void Settings(ModuleSettingsReader& reader) { reader("name", name); }
    };

    explicit RecordingModule(std::string name) : name(std::move(name)) {}

    std::string_view ModuleName() const override { return name; }
    void CreateComponent(Initializer& initializer) override;
    void Settings(ModuleSettingsReader& reader);

    static std::vector<std::string>& Journal();

    std::string name;
    std::string label;
    int32_t count = 0;
    float ratio = 0.0f;
    bool enabled = false;
    Rate rate = Rate::Slow;
    std::vector<Item> items;
    Initializer* startedBy = nullptr;
};

// A clean engine, module registry and initializer, with "Fake Save" and "Other" registered and
// "Needs Save" depending on "Fake Save"; the log is captured.
class InitTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // An initializer on a fresh object, not yet initialised.
    static Initializer& MakeInitializer(const std::string& objectName = "Initializer");

    Engine::LogCapture log;
};

}  // namespace Kelvane::Testing
