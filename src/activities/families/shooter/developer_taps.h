// Developer tooling for replays of the shooting activities ("call shootRight" and the others in
// developer.cpp): a real touch on a target that the current question takes or does not take, and
// on the teaching panel's tab, wherever they stand on this window's shape.
#pragma once

namespace app::activities::shooter {

// When a shooting activity is the current scene: a touch that begins and ends on the middle of
// the picture of the first target (by lane) that its question takes (right) or not (wrong), of
// those on the screen and clear of the exit button and the panel's tab; when there is none,
// nothing but a line in the developer's log.
void developerShoot(bool right);

// A touch on the current teaching panel's tab, or on its hide label while the board is down.
void developerTogglePanel();

}  // namespace app::activities::shooter
