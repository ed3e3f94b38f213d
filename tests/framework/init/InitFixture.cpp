/*
 * Supplies fake modules that write to a shared journal when started, which lets tests check which
 * modules ran and in what order. SetUp empties the registry, the initializer and the journal and
 * then registers three names; TearDown clears the registry and initializer again.
 */
#include "InitFixture.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "framework/init/ModuleRegistry.h"

namespace Kelvane::Testing {
namespace {

// The factory runs later, when a list is parsed, so it captures `name` by value. It reads the
// settings before returning the module.
void RegisterRecording(const std::string& name, std::vector<std::string> dependencies) {
    ModuleRegistry::Register({name,
                              {name, false, 0},
                              std::move(dependencies),
                              [name](ModuleSettingsReader& reader) -> std::unique_ptr<InitModule> {
                                  auto module = std::make_unique<RecordingModule>(name);
                                  module->Settings(reader);
                                  return module;
                              }});
}

}  // namespace

void RecordingModule::CreateComponent(Initializer& initializer) {
    startedBy = &initializer;
    // With a label the entry reads "Fake Save:first", without one just "Other".
    Journal().push_back(label.empty() ? name : name + ":" + label);
}

void RecordingModule::Settings(ModuleSettingsReader& reader) {
    reader("label", label);
    reader("count", count);
    reader("ratio", ratio);
    reader("enabled", enabled);
    // The listed values are the accepted ones: 60 gives Fast, while 45 is refused.
    reader("rate", rate, {Rate::Slow, Rate::Fast});
    reader("items", items);
}

std::vector<std::string>& RecordingModule::Journal() {
    // One static journal serves all modules and outlives each test, which is why SetUp clears it.
    static std::vector<std::string> journal;
    return journal;
}

void InitTest::SetUp() {
    EngineTest::SetUp();
    ModuleRegistry::UnloadStatic();
    Initializer::UnloadStatic();
    RecordingModule::Journal().clear();
    RegisterRecording("Fake Save", {});
    RegisterRecording("Other", {});
    RegisterRecording("Needs Save", {"Fake Save"});
}

void InitTest::TearDown() {
    ModuleRegistry::UnloadStatic();
    Initializer::UnloadStatic();
    EngineTest::TearDown();
}

Initializer& InitTest::MakeInitializer(const std::string& objectName) {
    return *Engine::GameObject::Create(objectName)->AddComponent<Initializer>();
}

}  // namespace Kelvane::Testing
