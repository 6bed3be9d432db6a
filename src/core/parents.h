// The parents' area: the grown-ups' switchboard over the menu, with three big picture buttons
// (Progress Report, Lesson Builder, Manage Users) and five small ones (Switch User, Help, Set PIN,
// Music, More), each captioned beneath. Each opens its screen above the area, which stays open
// beneath it; Music switches the background music on and off. Closing the area redraws the menu's
// stars when a profile changed meanwhile.
#pragma once

namespace app::core {

// Opens the area and pushes its close onto the back history.
void showParentsView();

// The music switch of the "Music" button: by the music channel's present volume, silences it
// (stores "mute" true, toast "Music Off") or sets it to the menu's level (stores false, toast
// "Music On").
void switchMusic();

}  // namespace app::core
