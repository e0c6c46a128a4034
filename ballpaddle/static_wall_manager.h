// The safety walls: raises and lowers the four walls of the arena.
// Placeholder: the full behaviour comes with the balls-and-paddle work.
#pragma once

#include "platform/core/behaviour.h"

namespace smash {

class StaticWallManager : public Behaviour {
  SMASH_BEHAVIOUR(StaticWallManager)

 public:
  bool wall1isactive = false;
  bool wall2isactive = false;
  bool wall3isactive = false;
  bool wall4isactive = false;

  /// 1 raises the wall, 0 lowers it.
  void Wall1ActivateDeactivate(int active);
  void Wall2ActivateDeactivate(int active);
  void Wall3ActivateDeactivate(int active);
  void Wall4ActivateDeactivate(int active);

  static void describe(ClassBuilder<StaticWallManager>& c) {
    c.field("wall1isactive", &StaticWallManager::wall1isactive);
    c.field("wall2isactive", &StaticWallManager::wall2isactive);
    c.field("wall3isactive", &StaticWallManager::wall3isactive);
    c.field("wall4isactive", &StaticWallManager::wall4isactive);
    c.op("Wall1ActivateDeactivate", &StaticWallManager::Wall1ActivateDeactivate);
    c.op("Wall2ActivateDeactivate", &StaticWallManager::Wall2ActivateDeactivate);
    c.op("Wall3ActivateDeactivate", &StaticWallManager::Wall3ActivateDeactivate);
    c.op("Wall4ActivateDeactivate", &StaticWallManager::Wall4ActivateDeactivate);
  }
};

}  // namespace smash
