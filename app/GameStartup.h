#pragma once

#include <memory>
#include <string>

namespace Kelvane {

struct GameContent;

// What the program does before the game scene opens: it reads the start-up module list and
// the authored records, then starts the framework's services in list order on one persistent
// start-up object. Anything authored that is malformed stops it with one message.
class GameStartup {
public:
    // Null when the module list or a record file is malformed; `error` then names the file and
    // the field, or is empty when the module list's reader has logged it.
    static std::shared_ptr<const GameContent> Start(const std::string& contentDirectory, std::string& error);
    // Writes the save file now, waiting for the write (the run is ending).
    static void SaveNow();
};

}  // namespace Kelvane
