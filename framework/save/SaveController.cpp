/*
 * Holds the one live save of the process and decides when it reaches the disk. Init loads or
 * creates it and sets up the callback object; from then on Save flushes it, takes a snapshot and
 * gives that to the writer, either in the background or at once. The isSaveRequired flag links the
 * callers: MarkAsSaveIsRequired sets it, Save clears it, and a failed write sets it again. Until
 * Init has run, the accessors return defaults and Save writes nothing. UnloadStatic brings
 * everything back to that point.
 */
#include "framework/save/SaveController.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "framework/save/SaveCallbackReceiver.h"
#include "framework/save/SaveWriter.h"
#include "framework/save/Serializer.h"

namespace Kelvane {
namespace {

// Passed as overrideTime, this value means that the engine's real time since startup is used
// instead.
constexpr float START_TIME = -1.0f;

struct State {
    std::unique_ptr<GlobalSave> globalSave;
    bool isSaveLoaded = false;
    bool isSaveRequired = false;
    Engine::Event<> onSaveLoaded;
    Engine::Handle<Engine::GameObject> callbackReceiver;
};

State& Current() {
    static State state;
    return state;
}

// Built on first use, after the log's statics, so at exit it is torn down before them: the
// waiting write is finished, and may still log, before the process ends.
SaveWriter& Writer() {
    static SaveWriter writer;
    return writer;
}

std::string SavePath() { return Serializer::PathAtPDP(SaveController::SAVE_FILE_NAME); }

void CreateCallbackReceiver(float autoSaveDelay) {
    Engine::GameObject* object = Engine::GameObject::Create("[SAVE CALLBACK RECIEVER]");
    // The receiver has to outlive scene changes, or automatic saving would end with the first
    // scene.
    Engine::SceneManager::DontDestroyOnLoad(object);
    auto* receiver = object->AddComponent<SaveCallbackReceiver>();
    // With a delay of zero or less no periodic save runs, and only the loss of focus triggers one.
    if (autoSaveDelay > 0.0f) receiver->StartAutoSave(autoSaveDelay);
    Current().callbackReceiver = object;
}

}  // namespace

void SaveController::Init(float autoSaveDelay, bool clearSave, float overrideTime) {
    State& state = Current();
    // A second call changes nothing until UnloadStatic has reset the flag.
    if (state.isSaveLoaded) return;
    Serializer::Init();
    const float time = overrideTime == START_TIME ? Engine::Time::RealtimeSinceStartup() : overrideTime;
    if (clearSave) {
        state.globalSave = std::make_unique<GlobalSave>();
        state.globalSave->Init(time);
        Engine::Log::Info("[Save Controller]: Created clear save!");
        state.isSaveLoaded = true;
    } else {
        state.globalSave = std::make_unique<GlobalSave>(Serializer::Deserialize(SAVE_FILE_NAME, false));
        state.globalSave->Init(time);
        Engine::Log::Info("[Save Controller]: Save is loaded!");
        // Set before the event is raised, so that listeners can already reach the save through the
        // controller. The clear-save branch raises no event.
        state.isSaveLoaded = true;
        state.onSaveLoaded.Invoke();
    }
    CreateCallbackReceiver(autoSaveDelay);
}

void SaveController::MarkAsSaveIsRequired() { Current().isSaveRequired = true; }

void SaveController::Save(bool forceSave, bool useThreads) {
    State& state = Current();
    // A background write can fail after Save has returned. Its failure is picked up here and makes
    // the save required again, so the next call retries it.
    if (Writer().TakeFailure()) state.isSaveRequired = true;
    if (!forceSave && !state.isSaveRequired) return;
    if (!state.isSaveLoaded) return;
    // Must come before Snapshot, which copies only what the last flush stored.
    state.globalSave->Flush(true);
    // Cleared before the write; a failed WriteNow sets it again below, and a failed background
    // write does so on a later call.
    state.isSaveRequired = false;
    if (useThreads) {
        // The snapshot is a copy, so the game can go on changing the live save while it is being
        // written.
        Writer().WriteInBackground(state.globalSave->Snapshot(), SavePath());
    } else if (!Writer().WriteNow(state.globalSave->Snapshot(), SavePath())) {
        state.isSaveRequired = true;
    }
}

// Writes the given save to the controller's own file path. The exit time it holds is kept, and the
// live save and its flag are not touched.
void SaveController::SaveCustom(GlobalSave& globalSave) {
    globalSave.Flush(false);
    Writer().WriteNow(globalSave.Snapshot(), SavePath());
}

void SaveController::PresetsSave(const std::string& fullFileName) {
    GlobalSave* save = LoadedSave();
    if (!save) {
        LogNotInitialized();
        return;
    }
    // Leaves isSaveRequired as it was, so changes written to the preset still reach the main file
    // later.
    save->Flush(false);
    std::string error;
    if (!Serializer::Serialize(save->Snapshot(), fullFileName, error))
        Engine::Log::Error("[Save Controller]: The preset could not be saved: " + error);
}

GlobalSave SaveController::GetGlobalSave() {
    // Pending writes are finished first, so that the file read next is not an older state.
    Writer().Finish();
    // The result is separate from the live save; changes made to it reach the file only through
    // SaveCustom.
    GlobalSave save(Serializer::Deserialize(SAVE_FILE_NAME, false));
    save.Init(Engine::Time::RealtimeSinceStartup());
    return save;
}

// The live save stays in memory, so the next save that goes through creates the file again.
void SaveController::DeleteSaveFile() { Writer().DeleteFile(SavePath()); }

void SaveController::UpdateTime(float time) {
    if (GlobalSave* save = LoadedSave()) save->SetTime(time);
}

void SaveController::Info() {
    if (GlobalSave* save = LoadedSave()) save->Info();
}

bool SaveController::IsSaveLoaded() { return Current().isSaveLoaded; }

bool SaveController::IsSaveRequired() {
    State& state = Current();
    // Asks the writer too, so the answer includes a background write that has failed since the
    // last Save.
    if (Writer().TakeFailure()) state.isSaveRequired = true;
    return state.isSaveRequired;
}

float SaveController::GameTime() {
    const GlobalSave* save = LoadedSave();
    return save ? save->GameTime() : 0.0f;
}

SaveDateTime SaveController::LastExitTime() {
    const GlobalSave* save = LoadedSave();
    return save ? save->LastExitTime() : SaveDateTime{};
}

Engine::Event<>& SaveController::OnSaveLoaded() { return Current().onSaveLoaded; }

void SaveController::WaitForWrites() { Writer().Finish(); }

void SaveController::UnloadStatic() {
    Writer().Stop();
    // Drops a failure from the last writes, which would otherwise mark the next loaded save as
    // required. It follows Stop so that it covers the final write as well.
    Writer().TakeFailure();
    State& state = Current();
    // Without this, the next Init would add a second receiver beside the old one, and both would
    // trigger saves.
    if (Engine::GameObject* receiver = state.callbackReceiver.Get()) Engine::Object::DestroyImmediate(receiver);
    state.callbackReceiver.Reset();
    state.globalSave.reset();
    state.isSaveLoaded = false;
    state.isSaveRequired = false;
    state.onSaveLoaded.Clear();
}

// The common guard of the accessors: null before Init and after UnloadStatic.
GlobalSave* SaveController::LoadedSave() {
    State& state = Current();
    return state.isSaveLoaded ? state.globalSave.get() : nullptr;
}

void SaveController::LogNotInitialized() { Engine::Log::Error("Save controller has not been initialized"); }

}  // namespace Kelvane
