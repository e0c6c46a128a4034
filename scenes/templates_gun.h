// The anti-aircraft gun's scene data: the gun body with its four barrels (template "AAGun", built
// under the paddle carrier by the arena) and its shell (template "GunBalls").
#pragma once

namespace smash {

class GameObject;
class World;

/// The gun body, hidden, with its AAGun behaviour wired to its barrels and wear materials.
GameObject* buildAAGunBody(World& w);
/// Registers the gun body and shell templates (once per process).
void registerGunTemplates();

}  // namespace smash
