// What a replay shows on screen: the bar a replay plays under (the "Replay" badge with the level
// and score, pause and play, 1x 2x 4x, save or share, Exit, and the time), the note that tells the
// player what happened (a link copied, a file saved, a replay refused), and the buttons that start
// one (frontend/replay_buttons.h shows them only while the face keeps that replay).
#pragma once

namespace smash {

class GameObject;
class World;

/// Registers the templates "ReplayBar" and "ReplayNote".
void registerReplayTemplates();

/// "Watch replay" and "Watch best": built only on faces that keep replays.
void buildWatchNowButton(World& w, GameObject* canvas);
void buildWatchBestButton(World& w, GameObject* card, int world);

}  // namespace smash
