/*
 * Checks the save module from its registration to its effect on the controller. SetUp registers it
 * in an emptied registry and plants a file with level 12; Build then makes the module from JSON
 * settings as the registry's factory would. CreateComponent on the shared initializer starts the
 * controller, after which Level() or the file on disk shows which settings took effect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "SaveFixture.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/PlayerLoop.h"
#include "framework/core/KeyHash.h"
#include "framework/init/Initializer.h"
#include "framework/init/ModuleRegistry.h"
#include "framework/save/SaveController.h"
#include "framework/save/SaveInitModule.h"
#include "framework/save/SimpleIntSave.h"

namespace Kelvane {
namespace {

class SaveInitModuleTest : public Testing::SaveTest {
protected:
    void SetUp() override {
        SaveTest::SetUp();
        ModuleRegistry::UnloadStatic();
        SaveInitModule::Register();
        initializer = Engine::GameObject::Create("Initializer")->AddComponent<Initializer>();
        SaveFileData data;
        // A value other than 0, so that a loaded save and a clean start give different levels.
        data.saveObjects = {{KeyHash::Of("level_number"), R"({"value":12})", true}};
        WriteSaveFile(data);
    }
    void TearDown() override {
        ModuleRegistry::UnloadStatic();
        Initializer::UnloadStatic();
        SaveTest::TearDown();
    }

    // The module as an authored list entry with these settings builds it.
    std::unique_ptr<InitModule> Build(const nlohmann::json& settings) const {
        ModuleSettingsReader reader(settings);
        auto module = ModuleRegistry::Find("Save Controller")->factory(reader);
        // Runs after the factory has read its fields, so a misspelled setting in a test fails here
        // instead of silently leaving a default.
        reader.RejectUnknownFields();
        EXPECT_FALSE(reader.Failed()) << reader.Field() << ": " << reader.Problem();
        return module;
    }
    static int Level() { return SaveController::GetSaveObject<SimpleIntSave>("level_number")->Value(); }

    Initializer* initializer = nullptr;
};

TEST_F(SaveInitModuleTest, IsRegisteredAsTheCoreSaveControllerModule) {
    const ModuleRegistry::Registration* registration = ModuleRegistry::Find("Save Controller");
    ASSERT_NE(registration, nullptr);
    EXPECT_EQ(registration->attribute.path, "Save Controller");
    EXPECT_TRUE(registration->attribute.core);
    EXPECT_EQ(registration->attribute.order, 900);
    EXPECT_TRUE(registration->dependencies.empty());
}

TEST_F(SaveInitModuleTest, DefaultsLoadTheFileWithoutPeriodicSaves) {
    const auto module = Build(nlohmann::json::object());
    // A reference cast throws std::bad_cast if the factory built another type, which fails the
    // test.
    const auto& save = dynamic_cast<const SaveInitModule&>(*module);
    EXPECT_EQ(save.ModuleName(), "Save Controller");
    EXPECT_EQ(save.autoSaveDelay, 0.0f);
    EXPECT_FALSE(save.cleanSaveStart);
    module->CreateComponent(*initializer);
    EXPECT_TRUE(SaveController::IsSaveLoaded());
    EXPECT_EQ(Level(), 12);
}

TEST_F(SaveInitModuleTest, CleanSaveStartBeginsEmpty) {
    Build({{"cleanSaveStart", true}})->CreateComponent(*initializer);
    // The file still holds 12, so 0 shows that its content was not used.
    EXPECT_EQ(Level(), 0);
}

TEST_F(SaveInitModuleTest, TheAuthoredDelayDrivesThePeriodicSave) {
    Build({{"autoSaveDelay", 0.5}})->CreateComponent(*initializer);
    SaveController::GetSaveObject<SimpleIntSave>("level_number")->SetValue(13);
    SaveController::MarkAsSaveIsRequired();
    // Six steps of 0.1 add up to 0.6, just past the authored delay of 0.5.
    Engine::PlayerLoop::Advance(0.1f, 6);
    // The write may still be running on another thread; the file is read only once it is done.
    SaveController::WaitForWrites();
    EXPECT_EQ(JsonInFile("level_number"), R"({"value":13})");
}

}  // namespace
}  // namespace Kelvane
