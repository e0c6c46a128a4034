// The two stock rewards a reward brick grants: anti-aircraft rounds (never past 999) and
// Quarrogeddon points (no limit), each stored at once.
#pragma once

namespace smash::rewardstock {

/// Adds `rounds` to the gun stock unless the next reward would pass 999, in which case the stock
/// becomes 999 and the clamp is logged.
void addGunRounds(int rounds);
/// Adds `points` to the Quarrogeddon stock.
void addQuarroPoints(int points);

}  // namespace smash::rewardstock
