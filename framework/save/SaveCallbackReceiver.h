#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Kelvane {

// Lives on the save controller's persistent object: saves when the app loses focus and, when
// an auto-save period is set, runs the periodic save.
class SaveCallbackReceiver final : public Engine::Component {
public:
    // Forever: wait `autoSaveDelay` seconds of scaled time, then save if anything changed.
    void StartAutoSave(float autoSaveDelay);

protected:
    void OnApplicationFocus(bool hasFocus) override;

private:
    static Engine::Routine AutoSave(float autoSaveDelay);
};

}  // namespace Kelvane
