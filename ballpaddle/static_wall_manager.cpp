// Placeholder: the full behaviour comes with the balls-and-paddle work.
#include "ballpaddle/static_wall_manager.h"

namespace smash {

void StaticWallManager::Wall1ActivateDeactivate(int active) { wall1isactive = active == 1; }
void StaticWallManager::Wall2ActivateDeactivate(int active) { wall2isactive = active == 1; }
void StaticWallManager::Wall3ActivateDeactivate(int active) { wall3isactive = active == 1; }
void StaticWallManager::Wall4ActivateDeactivate(int active) { wall4isactive = active == 1; }

SMASH_REGISTER(StaticWallManager)

}  // namespace smash
