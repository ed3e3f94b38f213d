/*
 * Turns a loss of focus and a timed loop into unforced background saves, so nothing is written
 * unless a save is required.
 */
#include "framework/save/SaveCallbackReceiver.h"

#include "framework/save/SaveController.h"

namespace Kelvane {

void SaveCallbackReceiver::StartAutoSave(float autoSaveDelay) { StartRoutine(AutoSave(autoSaveDelay)); }

void SaveCallbackReceiver::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) SaveController::Save(false, true);
}

Engine::Routine SaveCallbackReceiver::AutoSave(float autoSaveDelay) {
    for (;;) {
        // The wait comes first, so the first periodic save happens one full delay after the start.
        co_await Engine::WaitForSeconds{autoSaveDelay};
        SaveController::Save(false, true);
    }
}

}  // namespace Kelvane
