/*
 * Gathers the registration of all template groups into one call; the ground and obstacle groups,
 * for example, each hand their names and builders to Engine::Template. A new group must be added
 * to the list here to be registered with the rest.
 */
#include "content/templates/ContentTemplates.h"

#include "content/templates/GroundTemplates.h"
#include "content/templates/ObstacleTemplates.h"
#include "content/templates/PartVisualsTemplates.h"
#include "content/templates/PropTemplates.h"
#include "content/templates/RoomTemplates.h"
#include "content/templates/RoverPartTemplates.h"
#include "content/templates/RoverTemplates.h"
#include "content/templates/TrackTemplates.h"

namespace Kelvane {

void ContentTemplates::Register() {
    RoverTemplates::Register();
    RoverPartTemplates::Register();
    PartVisualsTemplates::Register();
    GroundTemplates::Register();
    ObstacleTemplates::Register();
    PropTemplates::Register();
    TrackTemplates::Register();
    RoomTemplates::Register();
}

}  // namespace Kelvane
