// The safety walls: slides the player wall (1), the higher wall (2), the two sweeping walls (3, 4)
// and the Quarrogeddon partner wall (11) in and out of the arena, all in the physics step, and
// releases the Quarrogeddon balls once the Quarrogeddon wall stands.
#pragma once

#include <string>

#include "platform/core/behaviour.h"

namespace smash {

class StaticWallManager : public Behaviour {
  SMASH_BEHAVIOUR(StaticWallManager)

 public:
  ObjectRef wall1;
  ObjectRef wall11;
  ObjectRef wall2;
  ObjectRef wall3;
  ObjectRef wall4;
  bool wall1isactive = false;
  bool wall2isactive = false;
  bool wall3isactive = false;
  bool wall4isactive = false;
  /// Sweep direction of walls 3 and 4: 0 on the outward sweep, 1 on the way back.
  int wall3oscillation = 0;
  int wall4oscillation = 0;
  /// Physics steps that wall 1 or wall 2 still stays in.
  int counter1 = 0;
  int counter2 = 0;
  /// Distance walls 3 and 4 move per physics step.
  float speed3 = 0.03f;
  float speed4 = 0.03f;
  /// Marker whose position is where the Quarrogeddon balls are released.
  ObjectRef Quarrogeddonballinstantiation;
  std::string quarroball = "Quarrogeddonballs";
  /// Wall 11 has reached its place during the current Quarrogeddon.
  bool quarrowallinplace = false;
  /// Quarrogeddon balls released during the current Quarrogeddon.
  int balls = 0;

  /// 1 switches the wall on; any other value switches it off.
  void Wall1ActivateDeactivate(int active);
  void Wall2ActivateDeactivate(int active);
  void Wall3ActivateDeactivate(int active);
  void Wall4ActivateDeactivate(int active);
  void InstantiateQuarroBalls();

  void awake() override;
  void fixedUpdate() override;

  static void describe(ClassBuilder<StaticWallManager>& c) {
    c.field("wall1isactive", &StaticWallManager::wall1isactive);
    c.field("wall2isactive", &StaticWallManager::wall2isactive);
    c.field("wall3isactive", &StaticWallManager::wall3isactive);
    c.field("wall4isactive", &StaticWallManager::wall4isactive);
    c.field("wall3oscillation", &StaticWallManager::wall3oscillation);
    c.field("wall4oscillation", &StaticWallManager::wall4oscillation);
    c.field("counter1", &StaticWallManager::counter1);
    c.field("counter2", &StaticWallManager::counter2);
    c.field("speed3", &StaticWallManager::speed3);
    c.field("speed4", &StaticWallManager::speed4);
    c.field("quarroball", &StaticWallManager::quarroball);
    c.field("quarrowallinplace", &StaticWallManager::quarrowallinplace);
    c.field("balls", &StaticWallManager::balls);
    c.op("Wall1ActivateDeactivate", &StaticWallManager::Wall1ActivateDeactivate);
    c.op("Wall2ActivateDeactivate", &StaticWallManager::Wall2ActivateDeactivate);
    c.op("Wall3ActivateDeactivate", &StaticWallManager::Wall3ActivateDeactivate);
    c.op("Wall4ActivateDeactivate", &StaticWallManager::Wall4ActivateDeactivate);
    c.op("InstantiateQuarroBalls", &StaticWallManager::InstantiateQuarroBalls);
  }
};

}  // namespace smash
