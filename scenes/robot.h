// The robot mascot's model: a friendly little robot built from the procedural meshes, with the
// joints, face and eight chest lights its Robot behaviour drives.
#pragma once

#include "platform/math/vec.h"

namespace smash {

class World;
class GameObject;

/// Builds the robot standing at `position`, facing the camera (-z); returns its root, named "Robot".
GameObject* buildRobotMascot(World& w, Vec3 position);

}  // namespace smash
